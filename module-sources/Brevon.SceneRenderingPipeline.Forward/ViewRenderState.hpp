// What one view of the scene renderer keeps from frame to frame: the view's camera transform,
// the CPU image of its camera block with the three per-frame buffers and bank-1 bindings it is
// uploaded through, its frustum, and the render objects it draws this frame. A layer of the
// scene (LayerRenderState) and each shadow map is one view.
#pragma once
#include "Brevon.SceneRenderingPipeline.Forward/CameraStateData.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/RenderLists.hpp"

#include "Brevon.Runtime.Core/FrameBuffered.hpp"

#include "Korvel.Graphics.Core.Math/Frustum.hpp"
#include "Korvel.Graphics.Core.Math/ReversibleAffineTransform.hpp"

namespace Brevon::Forward {

class ForwardSceneRenderingPipeline;
class MetallicRoughnessMaterialRenderer;

class ViewRenderState {
public:
    virtual ~ViewRenderState() = default;

    // The camera buffers and bindings, on first use; one the device refuses raises the engine's
    // error naming it.
    virtual void prepareResources(ForwardSceneRenderingPipeline& pipeline);
    // The camera binding, then every render object of the list in order.
    virtual void render(MetallicRoughnessMaterialRenderer& context);
    // Uploads the object's block into the current frame's object buffer (made on first use),
    // binds it and has the renderable draw through the context.
    void renderObject(Runtime::RenderObject& object, MetallicRoughnessMaterialRenderer& context);
    void uploadCameraState();
    // Drops the list's entries, keeping their storage.
    void clearRenderList();
    Math::Float3 eyePosition() const { return transform.translation(); }

    Math::ReversibleAffineTransform transform = Math::ReversibleAffineTransform::identity(); // eye to world
    CameraStateData cameraState;
    Math::Frustum frustum; // in the space of the objects the view culls
    Basl::Vector<RenderListEntry> renderList;
    Runtime::FrameBuffered<Driver::Buffer> cameraBuffers;
    Runtime::FrameBuffered<Driver::ShaderResourceBinding> cameraBindings;
};

// Makes the block's three buffers (of capacity bytes, at least size) and bindings of the bank on
// first use, each slot's buffer at binding 0 of its binding, then uploads size bytes into the
// current frame's buffer. Buffers smaller than a later upload are made again at its size. A
// buffer or binding the device refuses raises the engine's error naming it.
void uploadFrameBufferedBlock(ForwardSceneRenderingPipeline& pipeline, std::uint32_t bank, const void* data,
    std::uint64_t size, Runtime::FrameBufferedStateBlock& block, std::uint64_t capacity);

} // namespace Brevon::Forward
