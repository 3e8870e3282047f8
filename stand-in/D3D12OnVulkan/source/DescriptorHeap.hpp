// A descriptor heap: an array of descriptor slots. CPU handles are slot addresses; shader-visible
// heaps also own a range of GPU handles, one per slot, that command lists name tables with.
#pragma once

#include "ComObject.hpp"
#include "D3D12OnVulkan/Direct3D12.hpp"
#include "DescriptorSlot.hpp"

#include <memory>

namespace D3D12OnVulkan {

class Device;

class DescriptorHeap final : public ComObject<ID3D12DescriptorHeap> {
public:
    static HRESULT create(Device& device, const D3D12_DESCRIPTOR_HEAP_DESC& desc, ComPointer<DescriptorHeap>& heap);

    D3D12_DESCRIPTOR_HEAP_DESC GetDesc() override { return desc_; }
    D3D12_CPU_DESCRIPTOR_HANDLE GetCPUDescriptorHandleForHeapStart() override;
    D3D12_GPU_DESCRIPTOR_HANDLE GetGPUDescriptorHandleForHeapStart() override { return {gpuStart_}; }

    bool shaderVisible() const { return gpuStart_ != 0; }
    // The slot a GPU handle names and how many slots follow it in the heap (itself included);
    // null when the handle lies outside the heap or between two slots.
    const DescriptorSlot* slotAtGpuHandle(UINT64 handle, UINT& available) const;

private:
    DescriptorHeap(Device& device, const D3D12_DESCRIPTOR_HEAP_DESC& desc);

    ComPointer<ID3D12Device> device_;
    D3D12_DESCRIPTOR_HEAP_DESC desc_;
    std::unique_ptr<DescriptorSlot[]> slots_;
    UINT64 gpuStart_ = 0;
};

inline DescriptorHeap* descriptorHeapOf(ID3D12DescriptorHeap* heap)
{
    return static_cast<DescriptorHeap*>(heap);
}

} // namespace D3D12OnVulkan
