/*
 * Creates descriptor heaps and turns GPU handles back into slots. create() checks the description
 * before it allocates slots, and only shader-visible heaps then reserve a range of GPU handles. A
 * heap without one keeps gpuStart_ at zero, which slotAtGpuHandle() relies on.
 */
#include "DescriptorHeap.hpp"

#include "Device.hpp"

namespace D3D12OnVulkan {
namespace {

// The platform's limits: shader-visible sampler heaps are small, the others large.
constexpr UINT maximumDescriptors = 1000000;
constexpr UINT maximumShaderVisibleSamplers = 2048;

} // namespace

// The trailing parentheses zero the slots, so each starts as DescriptorKind::Empty.
DescriptorHeap::DescriptorHeap(Device& device, const D3D12_DESCRIPTOR_HEAP_DESC& desc)
    : device_(&device), desc_(desc), slots_(new DescriptorSlot[desc.NumDescriptors]())
{
}

HRESULT DescriptorHeap::create(Device& device, const D3D12_DESCRIPTOR_HEAP_DESC& desc, ComPointer<DescriptorHeap>& heap)
{
    bool visible = desc.Flags & D3D12_DESCRIPTOR_HEAP_FLAG_SHADER_VISIBLE;
    if (desc.Type > D3D12_DESCRIPTOR_HEAP_TYPE_DSV || (desc.Flags & ~D3D12_DESCRIPTOR_HEAP_FLAG_SHADER_VISIBLE) ||
        desc.NodeMask > 1 || desc.NumDescriptors == 0 || desc.NumDescriptors > maximumDescriptors)
        return E_INVALIDARG;
    if (visible && (desc.Type == D3D12_DESCRIPTOR_HEAP_TYPE_RTV || desc.Type == D3D12_DESCRIPTOR_HEAP_TYPE_DSV))
        return E_INVALIDARG;
    if (visible && desc.Type == D3D12_DESCRIPTOR_HEAP_TYPE_SAMPLER &&
        desc.NumDescriptors > maximumShaderVisibleSamplers)
        return E_INVALIDARG;
    ComPointer<DescriptorHeap> created = ComPointer<DescriptorHeap>::adopt(new DescriptorHeap(device, desc));
    if (visible)
        created->gpuStart_ = device.reserveDescriptorHandles(UINT64(desc.NumDescriptors) * descriptorSlotSize);
    heap = std::move(created);
    return S_OK;
}

D3D12_CPU_DESCRIPTOR_HANDLE DescriptorHeap::GetCPUDescriptorHandleForHeapStart()
{
    return {reinterpret_cast<SIZE_T>(slots_.get())};
}

const DescriptorSlot* DescriptorHeap::slotAtGpuHandle(UINT64 handle, UINT& available) const
{
    // The test for zero is needed because any handle would pass the first comparison in a heap
    // without GPU handles.
    if (handle < gpuStart_ || gpuStart_ == 0)
        return nullptr;
    UINT64 offset = handle - gpuStart_;
    // With 64-byte slots, an offset of 128 names slot 2 and leaves 8 available in a heap of 10; an
    // offset of 96 falls between two slots.
    if (offset % descriptorSlotSize != 0 || offset / descriptorSlotSize >= desc_.NumDescriptors)
        return nullptr;
    UINT index = static_cast<UINT>(offset / descriptorSlotSize);
    available = desc_.NumDescriptors - index;
    return &slots_[index];
}

} // namespace D3D12OnVulkan
