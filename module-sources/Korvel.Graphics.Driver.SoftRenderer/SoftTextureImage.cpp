/*
 * Wraps a texture view or a Form in an image and finds the pixel surface again by testing which of
 * the two view classes the image carries.
 */
#include "Korvel.Graphics.Driver.SoftRenderer/SoftTextureImage.hpp"

#include "Korvel.Graphics.Driver.SoftRenderer/SoftTextureView.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Korvel::Graphics::Driver::SoftRenderer {

Raster::PixelSurface SoftTextureImage::getPixelSurface() const
{
    TextureView* carrier = view().get();
    if (carrier == nullptr)
        return {};
    if (auto* textureView = dynamic_cast<SoftTextureView*>(carrier))
        return textureView->surface;
    if (auto* formSurface = dynamic_cast<FormSurface*>(carrier))
        return formSurface->surface;
    // A view of another class has no known surface and gives the same zeroed result as an empty
    // view.
    return {};
}

Core::SharedPointer<TextureImage> SoftTextureImageFactory::createImageForTextureView(
    const Core::SharedPointer<Texture>& texture, const Core::SharedPointer<TextureView>& view)
{
    return Core::makeSharedObject<SoftTextureImage>(texture, view);
}

Core::SharedPointer<TextureImage> SoftTextureImageFactory::createImageForForm(
    const Core::SharedPointer<Raster::Form>& form)
{
    Core::SharedPointer<FormSurface> carrier = Core::makeSharedObject<FormSurface>();
    // An empty Form still yields an image, whose surface keeps its default value.
    if (form) {
        carrier->surface = Raster::PixelSurface::fromForm(*form);
        // The surface refers to the Form's pixels, so the carrier must hold the Form for as long
        // as it exists.
        carrier->form = form;
    }
    return Core::makeSharedObject<SoftTextureImage>(Core::SharedPointer<Texture>(), carrier);
}

} // namespace Korvel::Graphics::Driver::SoftRenderer
