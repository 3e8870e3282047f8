/*
 * Makes a new TextureImage from a texture and a view at each call. Nothing here checks that the
 * view belongs to the texture, so callers must pass a matching pair.
 */
#include "Korvel.Graphics.Driver.Orix/OrixTextureImageFactory.hpp"

#include "Korvel.Graphics.Driver.Interface/Texture.hpp"
#include "Korvel.Graphics.Driver.Interface/TextureImage.hpp"
#include "Korvel.Graphics.Driver.Interface/TextureView.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Korvel::Graphics::Driver::Orix {

Core::SharedPointer<TextureImage> OrixTextureImageFactory::createImageForTextureView(
    const Core::SharedPointer<Texture>& texture, const Core::SharedPointer<TextureView>& view)
{
    return Core::makeSharedObject<TextureImage>(texture, view);
}

} // namespace Korvel::Graphics::Driver::Orix
