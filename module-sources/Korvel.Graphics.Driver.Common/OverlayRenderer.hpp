// Draws a 2D scene (a Scene2D node tree) into the render pass that a state tracker has begun,
// over what the pass drew before: the overlay of an engine view, drawn after its tone mapping.
// A driver whose devices can do so installs its factory at start-up; the software device's
// renderer is the engine pipeline's own.
#pragma once
#include "Korvel.Graphics.Driver.Common/StateTracker.hpp"

#include "Korvel.Graphics.Driver.Interface/Framebuffer.hpp"
#include "Korvel.Graphics.Driver.Interface/RenderingDevice.hpp"

#include "Korvel.Core/Shareable.hpp"

#include <cstdint>

namespace Korvel::Graphics::Scene2D {
class Scene2DNode;
}

namespace Korvel::Graphics::Driver {

class OverlayRenderer : public Core::Shareable {
    KORVEL_CLASS(OverlayRenderer, Core::Shareable)

public:
    // The node is kept until the list has run.
    virtual void draw(const Core::SharedPointer<StateTracker>& commandList,
        const Core::SharedPointer<Framebuffer>& target, std::uint32_t width, std::uint32_t height,
        const Core::SharedPointer<Scene2D::Scene2DNode>& node) = 0;
};

// Empty for a device that the factory does not serve.
using OverlayRendererFactory = Core::SharedPointer<OverlayRenderer> (*)(
    const Core::SharedPointer<RenderingDevice>& device);

// Null removes it.
void installOverlayRendererFactory(OverlayRendererFactory factory);
// The installed factory's renderer for the device; empty without a factory or a device.
Core::SharedPointer<OverlayRenderer> createInstalledOverlayRenderer(const Core::SharedPointer<RenderingDevice>& device);

} // namespace Korvel::Graphics::Driver
