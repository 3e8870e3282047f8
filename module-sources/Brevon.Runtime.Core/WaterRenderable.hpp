// The animated water surface: a mesh renderable drawn after the waves' block was uploaded and
// bound through the render context.
#pragma once
#include "Brevon.Runtime.Core/FrameBuffered.hpp"
#include "Brevon.Runtime.Core/MeshRenderable.hpp"
#include "Brevon.Runtime.Core/WaterDeformationState.hpp"

namespace Brevon::Runtime {

class WaterRenderable : public Renderable {
    KORVEL_CLASS(WaterRenderable, Renderable)

public:
    static Core::SharedPointer<WaterRenderable> create();

    Basl::Vector<Core::SharedPointer<RenderObject>> createRenderObjects(
        const Core::SharedPointer<RenderState>& renderState) override;
    // The mesh, with its own depth modes, once the wave block is bound; the water renderable's
    // own depth modes apply only through an explicit applyRenderState.
    void render(RenderStateOverrides& context) override;
    // Uploads and binds the wave block for the current frame; the context's answer.
    virtual bool applyDeformationState(RenderStateOverrides& context);

    const Core::SharedPointer<MeshRenderable>& getMeshRenderable() const { return meshRenderable; }
    // The renderable takes the mesh's bounds, so its node is culled with them.
    void setMeshRenderable(const Core::SharedPointer<MeshRenderable>& mesh);
    // Harmonic index := a wave; an index of 5 or more raises IndexOutOfBounds and changes nothing.
    void setRadialWave(std::uint32_t index, float amplitude, float frequency, Math::Float2 center);
    void setDirectionalWave(std::uint32_t index, float amplitude, float frequency, Math::Float2 direction);

    FrameBufferedStateBlock deformationStateBlock;
    Core::SharedPointer<MeshRenderable> meshRenderable;
    WaterDeformationState deformationState;
};

} // namespace Brevon::Runtime
