// The engine views' overlays on the GPU driver's devices: a 2D mesh renderer that draws the
// overlay's Scene2D tree into the state tracker's current render pass. The driver installs its
// factory at start-up.
#pragma once
#include "Korvel.Graphics.Driver.Common/OverlayRenderer.hpp"

namespace Korvel::Graphics::Driver::Orix {

// Empty for a device of another driver.
Core::SharedPointer<OverlayRenderer> createOrixOverlayRenderer(const Core::SharedPointer<RenderingDevice>& device);

} // namespace Korvel::Graphics::Driver::Orix
