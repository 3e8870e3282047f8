// Draws the view's 2D overlay (a Scene2D node tree) over the finished image, inside the output
// render pass of the frame's command list, after tone mapping. The software device's overlay
// renderer paints through the 2D software canvas when the list runs; for other devices the
// module that drives them installs a factory (the GPU graphics driver's 2D mesh renderer).
#pragma once
#include "Brevon.SceneRenderingPipeline.Forward/ForwardNamespaces.hpp"

#include "Korvel.Graphics.Driver.Common/StateTracker.hpp"

#include "Korvel.Graphics.Driver.Interface/Framebuffer.hpp"
#include "Korvel.Graphics.Driver.Interface/RenderingDevice.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DNode.hpp"

#include "Korvel.Core/Shareable.hpp"

#include <cstdint>

namespace Brevon::Forward {

class OverlayRenderer : public Core::Shareable {
    KORVEL_CLASS(OverlayRenderer, Core::Shareable)

public:
    // The node is kept until the list has run.
    virtual void draw(Driver::StateTracker& commandList, const Core::SharedPointer<Driver::Framebuffer>& target,
        std::uint32_t width, std::uint32_t height, const Core::SharedPointer<Scene2D::Scene2DNode>& node) = 0;
};

using OverlayRendererFactory = Core::SharedPointer<OverlayRenderer> (*)(
    const Core::SharedPointer<Driver::RenderingDevice>& device);

// The factory for devices other than the software renderer; null removes it.
void installOverlayRendererFactory(OverlayRendererFactory factory);
// The software device's renderer, or the installed factory's; empty when neither serves the
// device (the overlay is then not drawn).
Core::SharedPointer<OverlayRenderer> createOverlayRenderer(const Core::SharedPointer<Driver::RenderingDevice>& device);

} // namespace Brevon::Forward
