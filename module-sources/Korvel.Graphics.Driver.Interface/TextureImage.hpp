// A drawable image over a texture and one view of it, for 2D drawing.
#pragma once

#include "Korvel.Graphics.Driver.Interface/DeviceObjectDeclarations.hpp"

#include "Korvel.Graphics.Core.Raster/Raster/DrawableImage.hpp"

namespace Korvel::Graphics::Driver {

// Derives from the 2D layer's drawable image, so Scene2D nodes and canvases hold texture images.
class TextureImage : public Raster::DrawableImage {
    KORVEL_CLASS(TextureImage, Raster::DrawableImage)

public:
    TextureImage() = default;
    TextureImage(Core::SharedPointer<Texture> texture, Core::SharedPointer<TextureView> view);

    bool isTextureImage() const override { return true; }
    // No pixel memory here (all zero); images over CPU memory answer theirs.
    Raster::PixelSurface getPixelSurface() const override { return {}; }

    const Core::SharedPointer<Texture>& texture() const { return texture_; }
    const Core::SharedPointer<TextureView>& view() const { return view_; }

private:
    Core::SharedPointer<Texture> texture_;
    Core::SharedPointer<TextureView> view_;
};

} // namespace Korvel::Graphics::Driver
