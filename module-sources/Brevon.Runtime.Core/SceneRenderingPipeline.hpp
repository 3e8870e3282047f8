// How scenes are drawn for an engine: the pipeline makes its device objects once and a scene
// renderer per view. The engine core does not draw; pipelines of other modules register a
// factory (SceneRendererRegistry), and the null pipeline stands in when none accepts the engine.
#pragma once
#include "Brevon.Runtime.Core/SceneRenderer.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"

#include <cstdint>

namespace Brevon::Runtime {

class Engine;
class Scene;
class ViewWindow;

class SceneRenderingPipeline : public Core::Shareable {
    KORVEL_CLASS(SceneRenderingPipeline, Core::Shareable)

public:
    // Stores the engine; pipelines that draw also make their device objects here.
    virtual bool initializeWithEngine(const Core::SharedPointer<Engine>& owner);
    virtual void setScene(const Core::SharedPointer<Scene>& newScene);
    // The views' swap-chain formats: B8G8R8A8 sRGB, and no depth-stencil buffer.
    virtual std::uint32_t getColorBufferFormat() { return Raster::PixelFormat::B8G8R8A8_UNORM_SRGB; }
    virtual std::uint32_t getDepthStencilFormat() { return 0; }
    virtual Core::SharedPointer<SceneRenderer> createSceneRenderer() = 0;
    // Empty: views make their own window.
    virtual Core::SharedPointer<ViewWindow> createViewWindow();

    Core::SharedPointer<Engine> engine;
    Core::SharedPointer<Scene> scene;
};

} // namespace Brevon::Runtime
