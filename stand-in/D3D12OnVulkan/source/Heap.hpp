// A heap: one Vulkan memory allocation that resources are placed in.
#pragma once

#include "ComObject.hpp"
#include "D3D12OnVulkan/Direct3D12.hpp"

#include <vulkan/vulkan.h>

#include <cstddef>
#include <mutex>

namespace D3D12OnVulkan {

class Device;

// The Vulkan memory properties a heap type needs and the ones it prefers.
struct HeapMemoryNeeds {
    VkMemoryPropertyFlags required;
    VkMemoryPropertyFlags preferred;
};
// Empty for heap properties that name no usable heap.
bool heapMemoryNeeds(const D3D12_HEAP_PROPERTIES& properties, HeapMemoryNeeds& needs);

class Heap final : public ComObject<ID3D12Heap> {
public:
    // allowedTypes limits the memory types to those a resource can live in (all for shared heaps).
    static HRESULT create(
        Device& device, const D3D12_HEAP_DESC& desc, std::uint32_t allowedTypes, ComPointer<Heap>& heap);

    D3D12_HEAP_DESC GetDesc() override { return desc_; }

    VkDeviceMemory memory() const { return memory_; }
    std::uint32_t memoryType() const { return memoryType_; }
    bool hostVisible() const;
    // The whole heap mapped once, on first use, for as long as the heap lives; null when it cannot be.
    std::byte* mapped();

private:
    Heap(Device& device, const D3D12_HEAP_DESC& desc);
    ~Heap() override;

    ComPointer<ID3D12Device> device_;
    D3D12_HEAP_DESC desc_;
    VkDeviceMemory memory_ = VK_NULL_HANDLE;
    std::uint32_t memoryType_ = 0;
    std::mutex mapMutex_;
    std::byte* mapped_ = nullptr;
};

} // namespace D3D12OnVulkan
