/*
 * Maps heap types and usages to Direct3D 12 heap types and resource states, and records the
 * barriers between them. The transition functions turn both usages into states and hand them to
 * recordTransition, which drops the pairs that come out equal. No state is tracked here: the
 * caller must name the usage the resource is really in. The heap is looked at before the usage,
 * since upload and readback resources cannot leave their state.
 */
#include "Direct3D12/ResourceStates.hpp"

namespace OrixD3D12 {

D3D12_HEAP_TYPE heapTypeOf(orix_heap_type heapType)
{
    switch (heapType) {
    case ORIX_HEAP_TYPE_DEVICE_LOCAL: return D3D12_HEAP_TYPE_DEFAULT;
    case ORIX_HEAP_TYPE_DEVICE_TO_HOST: return D3D12_HEAP_TYPE_READBACK;
    case ORIX_HEAP_TYPE_CUSTOM: return D3D12_HEAP_TYPE_CUSTOM;
    default: return D3D12_HEAP_TYPE_UPLOAD;
    }
}

namespace {

// Resources of the CPU-visible heaps stay in the one state those heaps allow.
bool fixedHeapState(orix_heap_type heapType, D3D12_RESOURCE_STATES& state)
{
    // Going through heapTypeOf means an unknown heap type counts as upload here too. Custom heaps
    // return false, so their state follows the usage, as for device-local ones.
    switch (heapTypeOf(heapType)) {
    case D3D12_HEAP_TYPE_UPLOAD: state = D3D12_RESOURCE_STATE_GENERIC_READ; return true;
    case D3D12_HEAP_TYPE_READBACK: state = D3D12_RESOURCE_STATE_COPY_DEST; return true;
    default: return false;
    }
}

} // namespace

D3D12_RESOURCE_STATES bufferState(orix_heap_type heapType, orix_buffer_usage_mask usage)
{
    // COMMON is 0, so it is a neutral start for the OR below and also the answer when no usage bit
    // matches.
    D3D12_RESOURCE_STATES state = D3D12_RESOURCE_STATE_COMMON;
    if (fixedHeapState(heapType, state))
        return state;
    if (usage & ORIX_BUFFER_USAGE_COPY_DESTINATION)
        state |= D3D12_RESOURCE_STATE_COPY_DEST;
    if (usage & ORIX_BUFFER_USAGE_COPY_SOURCE)
        state |= D3D12_RESOURCE_STATE_COPY_SOURCE;
    if (usage & (ORIX_BUFFER_USAGE_VERTEX_BUFFER | ORIX_BUFFER_USAGE_UNIFORM_BUFFER))
        state |= D3D12_RESOURCE_STATE_VERTEX_AND_CONSTANT_BUFFER;
    // The usage does not tell which shader stage reads the buffer, so both the pixel and the
    // non-pixel state are set.
    if (usage & ORIX_BUFFER_USAGE_UNIFORM_TEXEL_BUFFER)
        state |= D3D12_RESOURCE_STATE_NON_PIXEL_SHADER_RESOURCE | D3D12_RESOURCE_STATE_PIXEL_SHADER_RESOURCE;
    if (usage & ORIX_BUFFER_USAGE_INDEX_BUFFER)
        state |= D3D12_RESOURCE_STATE_INDEX_BUFFER;
    if (usage & (ORIX_BUFFER_USAGE_DRAW_INDIRECT_BUFFER | ORIX_BUFFER_USAGE_DISPATCH_INDIRECT_BUFFER))
        state |= D3D12_RESOURCE_STATE_INDIRECT_ARGUMENT;
    if (usage & (ORIX_BUFFER_USAGE_STORAGE_BUFFER | ORIX_BUFFER_USAGE_STORAGE_TEXEL_BUFFER))
        state |= D3D12_RESOURCE_STATE_UNORDERED_ACCESS;
    return state;
}

D3D12_RESOURCE_STATES textureState(orix_heap_type heapType, orix_texture_usage_mask usage)
{
    D3D12_RESOURCE_STATES state = D3D12_RESOURCE_STATE_COMMON;
    if (fixedHeapState(heapType, state))
        return state;
    // Compares the whole mask, unlike the bit tests in bufferState: depth with stencil is the one
    // combination that has its own case, and other combinations reach the default.
    switch (usage) {
    case 0:
    case ORIX_TEXTURE_USAGE_PRESENT: return D3D12_RESOURCE_STATE_COMMON;
    case ORIX_TEXTURE_USAGE_SAMPLED:
        return D3D12_RESOURCE_STATE_NON_PIXEL_SHADER_RESOURCE | D3D12_RESOURCE_STATE_PIXEL_SHADER_RESOURCE;
    case ORIX_TEXTURE_USAGE_COLOR_ATTACHMENT: return D3D12_RESOURCE_STATE_RENDER_TARGET;
    case ORIX_TEXTURE_USAGE_DEPTH_ATTACHMENT:
    case ORIX_TEXTURE_USAGE_STENCIL_ATTACHMENT:
    case ORIX_TEXTURE_USAGE_DEPTH_ATTACHMENT | ORIX_TEXTURE_USAGE_STENCIL_ATTACHMENT:
        return D3D12_RESOURCE_STATE_DEPTH_WRITE;
    case ORIX_TEXTURE_USAGE_COPY_SOURCE: return D3D12_RESOURCE_STATE_COPY_SOURCE;
    case ORIX_TEXTURE_USAGE_COPY_DESTINATION: return D3D12_RESOURCE_STATE_COPY_DEST;
    default: return D3D12_RESOURCE_STATE_UNORDERED_ACCESS;
    }
}

void recordTransition(ID3D12GraphicsCommandList* list, ID3D12Resource* resource, D3D12_RESOURCE_STATES before,
    D3D12_RESOURCE_STATES after, UINT subresource)
{
    // Direct3D 12 rejects a transition whose two states are equal. Different usages can lead
    // there: vertex and uniform buffers share one state, and so do present and usage 0 for
    // textures.
    if (before == after)
        return;
    D3D12_RESOURCE_BARRIER barrier{};
    barrier.Type = D3D12_RESOURCE_BARRIER_TYPE_TRANSITION;
    barrier.Flags = D3D12_RESOURCE_BARRIER_FLAG_NONE;
    barrier.Transition = {resource, subresource, before, after};
    list->ResourceBarrier(1, &barrier);
}

void transitionBuffer(ID3D12GraphicsCommandList* list, ID3D12Resource* resource, orix_heap_type heapType,
    orix_buffer_usage_mask fromUsage, orix_buffer_usage_mask toUsage)
{
    if (fromUsage == toUsage)
        return;
    // On an upload or readback heap both lookups give the same fixed state, so no barrier is
    // recorded whatever the usages are.
    recordTransition(list, resource, bufferState(heapType, fromUsage), bufferState(heapType, toUsage));
}

void transitionTexture(ID3D12GraphicsCommandList* list, ID3D12Resource* resource, orix_heap_type heapType,
    orix_texture_usage_mask fromUsage, orix_texture_usage_mask toUsage, UINT subresource)
{
    if (fromUsage == toUsage)
        return;
    recordTransition(list, resource, textureState(heapType, fromUsage), textureState(heapType, toUsage), subresource);
}

} // namespace OrixD3D12
