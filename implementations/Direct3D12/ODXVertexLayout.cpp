/*
 * Collects vertex attributes as Direct3D 12 input elements and pairs them with the buffers that
 * feed them. A layout gathers elements and strides; a binding created from it takes its slot count
 * from the layout, then builds one buffer view per slot with the layout's stride. The layout
 * therefore has to be filled before a binding is created, because the slots are not resized later.
 */
#include "Direct3D12/ODXVertexLayout.hpp"

#include "CInterface/Handles.hpp"
#include "CInterface/MakeObject.hpp"
#include "Direct3D12/ODXBuffer.hpp"

namespace OrixD3D12 {

orix::ref<orix::vertex_layout> ODXVertexLayout::create(const orix::ref<orix::device>& device)
{
    orix::ref<orix::vertex_layout> created = orix::makeObject<ODXVertexLayout>();
    created.as<ODXVertexLayout>()->device = device;
    return created;
}

orix_error ODXVertexLayout::addVertexAttributeBindings(uint32_t bufferCount, const uint32_t* bufferStrides,
    uint32_t attributeCount, const orix_vertex_attrib_description* attributes)
{
    if ((bufferStrides == nullptr && bufferCount > 0) || (attributes == nullptr && attributeCount > 0))
        return ORIX_NULL_POINTER;
    // Count and strides are replaced on each call, whereas the input elements below are appended
    // to those of earlier calls.
    vertexBufferCount = bufferCount;
    // The strides of this call replace earlier ones: a binding reads stride i for buffer i.
    strides.assign(bufferStrides, bufferStrides + bufferCount);
    for (uint32_t i = 0; i < attributeCount; ++i) {
        const orix_vertex_attrib_description& attribute = attributes[i];
        // Divisor 0 means per-vertex data, for which Direct3D 12 requires a step rate of 0;
        // divisor 2 becomes per-instance data that advances every 2 instances.
        const bool perInstance = attribute.divisor != 0;
        // The element stores only a pointer to the semantic name, which stays valid because a
        // string literal lives as long as the program.
        inputElements.push_back({"TEXCOORD", attribute.binding, static_cast<DXGI_FORMAT>(attribute.format),
            attribute.buffer, attribute.offset,
            perInstance ? D3D12_INPUT_CLASSIFICATION_PER_INSTANCE_DATA : D3D12_INPUT_CLASSIFICATION_PER_VERTEX_DATA,
            perInstance ? attribute.divisor : 0});
    }
    return ORIX_OK;
}

orix::ref<orix::vertex_binding> ODXVertexBinding::create(
    const orix::ref<orix::device>& device, const orix::ref<orix::vertex_layout>& layout)
{
    orix::ref<orix::vertex_binding> created = orix::makeObject<ODXVertexBinding>();
    auto* binding = created.as<ODXVertexBinding>();
    binding->device = device;
    binding->layout = layout;
    const uint32_t slots = layout.as<ODXVertexLayout>()->bufferCount();
    binding->bufferViews.resize(slots);
    binding->buffers.resize(slots);
    return created;
}

orix_error ODXVertexBinding::bindVertexBuffers(uint32_t count, const orix_buffer* vertexBuffers)
{
    return bindVertexBuffersWithOffsets(count, vertexBuffers, nullptr);
}

orix_error ODXVertexBinding::bindVertexBuffersWithOffsets(
    uint32_t count, const orix_buffer* vertexBuffers, const uint32_t* offsets)
{
    if (vertexBuffers == nullptr)
        return ORIX_NULL_POINTER;
    // All slots are bound at once: a layout with 3 buffers accepts exactly 3 handles here.
    if (count != bufferViews.size())
        return ORIX_ERROR;
    auto* vertexLayout = layout.as<ODXVertexLayout>();
    for (uint32_t i = 0; i < count; ++i) {
        if (vertexBuffers[i] == nullptr)
            return ORIX_NULL_POINTER;
        const orix::borrowed_ref<orix::buffer> buffer(vertexBuffers[i]);
        D3D12_VERTEX_BUFFER_VIEW view{};
        const orix::ref<orix::buffer>& bound = buffer;
        if (const orix_error result = bound.as<ODXBuffer>()->vertexBufferView(
                offsets != nullptr ? offsets[i] : 0, vertexLayout->stride(i), view);
            result != ORIX_OK)
            return result;
        // Reached only once the view is built, so a failing slot keeps its former buffer and view,
        // while the slots before it already have their new ones.
        buffers[i] = bound;
        bufferViews[i] = view;
    }
    return ORIX_OK;
}

} // namespace OrixD3D12
