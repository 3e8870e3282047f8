// A scene-rendering pipeline whose renderers log what their view hands them; what they report
// as drawn is the test's to set.
#pragma once
#include "Brevon.Runtime.Core/SceneRenderingPipeline.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include <string>
#include <vector>

namespace Brevon::Runtime::Testing {

// Records the calls of a scene renderer as text and keeps the objects handed over, without
// drawing. The pipeline passes its own borrowed log to each renderer it creates, so creation and
// later calls stand in one sequence. Where a log line does not say which object came in, the test
// compares the public fields instead.
class RecordingSceneRenderer : public SceneRenderer {
    KORVEL_CLASS(RecordingSceneRenderer, SceneRenderer)

public:
    explicit RecordingSceneRenderer(std::vector<std::string>* log = nullptr) : log(log) { }

    void setExtent(std::uint32_t width, std::uint32_t height) override
    {
        log->push_back("extent " + std::to_string(width) + "x" + std::to_string(height));
    }
    void setCamera(const Core::SharedPointer<Camera>& newCamera) override
    {
        camera = newCamera;
        log->push_back(camera ? "camera" : "no camera");
    }
    void setFramebufferAndRenderPass(const Core::SharedPointer<Driver::Framebuffer>& newFramebuffer,
        const Core::SharedPointer<Driver::RenderPass>& newRenderPass) override
    {
        framebuffer = newFramebuffer;
        renderPass = newRenderPass;
        // One line stands for the pair and does not tell which framebuffer came, so tests compare
        // the framebuffer field with a back buffer.
        log->push_back("framebuffer and render pass");
    }
    std::uint64_t getRenderedObjectCount() override { return renderedObjectCount; }
    Core::SharedPointer<Driver::TextureImageFactory> getTextureImageFactory() override { return {}; }
    // Kept but not logged, so the overlay never appears in the expected lists of calls.
    void setOverlay(const Core::SharedPointer<Scene2D::Scene2DNode>& node) override { overlay = node; }
    void prepare() override { log->push_back("prepare"); }
    void record() override { log->push_back("record"); }

    std::vector<std::string>* log;
    std::uint64_t renderedObjectCount = 0;
    Core::SharedPointer<Camera> camera;
    Core::SharedPointer<Driver::Framebuffer> framebuffer;
    Core::SharedPointer<Driver::RenderPass> renderPass;
    Core::SharedPointer<Scene2D::Scene2DNode> overlay;
};

class RecordingPipeline : public SceneRenderingPipeline {
    KORVEL_CLASS(RecordingPipeline, SceneRenderingPipeline)

public:
    explicit RecordingPipeline(std::vector<std::string>* log = nullptr) : log(log) { }

    Core::SharedPointer<SceneRenderer> createSceneRenderer() override
    {
        log->push_back("create scene renderer");
        renderers.push_back(Core::makeSharedObject<RecordingSceneRenderer>(log));
        return renderers.back();
    }

    std::vector<std::string>* log;
    // Grows in creation order and shares ownership, so index 0 stays the first renderer made, even
    // after its view has let go of it.
    std::vector<Core::SharedPointer<RecordingSceneRenderer>> renderers;
};

} // namespace Brevon::Runtime::Testing
