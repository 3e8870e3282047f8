// The GPU memory allocator kit: resources placed in large shared heaps instead of one heap each.
#pragma once

#include "D3D12OnVulkan/Direct3D12.hpp"

namespace D3D12MA {

enum ALLOCATOR_FLAGS : unsigned {
    ALLOCATOR_FLAG_NONE = 0,
};

struct ALLOCATION_CALLBACKS;

struct ALLOCATOR_DESC {
    ALLOCATOR_FLAGS Flags;
    ID3D12Device* pDevice;
    // 0 selects the default of 64 MiB.
    UINT64 PreferredBlockSize;
    const ALLOCATION_CALLBACKS* pAllocationCallbacks;
    IUnknown* pAdapter;
};

enum ALLOCATION_FLAGS : unsigned {
    ALLOCATION_FLAG_NONE = 0,
    ALLOCATION_FLAG_COMMITTED = 0x1,
};

struct ALLOCATION_DESC {
    ALLOCATION_FLAGS Flags;
    D3D12_HEAP_TYPE HeapType;
    D3D12_HEAP_FLAGS ExtraHeapFlags;
};

// One resource's memory: a range of a shared block, or a committed resource of its own.
struct Allocation : IUnknown {
    D3D12ON_VULKAN_INTERFACE(D3D12MA::Allocation, IUnknown)
    virtual ID3D12Resource* GetResource() = 0;
    // Null for committed resources.
    virtual ID3D12Heap* GetHeap() = 0;
    virtual UINT64 GetOffset() = 0;
    virtual UINT64 GetSize() = 0;
};

struct Allocator : IUnknown {
    D3D12ON_VULKAN_INTERFACE(D3D12MA::Allocator, IUnknown)
    virtual HRESULT CreateResource(const ALLOCATION_DESC* allocationDesc, const D3D12_RESOURCE_DESC* resourceDesc,
        D3D12_RESOURCE_STATES initialState, const D3D12_CLEAR_VALUE* optimizedClearValue, Allocation** allocation,
        REFIID riid, void** resource) = 0;
    virtual UINT64 GetBlockSize() = 0;
};

HRESULT CreateAllocator(const ALLOCATOR_DESC* desc, Allocator** allocator);

} // namespace D3D12MA
