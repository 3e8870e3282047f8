// The render context a renderable draws with during a forward pass: it uploads the renderable's
// deformation blocks (skinning matrices, water waves) and, as the pipeline's material visitor,
// gives each material its GPU state on first use (a buffer of its block and a material-bank
// binding with its textures), its blending and culling, and the shader entry points for the
// renderable's vertex format, the material and the pass kind. One lives on the stack per pass.
#pragma once
#include "Brevon.SceneRenderingPipeline.Forward/ForwardNamespaces.hpp"

#include "Brevon.Runtime.Core/RenderStateOverrides.hpp"

namespace Brevon::Runtime {
class MetallicRoughnessMaterial;
}

namespace Brevon::Forward {

class ForwardSceneRenderingPipeline;

class MetallicRoughnessMaterialRenderer final : public Runtime::RenderStateOverrides {
public:
    MetallicRoughnessMaterialRenderer(Core::SharedPointer<Driver::StateTracker> stateTracker,
        Runtime::RenderPassKind renderPassKind, ForwardSceneRenderingPipeline& pipeline);

    // The block into bank 4 (renderable state); buffers grow when a later upload is larger.
    bool uploadObjectState(const void* data, std::uint64_t size, Runtime::FrameBufferedStateBlock& block) override;
    bool useObjectState(const void* data, std::uint64_t size, Runtime::FrameBufferedStateBlock& block) override;
    // At most 256 joints (the shaders' block); the buffers always hold the whole block, so that
    // no joint index a shader accepts reads past them.
    bool useSkinningState(
        const Math::Float4x4* matrices, std::uint32_t jointCount, Runtime::FrameBufferedStateBlock& block) override;

    bool visitMetallicRoughnessMaterial(Runtime::MetallicRoughnessMaterial& material) override;
    bool visitSkyboxMaterial(Runtime::SkyboxMaterial& material) override;
    bool visitWaterMaterial(Runtime::WaterMaterial& material) override;

    ForwardSceneRenderingPipeline& pipeline() const { return pipeline_; }

private:
    // The material's buffer and binding, made on its first draw from the block as it is then; one
    // the device refuses raises the engine's error naming it.
    void ensureMaterialState(Runtime::MetallicRoughnessMaterial& material);

    ForwardSceneRenderingPipeline& pipeline_;
};

} // namespace Brevon::Forward
