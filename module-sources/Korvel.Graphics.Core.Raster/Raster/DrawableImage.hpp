// An image that 2D drawers can put on screen. The device layer's texture images derive from
// it; the software canvas reads the pixels through getPixelSurface.
#pragma once

#include "Korvel.Graphics.Core.Raster/Raster/PixelSurface.hpp"

#include "Korvel.Core/Shareable.hpp"

namespace Korvel::Graphics::Raster {

class DrawableImage : public Core::Shareable {
    KORVEL_CLASS(DrawableImage, Core::Shareable)

public:
    // The kind test of the texture images of the device layer.
    virtual bool isTextureImage() const { return false; }
    // A view of the image's pixel memory; all zero (no pixels) for an image held by a GPU.
    virtual PixelSurface getPixelSurface() const { return {}; }
};

} // namespace Korvel::Graphics::Raster
