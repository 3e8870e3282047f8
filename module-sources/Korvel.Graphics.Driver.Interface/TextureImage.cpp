/*
 * Keeps a texture and a view together by moving both pointers in; neither is checked, so either
 * may be empty.
 */
#include "Korvel.Graphics.Driver.Interface/TextureImage.hpp"

#include "Korvel.Graphics.Driver.Interface/Texture.hpp"
#include "Korvel.Graphics.Driver.Interface/TextureView.hpp"

namespace Korvel::Graphics::Driver {

TextureImage::TextureImage(Core::SharedPointer<Texture> texture, Core::SharedPointer<TextureView> view)
    : texture_(std::move(texture)), view_(std::move(view))
{
}

} // namespace Korvel::Graphics::Driver
