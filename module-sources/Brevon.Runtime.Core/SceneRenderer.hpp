// The renderer of one view: each frame the view hands it the extent, the camera, the back buffer
// with its render pass and a 2D overlay, then has it prepare (camera, lights, visible objects)
// and record (its command list goes to the engine's pending list; it submits nothing itself).
#pragma once
#include "Brevon.Runtime.Core/RuntimeNamespaces.hpp"

#include "Korvel.Graphics.Driver.Interface/Framebuffer.hpp"
#include "Korvel.Graphics.Driver.Interface/RenderPass.hpp"
#include "Korvel.Graphics.Driver.Interface/TextureImageFactory.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DNode.hpp"

#include "Korvel.Core/Shareable.hpp"

#include <cstdint>

namespace Brevon::Runtime {

class Camera;

class SceneRenderer : public Core::Shareable {
    KORVEL_CLASS(SceneRenderer, Core::Shareable)

public:
    virtual void setExtent(std::uint32_t width, std::uint32_t height) = 0;
    virtual void setCamera(const Core::SharedPointer<Camera>& camera) = 0;
    virtual void setFramebufferAndRenderPass(const Core::SharedPointer<Driver::Framebuffer>& framebuffer,
        const Core::SharedPointer<Driver::RenderPass>& renderPass) = 0;
    // Objects drawn in the last frame.
    virtual std::uint64_t getRenderedObjectCount() = 0;
    virtual Core::SharedPointer<Driver::TextureImageFactory> getTextureImageFactory() = 0;
    // Drawn last, over the image.
    virtual void setOverlay(const Core::SharedPointer<Scene2D::Scene2DNode>& overlay) = 0;
    virtual void prepare() = 0;
    virtual void record() = 0;
};

} // namespace Brevon::Runtime
