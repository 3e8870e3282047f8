// The forward renderer of one view. It owns the view's render targets, made for the view's
// extent and made again only when it changes: the depth and surface-normal targets of the
// normal pre-pass, two ambient-occlusion targets of half the size, and the HDR scene target
// (colour R16G16B16A16 float, sharing the pre-pass depth), with the material-bank bindings the
// screen-space passes read them through. Each frame it prepares the three layers' views, lights
// and shadow views on the CPU (prepare), then records every pass into the state tracker of the
// engine's frame slot and hands the closed list to the engine (record).
//
// A view of zero width or height has nothing to draw: setExtent builds nothing for it, and
// prepare and record do nothing until a drawable extent comes.
#pragma once
#include "Brevon.SceneRenderingPipeline.Forward/LayerRenderState.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/OverlayRenderer.hpp"

#include "Brevon.Runtime.Core/FrameBufferedCommandLists.hpp"
#include "Brevon.Runtime.Core/RenderPassKind.hpp"
#include "Brevon.Runtime.Core/SceneRenderer.hpp"

#include "Korvel.Graphics.Driver.Interface/CommandQueue.hpp"

#include <array>
#include <cstdint>

namespace Brevon::Runtime {
class Camera;
class LightRenderObject;
class Scene;
class SceneLayer;
} // namespace Brevon::Runtime

namespace Brevon::Forward {

class ForwardSceneRenderingPipeline;

struct RenderExtent {
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    friend bool operator==(const RenderExtent&, const RenderExtent&) = default;
};

class ForwardSceneRenderer : public Runtime::SceneRenderer {
    KORVEL_CLASS(ForwardSceneRenderer, Runtime::SceneRenderer)

public:
    static constexpr std::uint32_t layerCount = 3;
    static constexpr std::uint32_t shadowViewCapacity = SHADOW_MAP_LAYER_COUNT;
    static constexpr float frameDeltaTime = 1.0f / 60.0f; // the block's frame time, not the measured one

    static Core::SharedPointer<ForwardSceneRenderer> create(
        const Core::SharedPointer<ForwardSceneRenderingPipeline>& pipeline);

    // Half of each side above 7, else 4.
    static RenderExtent ambientOcclusionExtentFor(RenderExtent extent);

    // A target the device refuses raises the engine's error naming it; nothing is recorded then
    // until a later call builds every target.
    void setExtent(std::uint32_t width, std::uint32_t height) override;
    void setCamera(const Core::SharedPointer<Runtime::Camera>& newCamera) override { camera = newCamera; }
    void setFramebufferAndRenderPass(const Core::SharedPointer<Driver::Framebuffer>& framebuffer,
        const Core::SharedPointer<Driver::RenderPass>& renderPass) override;
    // The render lists of the last preparation, over the three layers.
    std::uint64_t getRenderedObjectCount() override;
    // A new factory of the engine's device on every call.
    Core::SharedPointer<Driver::TextureImageFactory> getTextureImageFactory() override;
    void setOverlay(const Core::SharedPointer<Scene2D::Scene2DNode>& node) override { overlay = node; }
    void prepare() override;
    void record() override;

    LayerRenderState& backgroundLayerState() { return layerStates[0]; }
    LayerRenderState& mainLayerState() { return layerStates[1]; }
    const LayerRenderState& mainLayerState() const { return layerStates[1]; }
    LayerRenderState& foregroundLayerState() { return layerStates[2]; }
    // Raises IndexOutOfBounds for an index of 8 or more.
    ViewRenderState& shadowViewState(std::uint64_t index);
    bool isDrawable() const { return drawable_; }

