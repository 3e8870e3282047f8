// A small scene-rendering pipeline for the engine's end-to-end tests: it draws the renderables of
// the main layer lit from one direction, with test shaders (a native function and a SPIR-V
// module each, from BoxSceneShaders.*.glsl), and then the view's 2D overlay in the same pass:
// painted by the software canvas on the software device, drawn by the driver's installed
// overlay renderer on others. One uniform bank holds each object's matrices and colour.
#pragma once
#include "Brevon.Runtime.Core/FrameBufferedCommandLists.hpp"
#include "Brevon.Runtime.Core/RenderStateOverrides.hpp"
#include "Brevon.Runtime.Core/SceneRendererFactory.hpp"
#include "Brevon.Runtime.Core/SceneRenderingPipeline.hpp"

#include "Korvel.Graphics.Driver.Common/OverlayRenderer.hpp"

#include "Korvel.Graphics.Driver.Interface/ShaderSignature.hpp"

#include <array>
#include <vector>

namespace Brevon::Runtime {
class RenderObject;
}

namespace Brevon::Runtime::Testing {

// What the test's vertex shader reads for each object.
struct alignas(16) BoxObjectBlock {
    Math::Float4x4 modelViewProjection;
    Math::Float4x4 model;
    Math::Float4 color;
    std::uint32_t flippedWinding; // 1 when the projection flips Y, and with it which side faces front
};

class BoxSceneRenderingPipeline : public SceneRenderingPipeline {
    KORVEL_CLASS(BoxSceneRenderingPipeline, SceneRenderingPipeline)

public:
    // The signature of the test shaders on the engine's device.
    bool initializeWithEngine(const Core::SharedPointer<Engine>& owner) override;
    Core::SharedPointer<SceneRenderer> createSceneRenderer() override;

    Core::SharedPointer<Driver::ShaderSignature> signature;
};

// Registers the pipeline once in the process's registry, ahead of any other (priority 100).
void registerBoxSceneRenderer();

class BoxSceneRenderer : public SceneRenderer {
    KORVEL_CLASS(BoxSceneRenderer, SceneRenderer)

public:
    explicit BoxSceneRenderer(BoxSceneRenderingPipeline* pipeline = nullptr) : pipeline(pipeline) { }

    void setExtent(std::uint32_t width, std::uint32_t height) override;
    void setCamera(const Core::SharedPointer<Camera>& newCamera) override { camera = newCamera; }
    void setFramebufferAndRenderPass(const Core::SharedPointer<Driver::Framebuffer>& newFramebuffer,
        const Core::SharedPointer<Driver::RenderPass>& newRenderPass) override
    {
        framebuffer = newFramebuffer;
        renderPass = newRenderPass;
    }
    std::uint64_t getRenderedObjectCount() override { return objects.size(); }
    Core::SharedPointer<Driver::TextureImageFactory> getTextureImageFactory() override;
    void setOverlay(const Core::SharedPointer<Scene2D::Scene2DNode>& node) override { overlay = node; }
    void prepare() override;
    void record() override;

    BoxSceneRenderingPipeline* pipeline; // holds the renderer's view, which holds the renderer
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    Core::SharedPointer<Camera> camera;
    Core::SharedPointer<Driver::Framebuffer> framebuffer;
    Core::SharedPointer<Driver::RenderPass> renderPass;
    Core::SharedPointer<Scene2D::Scene2DNode> overlay;
    std::vector<Core::SharedPointer<RenderObject>> objects; // this frame's renderables
    Math::Float4x4 viewProjection;
    bool flipY = false;
    FrameBufferedCommandLists commandLists;
    // Off the software device, one per frame slot: each draw rewrites the renderer's buffers.
    std::array<Core::SharedPointer<Driver::OverlayRenderer>, framesInFlight> overlayRenderers;

private:
    // Inside the scene's render pass, after the objects.
    void recordOverlay(const Core::SharedPointer<Driver::StateTracker>& tracker);
};

} // namespace Brevon::Runtime::Testing
