/*
 * Binds a texture image through the view it holds, so callers need not unpack it.
 */
#include "Korvel.Graphics.Driver.Interface/ShaderResourceBinding.hpp"

#include "Korvel.Graphics.Driver.Interface/TextureImage.hpp"
#include "Korvel.Graphics.Driver.Interface/TextureView.hpp"

namespace Korvel::Graphics::Driver {

void bindTextureImage(ShaderResourceBinding& binding, ShaderResourceBinding::Location location,
    const Core::SharedPointer<TextureImage>& image)
{
    // Tested first because view() cannot be called through an empty pointer.
    if (image)
        binding.bindSampledTextureView(location, image->view());
    else
        binding.bindSampledTextureView(location, {});
}

} // namespace Korvel::Graphics::Driver