    Core::SharedPointer<Runtime::Camera> camera;
    Core::SharedPointer<ForwardSceneRenderingPipeline> pipeline;
    std::array<LayerRenderState, layerCount> layerStates;
    std::uint64_t shadowViewCount = 0;
    std::array<ViewRenderState, shadowViewCapacity> shadowViewStates;
    RenderExtent extent;
    std::uint8_t toneMappingOperator = 0;
    Core::SharedPointer<Driver::CommandQueue> commandQueue;
    Runtime::FrameBufferedCommandLists commandLists;
    Core::SharedPointer<Driver::Buffer> cameraPostProcessingBuffer;
    Core::SharedPointer<Driver::Framebuffer> normalPrePassTarget;
    Core::SharedPointer<Driver::RenderPass> normalPrePassRenderPass;
    RenderExtent ssaoExtent;
    Core::SharedPointer<Driver::TextureView> ssaoTargetAView;
    Core::SharedPointer<Driver::Framebuffer> ssaoTargetA;
    Core::SharedPointer<Driver::TextureView> ssaoTargetBView;
    Core::SharedPointer<Driver::Framebuffer> ssaoTargetB;
    Core::SharedPointer<Driver::RenderPass> ssaoRenderPass;
    Core::SharedPointer<Driver::ShaderResourceBinding> ssaoInputBinding;
    Core::SharedPointer<Driver::ShaderResourceBinding> ssaoABinding;
    Core::SharedPointer<Driver::ShaderResourceBinding> ssaoBBinding;
    Core::SharedPointer<Driver::Framebuffer> hdrSceneTarget;
    Core::SharedPointer<Driver::RenderPass> hdrSceneRenderPass;
    Core::SharedPointer<Driver::ShaderResourceBinding> sceneColorBinding;
    Core::SharedPointer<Driver::Framebuffer> outputTarget;
    Core::SharedPointer<Driver::RenderPass> outputRenderPass;
    Core::SharedPointer<Scene2D::Scene2DNode> overlay;
    std::array<Core::SharedPointer<OverlayRenderer>, Runtime::framesInFlight> overlayRenderers;
    // The textures behind the targets' views: a view does not keep its texture alive on every
    // device (the texture keeps its full view), so the renderer does.
    std::array<Core::SharedPointer<Driver::Texture>, 5> targetTextures;

private:
    void buildTargets();
    // Frame preparation.
    void prepareCameraState(Runtime::Scene& scene);
    void prepareLayer(Runtime::SceneLayer& layer, LayerRenderState& state, Runtime::Scene& scene);
    void collectLayerObjects(Runtime::SceneLayer& layer, LayerRenderState& state);
    void prepareShadowCasters(Runtime::Scene& scene);
    void prepareSpotShadow(
        const Runtime::LightRenderObject& light, Runtime::LightSourceData& entry, Runtime::Scene& scene);
    void prepareDirectionalShadow(
        const Runtime::LightRenderObject& light, Runtime::LightSourceData& entry, Runtime::Scene& scene);
    Math::Float4x4 prepareShadowCascade(const Runtime::LightRenderObject& light, const Math::Box& layerBounds,
        const Math::Frustum& cascade, Runtime::Scene& scene);
    void setShadowViewCamera(ViewRenderState& view, const Math::ReversibleAffineTransform& transform,
        const Math::Float4x4& projection, const Math::Frustum& frustum, const Runtime::Scene& scene);
    void prepareShadowView(ViewRenderState& view, Runtime::SceneLayer& mainLayer);
    Math::Float4x4 shadowMapTransform(const ViewRenderState& view, const Math::Float4x4& projection) const;
    // Pass recording.
    void recordPreamble(Driver::StateTracker& tracker);
    void recordGeometryPreamble(Driver::StateTracker& tracker);
    void recordScreenPassVertexStage(Driver::StateTracker& tracker);
    void recordShadowMaps(const Core::SharedPointer<Driver::StateTracker>& tracker);
    void recordSceneLayers(const Core::SharedPointer<Driver::StateTracker>& tracker, Runtime::RenderPassKind kind);
    void recordAmbientOcclusion(Driver::StateTracker& tracker);
    void recordAutoExposure(Driver::StateTracker& tracker);
    void recordFinalPass(const Core::SharedPointer<Driver::StateTracker>& commandList);
    bool sameNdcAndTextureOrigin() const;

    bool drawable_ = false;
};

} // namespace Brevon::Forward
