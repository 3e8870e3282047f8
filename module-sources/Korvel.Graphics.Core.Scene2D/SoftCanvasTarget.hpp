// The pixel memory a software canvas draws on, set up by its user around memory it has
// locked for the length of one drawing.
#pragma once

#include "Korvel.Graphics.Core.Raster/Raster/PixelSurface.hpp"

namespace Korvel::Graphics::Scene2D {

class SoftCanvasTarget {
public:
    SoftCanvasTarget() = default;
    explicit SoftCanvasTarget(const Raster::PixelSurface& surface) : surface(surface) { }
    virtual ~SoftCanvasTarget() = default;

    // False refuses the drawing: no canvas is made.
    virtual bool beginDrawing() { return true; }
    virtual void endDrawing() { }

    Raster::PixelSurface surface;
};

} // namespace Korvel::Graphics::Scene2D
