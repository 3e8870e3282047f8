#pragma once
// A drawable image over a texture and one view of it, for 2D drawing.
#include "Korvel.Graphics.Driver.Interface/DeviceObjectDeclarations.hpp"

#include "Korvel.Graphics.Core.Raster/Raster/PixelSurface.hpp"

#include "Korvel.Core/Shareable.hpp"

namespace Korvel::Graphics::Driver {

class TextureImage : public Core::Shareable {
    KORVEL_CLASS(TextureImage, Core::Shareable)

    TextureImage() = default;
    TextureImage(Core::SharedPointer<Texture> texture, Core::SharedPointer<TextureView> view);

    virtual bool isTextureImage() const { return true; }
    // No pixel memory here (all zero); images over CPU memory answer theirs.
    virtual Raster::PixelSurface getPixelSurface() const { return {}; }

    const Core::SharedPointer<Texture>& texture() const { return texture_; }
    const Core::SharedPointer<TextureView>& view() const { return view_; }

private:
    Core::SharedPointer<Texture> texture_;
    Core::SharedPointer<TextureView> view_;
};

} // namespace Korvel::Graphics::Driver
