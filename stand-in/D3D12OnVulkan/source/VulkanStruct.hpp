// Vulkan records start zeroed with their structure type (and chained record) filled in.
#pragma once

#include <vulkan/vulkan.h>

namespace D3D12OnVulkan {

template <class Record>
Record vulkanStruct(VkStructureType type, const void* next = nullptr)
{
    Record record{};
    record.sType = type;
    record.pNext = const_cast<void*>(next);
    return record;
}

} // namespace D3D12OnVulkan
