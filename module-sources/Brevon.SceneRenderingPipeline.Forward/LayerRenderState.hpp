// The view of one scene layer: a ViewRenderState with the layer's lights and the CPU image of its
// lighting block, uploaded through three per-frame buffers and bank-2 bindings that also hold
// the shadow-map array and the ambient-occlusion texture.
#pragma once
#include "Brevon.SceneRenderingPipeline.Forward/GlobalLightingStateData.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/ViewRenderState.hpp"

namespace Brevon::Runtime {
class ResourceCache;
class Scene;
} // namespace Brevon::Runtime

namespace Brevon::Forward {

class LayerRenderState : public ViewRenderState {
public:
    void prepareResources(ForwardSceneRenderingPipeline& pipeline) override;
    // The lighting binding, then the view's objects.
    void render(MetallicRoughnessMaterialRenderer& context) override;

    // The lighting block of the frame from the scene and the nearest sixteen lights, in view
    // space of the layer's camera image; shadow fields are the renderer's to fill afterwards.
    void prepareLighting(const Runtime::Scene& scene, Runtime::ResourceCache* resourceCache);
    void uploadLightingState(const Core::SharedPointer<Driver::TextureView>& ssaoView);
    void clearLightList();

    Basl::Vector<LightListEntry> lightList;
    Runtime::FrameBuffered<Driver::Buffer> lightingBuffers;
    Runtime::FrameBuffered<Driver::ShaderResourceBinding> lightingBindings;
    GlobalLightingStateData lightingState;
};

} // namespace Brevon::Forward
