// Draws the view's 2D overlay (a Scene2D node tree) over the finished image, inside the output
// render pass of the frame's command list, after tone mapping. The software device's overlay
// renderer paints through the 2D software canvas when the list runs; other devices get the
// renderer that their driver installed (the GPU graphics driver's 2D mesh renderer).
#pragma once
#include "Brevon.SceneRenderingPipeline.Forward/ForwardNamespaces.hpp"

#include "Korvel.Graphics.Driver.Common/OverlayRenderer.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DNode.hpp"

namespace Brevon::Forward {

using Driver::OverlayRenderer;

// Empty when no renderer serves the device (the overlay is then not drawn).
Core::SharedPointer<OverlayRenderer> createOverlayRenderer(const Core::SharedPointer<Driver::RenderingDevice>& device);

} // namespace Brevon::Forward
