/*
 * Holds the GPU side of a view and draws its list of objects. Camera, object and renderable blocks
 * are kept in one buffer and one binding per frame in flight, and an upload writes just the
 * current slot. For a view, prepareResources comes first, then uploadCameraState, then render,
 * which binds the camera and goes through the list. Each object's block is uploaded and bound
 * right before its renderable draws.
 */
#include "Brevon.SceneRenderingPipeline.Forward/ViewRenderState.hpp"

#include "Brevon.SceneRenderingPipeline.Forward/ForwardSceneRenderingPipeline.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/MetallicRoughnessMaterialRenderer.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/RequiredDeviceObject.hpp"

#include "Brevon.Runtime.Core/Renderable.hpp"
#include "Brevon.Runtime.Core/RenderableRenderObject.hpp"
#include "Brevon.Runtime.Core/SceneNodeRenderState.hpp"

#include <algorithm>

namespace Brevon::Forward {
namespace {

Driver::BufferDescription uniformBlockDescription(std::uint64_t size)
{
    Driver::BufferDescription description;
    description.size = size;
    description.heapType = Driver::HeapType::Upload;
    description.usageModes = Driver::BufferUsage::UniformBuffer;
    description.mainUsageMode = Driver::BufferUsage::UniformBuffer;
    description.mappingFlags = Driver::MappingFlags::DynamicStorage;
    return description;
}

} // namespace

// The current slot alone is written, so the caller has to upload in every frame that draws with
// the block; the other slots keep older contents, or none after the buffers are made again.
void uploadFrameBufferedBlock(ForwardSceneRenderingPipeline& pipeline, std::uint32_t bank, const void* data,
    std::uint64_t size, Runtime::FrameBufferedStateBlock& block, std::uint64_t capacity)
{
    // Slot 0 speaks for all slots, since they are created from one description.
    const bool tooSmall =
        block.buffers.isCreated() && block.buffers.slots[0] && block.buffers.slots[0]->getSize() < size;
    if (!block.buffers.isCreated() || !block.bindings.isCreated() || tooSmall) {
        const bool object = bank == OBJECT_SET;
        // Taking the larger of the two leaves room to grow: 640 bytes with a capacity of 16384 get
        // 16384-byte buffers, and later uploads up to that size reuse them.
        block.buffers.createBuffers(pipeline.engine, uniformBlockDescription(std::max(size, capacity)), nullptr);
        requireEverySlot(block.buffers,
            object ? "Failed to create an object's state buffers" : "Failed to create a renderable's state buffers");
        // Bindings outlive a change of buffers, so growth replaces the buffers alone.
        if (!block.bindings.isCreated()) {
            block.bindings.createResourceBindings(pipeline.engine, pipeline.shaderSignature, bank);
            requireEverySlot(block.bindings, object ? "Failed to create an object's resource bindings"
                                                    : "Failed to create a renderable's resource bindings");
        }
        // This has to run after growth as well as on first use, or the kept bindings would still
        // refer to the replaced buffers.
        for (std::uint32_t slot = 0; slot < Runtime::framesInFlight; ++slot)
            block.bindings.slots[slot]->bindUniformBuffer(0, block.buffers.slots[slot]);
    }
    if (const Core::SharedPointer<Driver::Buffer>& buffer = block.buffers.current())
        buffer->uploadBufferData(0, size, data);
}

void ViewRenderState::prepareResources(ForwardSceneRenderingPipeline& pipeline)
{
    // Both are checked, so a call that raised an error after making just the buffers is followed
    // by a full set-up.
    if (cameraBuffers.isCreated() && cameraBindings.isCreated())
        return;
    cameraBuffers.createBuffers(pipeline.engine, uniformBlockDescription(sizeof(CameraStateData)), nullptr);
    requireEverySlot(cameraBuffers, "Failed to create a view's camera buffers");
    cameraBindings.createResourceBindings(pipeline.engine, pipeline.shaderSignature, CAMERA_SET);
    requireEverySlot(cameraBindings, "Failed to create a view's camera resource bindings");
    for (std::uint32_t slot = 0; slot < Runtime::framesInFlight; ++slot)
        cameraBindings.slots[slot]->bindUniformBuffer(CAMERA_STATE_BINDING, cameraBuffers.slots[slot]);
}

void ViewRenderState::uploadCameraState()
{
    if (const Core::SharedPointer<Driver::Buffer>& buffer = cameraBuffers.current())
        buffer->uploadBufferData(0, sizeof cameraState, &cameraState);
}

// render leaves the list as it is, so without this call the entries of the last frame would be
// drawn again.
void ViewRenderState::clearRenderList()
{
    renderList.resize(0);
}

void ViewRenderState::render(MetallicRoughnessMaterialRenderer& context)
{
    context.stateTracker->useShaderResources(cameraBindings.current());
    for (const RenderListEntry& entry : renderList) {
        // Every object starts from the pass's state: no material, no overrides, its depth modes.
        context.reset();
        renderObject(*entry.renderObject, context);
    }
}

void ViewRenderState::renderObject(Runtime::RenderObject& object, MetallicRoughnessMaterialRenderer& context)
{
    auto* state = dynamic_cast<Runtime::SceneNodeRenderState*>(object.renderState.get());
    auto* renderable = dynamic_cast<Runtime::RenderableRenderObject*>(&object);
    // Objects without node state, without object data or without a renderable are skipped
    // silently; the casts give null for another type as well as for a null state.
    if (state == nullptr || !state->hasObjectStateData() || renderable == nullptr || !renderable->renderable)
        return;
    uploadFrameBufferedBlock(context.pipeline(), OBJECT_SET, &state->objectStateData, sizeof state->objectStateData,
        state->objectState, sizeof state->objectStateData);
    // Must follow the upload, which creates these bindings on an object's first draw.
    context.stateTracker->useShaderResources(state->objectState.bindings.current());
    renderable->renderable->render(context);
}

} // namespace Brevon::Forward
