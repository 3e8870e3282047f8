// The renderer of the null pipeline: keeps the camera, draws nothing, reports no objects.
#pragma once
#include "Brevon.Runtime.Core/SceneRenderer.hpp"

namespace Brevon::Runtime {

// No call depends on an earlier one: setCamera is the only override that changes anything, so
// prepare and record need no extent or framebuffer.
class NullSceneRenderer : public SceneRenderer {
    KORVEL_CLASS(NullSceneRenderer, SceneRenderer)

public:
    static Core::SharedPointer<NullSceneRenderer> create();

    void setExtent(std::uint32_t, std::uint32_t) override { }
    // Shares ownership, so the camera lives at least until another one is set.
    void setCamera(const Core::SharedPointer<Camera>& newCamera) override { camera = newCamera; }
    void setFramebufferAndRenderPass(
        const Core::SharedPointer<Driver::Framebuffer>&, const Core::SharedPointer<Driver::RenderPass>&) override
    {
    }
    std::uint64_t getRenderedObjectCount() override { return 0; }
    // Empty, since nothing is rendered into an image; callers must test the pointer before use.
    Core::SharedPointer<Driver::TextureImageFactory> getTextureImageFactory() override { return {}; }
    void setOverlay(const Core::SharedPointer<Scene2D::Scene2DNode>&) override { }
    void prepare() override { }
    void record() override { }

    Core::SharedPointer<Camera> camera;
};

} // namespace Brevon::Runtime
