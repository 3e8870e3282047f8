// Drawable images of the software device: over a texture's view, or over a Form's pixels.
// Both answer the pixel surface that the 2D drawing code reads.
#pragma once

#include "Korvel.Graphics.Driver.Interface/TextureImage.hpp"
#include "Korvel.Graphics.Driver.Interface/TextureImageFactory.hpp"
#include "Korvel.Graphics.Driver.Interface/TextureView.hpp"

#include "Korvel.Graphics.Core.Raster/Raster/Form.hpp"

namespace Korvel::Graphics::Driver::SoftRenderer {

// Takes the place of a texture view in a Form image and keeps the Form's pixels alive.
class FormSurface final : public TextureView {
    KORVEL_CLASS(FormSurface, TextureView)

public:
    Raster::PixelSurface surface;
    Core::SharedPointer<Raster::Form> form;
};

class SoftTextureImage final : public TextureImage {
    KORVEL_CLASS(SoftTextureImage, TextureImage)

public:
    using TextureImage::TextureImage;

    // The view's surface; all zero for an empty view.
    Raster::PixelSurface getPixelSurface() const override;
};

class SoftTextureImageFactory final : public TextureImageFactory {
    KORVEL_CLASS(SoftTextureImageFactory, TextureImageFactory)

public:
    Core::SharedPointer<TextureImage> createImageForTextureView(
        const Core::SharedPointer<Texture>& texture, const Core::SharedPointer<TextureView>& view) override;
    Core::SharedPointer<TextureImage> createImageForForm(const Core::SharedPointer<Raster::Form>& form) override;
};

} // namespace Korvel::Graphics::Driver::SoftRenderer
