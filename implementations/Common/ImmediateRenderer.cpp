// The immediate renderer's object, its frame cycle and the flush of the frame's data.
#include "Common/ImmediateRenderer.hpp"

#include "CInterface/MakeObject.hpp"
#include "Common/AbstractStateTracker.hpp"
#include "Common/FirstFailure.hpp"
#include "Common/ImmediateBufferCreation.hpp"
#include "Common/StateTrackerCache.hpp"

namespace OrixCommon {

// The cache must be a StateTrackerCache, as it is used as one without a check. The vertex binding
// is made before the renderer, so a failure returns an empty reference and never a renderer
// without a binding.
orix::ref<orix::immediate_renderer> ImmediateRenderer::create(const orix::ref<orix::state_tracker_cache>& cache)
{
    auto& stateTrackerCache = *cache.as<StateTrackerCache>();
    const ImmediateSharedObjects* shared = stateTrackerCache.ensureImmediateSharedObjects();
    if (shared == nullptr)
        return {};
    orix::ref<orix::vertex_binding> vertexBinding =
        orix::adoptHandle(stateTrackerCache.getDevice()->createVertexBinding(shared->vertexLayout));
    if (!vertexBinding)
        return {};
    orix::ref<orix::immediate_renderer> renderer = orix::makeObject<ImmediateRenderer>(cache, shared);
    renderer.as<ImmediateRenderer>()->vertexBinding = std::move(vertexBinding);
    return renderer;
}

// Members are initialised in the order of their declaration, not of this list. The device is
// declared before stateTrackerCache, so it is read from the cache before the cache reference is
// moved away, and shaderSignature is declared before the state block buffers that take it. The
// shader library and the sampler are held as plain pointers into the cache's shared objects, which
// is why the renderer must keep its reference to the cache.
ImmediateRenderer::ImmediateRenderer(orix::ref<orix::state_tracker_cache> cache, const ImmediateSharedObjects* shared)
    : device(cache.as<StateTrackerCache>()->getDevice()), stateTrackerCache(std::move(cache)),
      shaderSignature(shared->shaderSignature), shaderLibrary(shared->shaderLibrary.get()),
      samplerBinding(&shared->sampler), vertexLayout(shared->vertexLayout), lightingStates(shaderSignature),
      extraStates(shaderSignature), materialStates(shaderSignature), transformationStates(shaderSignature),
      skinningStates(shaderSignature)
{
    // Matrix and light calls made before the first frame act on identities.
    for (MatrixStack* stack : {&projectionStack, &modelViewStack, &textureStack})
        stack->assign(1, Matrix4x4::identity());
}

// Both refusals come before any change, so a second call inside a frame leaves that frame as it
// was.
orix_error ImmediateRenderer::beginRendering(const orix::ref<orix::state_tracker>& stateTracker)
{
    if (!stateTracker)
        return ORIX_NULL_POINTER;
    if (isRendering())
        return ORIX_INVALID_OPERATION;
    // From here on isRendering() is true, and recording calls are accepted.
    currentStateTracker = stateTracker;
    currentStack = nullptr;
    for (MatrixStack* stack : {&projectionStack, &modelViewStack, &textureStack})
        stack->assign(1, Matrix4x4::identity());

    lightingStates.beginFrame();
    extraStates.beginFrame();
    materialStates.beginFrame();
    transformationStates.beginFrame();
    skinningStates.beginFrame();

    currentState = {};
    // Only the texture lookup and the used count start over; textureBindingPool is not emptied, so
    // the bindings in it outlive the frame.
    textureBindings.clear();
    textureBindingsUsed = 0;
    primitiveFirstVertex = 0;
    refusedBatch = ORIX_OK;
    vertices.clear();
    indices.clear();
    // Nothing recorded before the frame is replayed in it.
    commands.clear();
    // Starts each frame with white, a normal along +z and texture coordinate (0, 0), so attributes
    // set in the last frame do not carry over.
    currentVertex.color = {1, 1, 1, 1};
    currentVertex.normal = {0, 0, 1};
    currentVertex.texcoord = {0, 0};
    inMesh = false;
    meshUsesVertexBinding = false;
    meshHasIndexBuffer = false;
    meshFirstVertex = 0;
    meshVertexCount = 0;
    return ORIX_OK;
}

// Waits for the previous frame, uploads, then replays, in that order, because the upload
// overwrites buffers the previous frame may still be reading. The frame ends even when the wait or
// the upload fails: its commands are dropped and beginRendering is accepted again. The result
// covers the wait and the upload; what the replayed commands answer is not collected.
orix_error ImmediateRenderer::endRendering()
{
    if (!isRendering())
        return ORIX_INVALID_OPERATION;
    // A frame whose data did not reach the GPU is not drawn: its draws would read stale or
    // missing buffers.
    orix_error result = waitForPreviousFrame();
    if (result == ORIX_OK)
        result = flush();
    if (result == ORIX_OK) {
        // No state counts as applied when the replay starts, so the first draw cannot skip a
        // setting on the strength of an earlier frame.
        lastAppliedState = {};
        lastAppliedValid = false;
        lastApplyFailed = false;
        for (const Command& command : commands)
            command();
        lastAppliedState = {};
        lastAppliedValid = false;
        // Must come before currentStateTracker is cleared, since frameQueue() reads it. It is set
        // only after a replay, as a frame that was not drawn gives the next one nothing to wait
        // for.
        previousFrameQueue = frameQueue();
    }
    commands.clear();
    inMesh = false;
    // Released last: the replayed commands call through this member, and clearing it is what ends
    // the frame for isRendering().
    currentStateTracker = {};
    return result;
}

// With no queue remembered, as before the first drawn frame, there is nothing to wait for. After a
// successful wait the queue is forgotten, so the same frame is not waited for twice.
orix_error ImmediateRenderer::waitForPreviousFrame()
{
    if (!previousFrameQueue)
        return ORIX_OK;
    // Kept on failure: the next frame must not overwrite the data either.
    if (const orix_error finished = previousFrameQueue->finishExecution())
        return finished;
    previousFrameQueue = {};
    return ORIX_OK;
}

orix::ref<orix::command_queue> ImmediateRenderer::frameQueue() const
{
    // The cast gives null for a tracker of another implementation, which is then treated like one
    // without a queue and gets the device's default queue.
    if (const auto* tracker = dynamic_cast<const AbstractStateTracker*>(currentStateTracker.get());
        tracker != nullptr && tracker->getCommandQueue())
        return tracker->getCommandQueue();
    return orix::adoptHandle(device->getDefaultCommandQueue());
}

orix_error ImmediateRenderer::flush()
{
    // The buffer is replaced only when it is missing or too small, and it never shrinks. 100
    // vertices make room for 128; a later frame of 120 reuses it, and one of 129 gets a buffer for
    // 256. A frame without vertices still makes the first buffer, with room for 32, so that the
    // binding has one.
    if (!vertexBuffer || vertexBufferCapacity < vertices.size()) {
        const uint64_t capacity = immediateBufferCapacity(vertices.size());
        vertexBuffer = createImmediateBuffer(*device.get(), capacity * sizeof(ImmediateVertex),
            ORIX_BUFFER_USAGE_VERTEX_BUFFER, sizeof(ImmediateVertex));
        if (!vertexBuffer)
            return ORIX_OUT_OF_MEMORY;
        vertexBufferCapacity = capacity;
        const orix_buffer buffers[] = {vertexBuffer.borrowHandle()};
        // The binding refers to a particular buffer, so it has to be pointed at the new one
        // whenever the buffer is replaced.
        if (const orix_error bound = vertexBinding->bindVertexBuffers(1, buffers)) {
            // Made again, and bound, by the next flush.
            vertexBuffer = {};
            return bound;
        }
    }
    // The cast to 32 bits cannot cut the size: the data fits the buffer, and createImmediateBuffer
    // refuses buffers whose size does not fit 32 bits.
    if (!vertices.empty()) {
        if (const orix_error uploaded = vertexBuffer->uploadBufferData(
                0, static_cast<uint32_t>(vertices.size() * sizeof(ImmediateVertex)), vertices.data()))
            return uploaded;
    }

    // Unlike the vertex buffer, this one is made only once a frame has indices, and no binding
    // needs updating when it is replaced.
    if (!indices.empty()) {
        if (!indexBuffer || indexBufferCapacity < indices.size()) {
            const uint64_t capacity = immediateBufferCapacity(indices.size());
            indexBuffer = createImmediateBuffer(
                *device.get(), capacity * sizeof(uint32_t), ORIX_BUFFER_USAGE_INDEX_BUFFER, sizeof(uint32_t));
            if (!indexBuffer)
                return ORIX_OUT_OF_MEMORY;
            indexBufferCapacity = capacity;
        }
        if (const orix_error uploaded = indexBuffer->uploadBufferData(
                0, static_cast<uint32_t>(indices.size() * sizeof(uint32_t)), indices.data()))
            return uploaded;
    }

    return firstFailure([&] { return transformationStates.uploadStates(*device.get()); },
        [&] { return lightingStates.uploadStates(*device.get()); },
        [&] { return materialStates.uploadStates(*device.get()); },
        [&] { return extraStates.uploadStates(*device.get()); },
        [&] { return skinningStates.uploadStates(*device.get()); });
}

// Operation is a pointer to a state tracker method, fixed at compile time. The arguments are
// copied into the command, so they may change or go away after the call, but the tracker is looked
// up at the replay: setCullMode(mode) stores mode now and calls the tracker's setCullMode with it
// during endRendering. ORIX_OK therefore means recorded, not accepted by the tracker.
template <auto Operation, class... Arguments>
orix_error ImmediateRenderer::recordStateTrackerCall(const Arguments&... arguments)
{
    if (!isRendering())
        return ORIX_INVALID_OPERATION;
    commands.emplace_back([this, arguments...] { return (currentStateTracker.get()->*Operation)(arguments...); });
    return ORIX_OK;
}

// Joins the same list as the draws, so it affects those recorded after it and not those before.
orix_error ImmediateRenderer::setBlendState(int32_t renderTargetMask, orix_bool enabled)
{
    return recordStateTrackerCall<&orix::state_tracker::setBlendState>(renderTargetMask, enabled);
}

orix_error ImmediateRenderer::setBlendFunction(int32_t renderTargetMask, orix_blend_factor sourceFactor,
    orix_blend_factor destinationFactor, orix_blend_operation colorOperation, orix_blend_factor sourceAlphaFactor,
    orix_blend_factor destinationAlphaFactor, orix_blend_operation alphaOperation)
{
    return recordStateTrackerCall<&orix::state_tracker::setBlendFunction>(renderTargetMask, sourceFactor,
        destinationFactor, colorOperation, sourceAlphaFactor, destinationAlphaFactor, alphaOperation);
}

orix_error ImmediateRenderer::setColorMask(
    int32_t renderTargetMask, orix_bool red, orix_bool green, orix_bool blue, orix_bool alpha)
{
    return recordStateTrackerCall<&orix::state_tracker::setColorMask>(renderTargetMask, red, green, blue, alpha);
}

orix_error ImmediateRenderer::setFrontFace(orix_face_winding winding)
{
    return recordStateTrackerCall<&orix::state_tracker::setFrontFace>(winding);
}

orix_error ImmediateRenderer::setCullMode(orix_cull_mode mode)
{
    return recordStateTrackerCall<&orix::state_tracker::setCullMode>(mode);
}

orix_error ImmediateRenderer::setDepthBias(float constantFactor, float clamp, float slopeFactor)
{
    return recordStateTrackerCall<&orix::state_tracker::setDepthBias>(constantFactor, clamp, slopeFactor);
}

// The values are not checked here; the tracker first sees them at the replay.
orix_error ImmediateRenderer::setDepthState(orix_bool enabled, orix_bool writeEnabled, orix_compare_function function)
{
    return recordStateTrackerCall<&orix::state_tracker::setDepthState>(enabled, writeEnabled, function);
}

orix_error ImmediateRenderer::setPolygonMode(orix_polygon_mode mode)
{
    return recordStateTrackerCall<&orix::state_tracker::setPolygonMode>(mode);
}

orix_error ImmediateRenderer::setStencilState(orix_bool enabled, uint32_t writeMask, uint32_t readMask)
{
    return recordStateTrackerCall<&orix::state_tracker::setStencilState>(enabled, writeMask, readMask);
}

orix_error ImmediateRenderer::setStencilFrontFace(orix_stencil_operation stencilFail, orix_stencil_operation depthFail,
    orix_stencil_operation pass, orix_compare_function function)
{
    return recordStateTrackerCall<&orix::state_tracker::setStencilFrontFace>(stencilFail, depthFail, pass, function);
}

orix_error ImmediateRenderer::setStencilBackFace(orix_stencil_operation stencilFail, orix_stencil_operation depthFail,
    orix_stencil_operation pass, orix_compare_function function)
{
    return recordStateTrackerCall<&orix::state_tracker::setStencilBackFace>(stencilFail, depthFail, pass, function);
}

// beginRendering records no default viewport. Each one set here takes its place among the
// commands, so one frame can draw into several viewports in turn.
orix_error ImmediateRenderer::setViewport(int32_t x, int32_t y, int32_t width, int32_t height)
{
    return recordStateTrackerCall<&orix::state_tracker::setViewport>(x, y, width, height);
}

orix_error ImmediateRenderer::setScissor(int32_t x, int32_t y, int32_t width, int32_t height)
{
    return recordStateTrackerCall<&orix::state_tracker::setScissor>(x, y, width, height);
}

orix_error ImmediateRenderer::setStencilReference(uint32_t reference)
{
    return recordStateTrackerCall<&orix::state_tracker::setStencilReference>(reference);
}

} // namespace OrixCommon
