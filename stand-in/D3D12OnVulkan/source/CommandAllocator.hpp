// A command allocator. Recorded commands live in their lists and Vulkan command buffers belong to
// the queues, so the allocator only keeps Reset from running while one of its lists records.
#pragma once

#include "ComObject.hpp"
#include "D3D12OnVulkan/Direct3D12.hpp"

#include <atomic>

namespace D3D12OnVulkan {

class Device;

class CommandAllocator final : public ComObject<ID3D12CommandAllocator> {
public:
    static ComPointer<CommandAllocator> create(Device& device, D3D12_COMMAND_LIST_TYPE type);

    HRESULT Reset() override { return recordingLists_.load() == 0 ? S_OK : E_FAIL; }

    D3D12_COMMAND_LIST_TYPE type() const { return type_; }
    void listOpened() { ++recordingLists_; }
    void listClosed() { --recordingLists_; }

private:
    CommandAllocator(Device& device, D3D12_COMMAND_LIST_TYPE type);

    ComPointer<ID3D12Device> device_;
    D3D12_COMMAND_LIST_TYPE type_;
    std::atomic<int> recordingLists_{0};
};

inline CommandAllocator* allocatorOf(ID3D12CommandAllocator* allocator)
{
    return static_cast<CommandAllocator*>(allocator);
}

} // namespace D3D12OnVulkan
