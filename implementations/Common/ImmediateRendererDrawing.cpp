// The immediate renderer's drawing calls: vertices given one by one in primitive batches,
// meshes from client arrays or from the caller's vertex binding, and the deferred draws they
// record. Emulated topologies (fans, quads, polygons) become triangle lists here.
#include "Common/ImmediateRenderer.hpp"

#include "Common/FirstFailure.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

namespace OrixCommon {
namespace {

// Element i of a client array: count floats (at most the element's size) read from
// stride * i bytes in, the others left as they are. Unaligned strides are allowed.
template <size_t N>
void readElement(std::array<float, N>& element, const float* values, uint32_t stride, uint64_t i, uint32_t count)
{
    // The index is 64 bits wide, so stride * i does not wrap at 32 bits. With a stride of 12,
    // element 2 starts at byte 24. A stride of 0 is taken literally and gives the first element
    // for each i; it does not mean tightly packed.
    const auto* bytes = reinterpret_cast<const unsigned char*>(values) + stride * i;
    // The copy is clamped to the element: a count of 4 for a three-float normal copies 12 bytes. A
    // count of 0 copies nothing, so the defaults the caller stored beforehand remain.
    std::memcpy(element.data(), bytes, sizeof(float) * std::min<size_t>(count, N));
}

bool isFan(orix_primitive_topology type)
{
    // A convex polygon splits like a fan, into triangles that share its first vertex, so both take
    // the same index pattern.
    return type == ORIX_PRIMITIVE_TOPOLOGY_TRIANGLE_FAN || type == ORIX_PRIMITIVE_TOPOLOGY_POLYGON;
}

} // namespace

orix_error ImmediateRenderer::updateStateBindings()
{
    // Matrix calls change the stacks alone; their tops reach the block here, when a draw is about
    // to be recorded. Several matrix calls between two draws therefore cost one update of the
    // block.
    transformationStates.modify([&](TransformationStateBlock& block) {
        block.projectionMatrix = projectionStack.back();
        block.modelViewMatrix = modelViewStack.back();
        block.textureMatrix = textureStack.back();
    });
    const auto update = [](auto& states, orix::ref<orix::shader_resource_binding>& binding) -> orix_error {
        // An unchanged block keeps the binding already held in currentState, which still matches
        // its values.
        if (!states.isChanged())
            return ORIX_OK;
        // The result is checked before it is moved into place, so a failed allocation leaves the
        // previous binding in currentState.
        orix::ref<orix::shader_resource_binding> found = states.getOrCreateStateBinding();
        if (!found)
            return ORIX_OUT_OF_MEMORY;
        binding = std::move(found);
        return ORIX_OK;
    };
    // Callers copy currentState after this returns ORIX_OK. That copy then holds the bindings for
    // the values of this moment, and later setters cannot alter a draw already recorded.
    return firstFailure([&] { return update(transformationStates, currentState.transformationBinding); },
        [&] { return update(skinningStates, currentState.skinningBinding); },
        [&] { return update(lightingStates, currentState.lightingBinding); },
        [&] { return update(materialStates, currentState.materialBinding); },
        [&] { return update(extraStates, currentState.extraBinding); });
}

template <class Draw>
void ImmediateRenderer::recordPrimitiveDraw(Draw draw)
{
    // The draw is stored by value and runs at the replay. It relies on the state command that
    // beginPrimitives recorded ahead of it, which sets lastApplyFailed.
    commands.emplace_back([this, draw]() -> orix_error {
        // The batch's state could not be applied: its draw would use another's.
        if (lastApplyFailed)
            return ORIX_INVALID_OPERATION;
        // Bound anew for each batch, because a mesh replayed in between may have left the caller's
        // layout and binding on the tracker.
        useImmediateVertexBinding();
        return draw(*currentStateTracker.get());
    });
}

template <class Draw>
orix_error ImmediateRenderer::recordMeshDraw(ImmediateRenderingState state, Draw draw)
{
    // A mesh draw carries its own copy of the state and applies it in the same command, so unlike
    // a batch it does not need lastApplyFailed.
    commands.emplace_back([this, state = std::move(state), draw]() -> orix_error {
        // No vertex binding is set here: the command recorded by the call that began the mesh has
        // done it, and must stay ahead of the mesh's draws.
        if (const orix_error applied = applyRenderingState(state))
            return applied;
        return draw(*currentStateTracker.get());
    });
    return ORIX_OK;
}

orix_error ImmediateRenderer::beginPrimitives(orix_primitive_topology type)
{
    if (!isRendering())
        return ORIX_INVALID_OPERATION;
    // Remembered so that endPrimitives can work out the batch's size as a difference; addVertex
    // keeps no count of its own.
    primitiveFirstVertex = vertices.size();
    // The error is kept as well as returned. A caller may ignore it and go on adding vertices, and
    // endPrimitives must then still refuse the draw.
    refusedBatch = updateStateBindings();
    if (refusedBatch != ORIX_OK)
        return refusedBatch;
    // Set before currentState is copied into the command below. endPrimitives reads it again to
    // choose between a plain draw and generated indices.
    currentState.primitiveType = type;
    // The batch is drawn with the state of this moment.
    commands.emplace_back([this, state = currentState]() -> orix_error {
        const orix_error applied = applyRenderingState(state);
        // Written on success too, so a batch that failed does not block the draws of the batches
        // after it.
        lastApplyFailed = applied != ORIX_OK;
        return applied;
    });
    return ORIX_OK;
}

orix_error ImmediateRenderer::endPrimitives()
{
    if (!isRendering())
        return ORIX_INVALID_OPERATION;
    // With 10 vertices stored at the begin and 16 now, the batch has 6 vertices and starts at
    // vertex 10.
    const uint64_t count = vertices.size() - primitiveFirstVertex;
    const auto first = static_cast<uint32_t>(primitiveFirstVertex);
    // The next batch starts after this one, also when it is not begun.
    primitiveFirstVertex = vertices.size();
    // A batch whose state has no blocks is not drawn.
    if (const orix_error refused = std::exchange(refusedBatch, ORIX_OK))
        return refused;
    // An empty batch records no draw, though the state command from beginPrimitives stays in the
    // list.
    if (count == 0)
        return ORIX_OK;
    const orix_primitive_topology type = currentState.primitiveType;

    // This depends on the order of the enumerators: those below the fan go to the tracker as they
    // are, the fan and those after it are emulated. applyRenderingState draws the same line when
    // it picks the topology, so the two tests must change together.
    if (type < ORIX_PRIMITIVE_TOPOLOGY_TRIANGLE_FAN) {
        recordPrimitiveDraw([count, first](orix::state_tracker& tracker) {
            return tracker.drawArrays(static_cast<uint32_t>(count), 1, first, 0);
        });
        return ORIX_OK;
    }

    // Indices relative to the batch's first vertex, which becomes the base vertex.
    const auto firstIndex = static_cast<uint32_t>(indices.size());
    // Five vertices give the triangles 0 1 2, 0 2 3 and 0 3 4, nine indices in all. Fewer than
    // three vertices give none.
    if (isFan(type) && count > 2) {
        for (uint32_t j = 2; j < count; ++j)
            indices.insert(indices.end(), {0, j - 1, j});
    } else if (type == ORIX_PRIMITIVE_TOPOLOGY_QUADS && count > 3) {
        // A trailing partial quad is dropped.
        for (uint32_t f = 0; f + 3 < count; f += 4)
            indices.insert(indices.end(), {f, f + 1, f + 2, f + 2, f + 3, f});
    }
    // Seven vertices of quads pass the loop's test for f = 0 but not for f = 4, as 7 < 7 is false,
    // so six indices are generated. Zero means the batch was too small for a single triangle or
    // quad, and nothing is drawn.
    const auto generated = static_cast<uint32_t>(indices.size() - firstIndex);
    if (generated == 0)
        return ORIX_OK;
    // The counts are captured by value, but indexBuffer is a member read when the command runs, so
    // the draw uses the buffer the renderer holds at the replay. It is bound again because a mesh
    // may have put the caller's index buffer in its place.
    recordPrimitiveDraw([this, generated, firstIndex, first](orix::state_tracker& tracker) {
        if (indexBuffer)
            tracker.useIndexBuffer(indexBuffer);
        // The base vertex is added to each index: in a batch that starts at vertex 10, index 2
        // fetches vertex 12.
        return tracker.drawElements(generated, 1, firstIndex, static_cast<int32_t>(first), 0);
    });
    return ORIX_OK;
}

orix_error ImmediateRenderer::setColor(float red, float green, float blue, float alpha)
{
    if (!isRendering())
        return ORIX_INVALID_OPERATION;
    // The colour stays in currentVertex until it is set again, beyond the end of the batch. Meshes
    // begun later also take it as their starting colour.
    currentVertex.color = {red, green, blue, alpha};
    return ORIX_OK;
}

orix_error ImmediateRenderer::setTexcoord(float x, float y)
{
    if (!isRendering())
        return ORIX_INVALID_OPERATION;
    currentVertex.texcoord = {x, y};
    return ORIX_OK;
}

orix_error ImmediateRenderer::setNormal(float x, float y, float z)
{
    if (!isRendering())
        return ORIX_INVALID_OPERATION;
    // As with colour and texture coordinates, this affects the vertices added afterwards and not
    // those already stored.
    currentVertex.normal = {x, y, z};
    return ORIX_OK;
}

orix_error ImmediateRenderer::addVertex(float x, float y, float z)
{
    if (!isRendering())
        return ORIX_INVALID_OPERATION;
    currentVertex.position = {x, y, z};
    // A copy of the whole current vertex is stored, so attributes must be set before the vertex
    // they belong to. One setColor followed by two addVertex calls colours both vertices.
    vertices.push_back(currentVertex);
    return ORIX_OK;
}

orix_error ImmediateRenderer::beginMeshWithVertices(
    uint32_t vertexCount, uint32_t stride, uint32_t componentCount, const float* positions)
{
    // Meshes do not nest: a second begin is refused until endMesh, since the mesh fields describe
    // one mesh at a time.
    if (!isRendering() || inMesh)
        return ORIX_INVALID_OPERATION;
    // A null array is accepted for a mesh of no vertices, because the loop below then reads
    // nothing.
    if (vertexCount != 0 && positions == nullptr)
        return ORIX_NULL_POINTER;
    inMesh = true;
    meshUsesVertexBinding = false;
    meshHasIndexBuffer = false;
    // The attribute setters write to the vertices from here on, and the draws add this number to
    // the caller's vertex numbers.
    meshFirstVertex = vertices.size();
    meshVertexCount = vertexCount;
    for (uint32_t i = 0; i < vertexCount; ++i) {
        // Starting from the current vertex gives the mesh the current colour, normal and texture
        // coordinates wherever no array is supplied for them later.
        ImmediateVertex vertex = currentVertex;
        // Cleared first so that components not given are 0: a two-component position gets z = 0
        // and not the z of the last addVertex.
        vertex.position = {0, 0, 0};
        readElement(vertex.position, positions, stride, i, componentCount);
        vertices.push_back(vertex);
    }
    // Recorded once per mesh; the draws that follow depend on the binding it leaves on the
    // tracker.
    commands.emplace_back([this]() -> orix_error {
        useImmediateVertexBinding();
        // The renderer's own indices are bound from the start for drawElementsWithIndices.
        // useIndexBufferAt may replace them later in the mesh.
        if (indexBuffer)
            currentStateTracker->useIndexBuffer(indexBuffer);
        return ORIX_OK;
    });
    return ORIX_OK;
}

orix_error ImmediateRenderer::beginMeshWithVertexBinding(
    const orix::ref<orix::vertex_layout>& layout, const orix::ref<orix::vertex_binding>& binding)
{
    if (!isRendering() || inMesh)
        return ORIX_INVALID_OPERATION;
    inMesh = true;
    meshUsesVertexBinding = true;
    meshHasIndexBuffer = false;
    // The vertices are the caller's, so there is no offset to add: vertex numbers reach the
    // tracker unchanged. The attribute setters are refused for such a mesh.
    meshFirstVertex = 0;
    meshVertexCount = 0;
    // The command holds its own copies of both refs, as the caller's variables may be gone by the
    // time it runs.
    commands.emplace_back([this, layout, binding]() -> orix_error {
        currentStateTracker->setVertexLayout(layout);
        currentStateTracker->useVertexBinding(binding);
        // The renderer's own indices serve drawElementsWithIndices.
        if (indexBuffer)
            currentStateTracker->useIndexBuffer(indexBuffer);
        return ORIX_OK;
    });
    return ORIX_OK;
}

orix_error ImmediateRenderer::useIndexBuffer(const orix::ref<orix::buffer>& buffer)
{
    if (!buffer)
        return ORIX_NULL_POINTER;
    // The buffer's stride is passed on as the index size. A buffer whose stride is something else
    // has to go through useIndexBufferAt with an explicit size.
    orix_buffer_description description{};
    buffer->getDescription(&description);
    return useIndexBufferAt(buffer, 0, description.stride);
}

orix_error ImmediateRenderer::useIndexBufferAt(
    const orix::ref<orix::buffer>& buffer, uint32_t offset, uint32_t indexSize)
{
    if (!buffer)
        return ORIX_NULL_POINTER;
    if (!isRendering() || !inMesh)
        return ORIX_INVALID_OPERATION;
    // From here until endMesh, drawElements is accepted and drawElementsWithIndices refused,
    // because the command below takes the renderer's own indices off the tracker. Draws recorded
    // earlier in the mesh replay before that command and are not affected.
    meshHasIndexBuffer = true;
    commands.emplace_back(
        [this, buffer, offset, indexSize] { return currentStateTracker->useIndexBufferAt(buffer, offset, indexSize); });
    return ORIX_OK;
}

template <class SetComponents>
orix_error ImmediateRenderer::setMeshAttribute(const float* values, SetComponents setComponents)
{
    // A mesh drawn from the caller's binding has no entries in vertices that could be filled in.
    if (!isRendering() || !inMesh || meshUsesVertexBinding)
        return ORIX_INVALID_OPERATION;
    if (meshVertexCount != 0 && values == nullptr)
        return ORIX_NULL_POINTER;
    // The stored vertices are rewritten in place, and a draw records vertex numbers, not values.
    // Attributes set after a draw of the same mesh therefore also change the vertices that draw
    // refers to.
    for (uint64_t i = 0; i < meshVertexCount; ++i)
        setComponents(vertices[meshFirstVertex + i], i);
    return ORIX_OK;
}

orix_error ImmediateRenderer::setCurrentMeshColors(uint32_t stride, uint32_t componentCount, const float* values)
{
    return setMeshAttribute(values, [&](ImmediateVertex& vertex, uint64_t i) {
        // Colours given without alpha are opaque.
        vertex.color = {0, 0, 0, 1};
        readElement(vertex.color, values, stride, i, componentCount);
    });
}

orix_error ImmediateRenderer::setCurrentMeshNormals(uint32_t stride, uint32_t componentCount, const float* values)
{
    return setMeshAttribute(values, [&](ImmediateVertex& vertex, uint64_t i) {
        // Cleared before the read so that a short component count leaves zeros and not the current
        // normal copied in at the begin.
        vertex.normal = {0, 0, 0};
        readElement(vertex.normal, values, stride, i, componentCount);
    });
}

orix_error ImmediateRenderer::setCurrentMeshTexCoords(uint32_t stride, uint32_t componentCount, const float* values)
{
    return setMeshAttribute(values, [&](ImmediateVertex& vertex, uint64_t i) {
        vertex.texcoord = {0, 0};
        readElement(vertex.texcoord, values, stride, i, componentCount);
    });
}

orix_error ImmediateRenderer::setPrimitiveType(orix_primitive_topology type)
{
    // beginPrimitives overwrites this same field, so a type meant for a mesh has to be set after
    // the last batch begun before it. drawElementsWithIndices takes its type as an argument and
    // does not read this one.
    currentState.primitiveType = type;
    return ORIX_OK;
}

orix_error ImmediateRenderer::drawArrays(
    uint32_t vertexCount, uint32_t instanceCount, uint32_t firstVertex, uint32_t baseInstance)
{
    if (!isRendering() || !inMesh)
        return ORIX_INVALID_OPERATION;
    // This must come before currentState is copied below; otherwise the draw would carry the
    // bindings of older values.
    if (const orix_error updated = updateStateBindings())
        return updated;
    // Vertex numbers count from the mesh's first vertex in the frame's vertex data.
    const auto first = static_cast<uint32_t>(meshFirstVertex + firstVertex);
    return recordMeshDraw(currentState, [=](orix::state_tracker& tracker) {
        return tracker.drawArrays(vertexCount, instanceCount, first, baseInstance);
    });
}

orix_error ImmediateRenderer::drawElements(
    uint32_t indexCount, uint32_t instanceCount, uint32_t firstIndex, int32_t baseVertex, uint32_t baseInstance)
{
    if (!isRendering() || !inMesh || !meshHasIndexBuffer)
        return ORIX_INVALID_OPERATION;
    if (const orix_error updated = updateStateBindings())
        return updated;
    // Added as signed 64-bit numbers so that a negative base works: a mesh starting at vertex 100
    // with a baseVertex of -4 gives 96.
    const auto base = static_cast<int32_t>(static_cast<int64_t>(meshFirstVertex) + baseVertex);
    return recordMeshDraw(currentState, [=](orix::state_tracker& tracker) {
        return tracker.drawElements(indexCount, instanceCount, firstIndex, base, baseInstance);
    });
}

orix_error ImmediateRenderer::drawElementsWithIndices(orix_primitive_topology type, const uint32_t* clientIndices,
    uint32_t indexCount, uint32_t instanceCount, uint32_t firstIndex, int32_t baseVertex, uint32_t baseInstance)
{
    // The opposite condition to drawElements: once the mesh has its own index buffer, the
    // renderer's indices are no longer the ones bound.
    if (!isRendering() || !inMesh || meshHasIndexBuffer)
        return ORIX_INVALID_OPERATION;
    if (indexCount != 0 && clientIndices == nullptr)
        return ORIX_NULL_POINTER;
    if (const orix_error updated = updateStateBindings())
        return updated;
    // Taken before anything is appended, so it is the place where this draw's indices begin.
    const auto position = static_cast<uint32_t>(indices.size());
    const auto base = static_cast<int32_t>(static_cast<int64_t>(meshFirstVertex) + baseVertex);
    // firstIndex is used up here: the skipped indices are not copied, and the recorded draw starts
    // at position instead.
    const uint32_t* used = clientIndices + firstIndex;

    // The topology is changed in a copy, so the type of this call does not replace the one from
    // setPrimitiveType.
    ImmediateRenderingState state = currentState;
    uint32_t drawnCount = 0;
    if (type <= ORIX_PRIMITIVE_TOPOLOGY_PATCHES) {
        indices.insert(indices.end(), used, used + indexCount);
        state.primitiveType = type;
        drawnCount = indexCount;
    } else if (isFan(type) && indexCount > 2) {
        // The caller's indices 7 8 9 10 become 7 8 9 and 7 9 10, which agrees with the count 3 *
        // (4 - 2) = 6.
        for (uint32_t j = 2; j < indexCount; ++j)
            indices.insert(indices.end(), {used[0], used[j - 1], used[j]});
        state.primitiveType = ORIX_PRIMITIVE_TOPOLOGY_TRIANGLES;
        drawnCount = 3 * (indexCount - 2);
    } else if (type == ORIX_PRIMITIVE_TOPOLOGY_QUADS && indexCount > 3) {
        // Nine indices pass the test for q = 0 and q = 4 but not for q = 8, so two quads are
        // written and the ninth index is dropped. The count below agrees: 6 * (9 / 4) = 12.
        for (uint32_t q = 0; q + 3 < indexCount; q += 4) {
            const uint32_t* quad = used + q;
            indices.insert(indices.end(), {quad[0], quad[1], quad[2], quad[2], quad[3], quad[0]});
        }
        state.primitiveType = ORIX_PRIMITIVE_TOPOLOGY_TRIANGLES;
        drawnCount = 6 * (indexCount / 4);
    }
    // Reached for an empty draw or one with too few indices for its topology; nothing was appended
    // to indices in those cases.
    if (drawnCount == 0)
        return ORIX_OK;
    return recordMeshDraw(std::move(state), [=](orix::state_tracker& tracker) {
        return tracker.drawElements(drawnCount, instanceCount, position, base, baseInstance);
    });
}

orix_error ImmediateRenderer::endMesh()
{
    if (!isRendering() || !inMesh)
        return ORIX_INVALID_OPERATION;
    // The mesh's vertices and indices stay where they are, since the recorded draws refer to them
    // by position.
    inMesh = false;
    meshUsesVertexBinding = false;
    meshHasIndexBuffer = false;
    return ORIX_OK;
}

} // namespace OrixCommon
