// From the interface's heap types and usages to Direct3D 12 heap types and resource states, and
// the one transition barrier every part of the backend records between two usages.
#pragma once

#include "orix/orix.h"

#include "D3D12OnVulkan/Direct3D12.hpp"

namespace OrixD3D12 {

// 0 device-local, 2 readback, 4 custom; 1 and 3 (and anything else) upload.
D3D12_HEAP_TYPE heapTypeOf(orix_heap_type heapType);

// The state a buffer of that heap is kept in for the usage bits (an OR over the bits).
D3D12_RESOURCE_STATES bufferState(orix_heap_type heapType, orix_buffer_usage_mask usage);
// The state a texture of that heap is kept in for one usage value.
D3D12_RESOURCE_STATES textureState(orix_heap_type heapType, orix_texture_usage_mask usage);

// One transition barrier from one state to the other; nothing when they are the same.
void recordTransition(ID3D12GraphicsCommandList* list, ID3D12Resource* resource, D3D12_RESOURCE_STATES before,
    D3D12_RESOURCE_STATES after, UINT subresource = D3D12_RESOURCE_BARRIER_ALL_SUBRESOURCES);

void transitionBuffer(ID3D12GraphicsCommandList* list, ID3D12Resource* resource, orix_heap_type heapType,
    orix_buffer_usage_mask fromUsage, orix_buffer_usage_mask toUsage);
void transitionTexture(ID3D12GraphicsCommandList* list, ID3D12Resource* resource, orix_heap_type heapType,
    orix_texture_usage_mask fromUsage, orix_texture_usage_mask toUsage,
    UINT subresource = D3D12_RESOURCE_BARRIER_ALL_SUBRESOURCES);

} // namespace OrixD3D12
