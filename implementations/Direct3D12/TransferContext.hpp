// A small private recorder on the default queue for synchronous copies: record, submit, wait.
// The upload and readback contexts add a staging buffer that grows and is reused.
#pragma once

#include "Direct3D12/FenceEvent.hpp"

#include "D3D12OnVulkan/MemoryAllocator.hpp"

#include <mutex>

namespace OrixD3D12 {

class TransferContext {
public:
    TransferContext() = default;
    TransferContext(const TransferContext&) = delete;
    TransferContext& operator=(const TransferContext&) = delete;

    // The device and the queue outlive the context. False when any object cannot be made.
    bool initialize(ID3D12Device* device, ID3D12CommandQueue* queue);

    // Held for a whole transfer.
    std::mutex& mutex() { return transferMutex; }
    ID3D12GraphicsCommandList* list() const { return commandList.get(); }

    // Opens the list for a new transfer.
    bool resetList();
    // Closes and submits the list and blocks until the queue has executed it.
    bool submitAndWait();

private:
    std::mutex transferMutex;
    ComPointer<ID3D12CommandQueue> queue;
    FenceEvent event;
    ComPointer<ID3D12Fence> fence;
    UINT64 fenceValue = 1;
    ComPointer<ID3D12CommandAllocator> commandAllocator;
    ComPointer<ID3D12GraphicsCommandList> commandList;
};

class StagingTransferContext : public TransferContext {
public:
    enum class Direction { upload, readback };

    explicit StagingTransferContext(Direction direction) : direction(direction) { }

    // Makes room for size bytes: a staging buffer of at least 16 MiB, grown to the next power of
    // two and never shrunk. The upload staging memory stays mapped. False when the buffer cannot
    // be made or mapped; the transfer must then fail.
    bool ensureStaging(D3D12MA::Allocator* allocator, UINT64 size);
    ID3D12Resource* staging() const { return stagingBuffer.get(); }
    UINT64 capacity() const { return stagingCapacity; }
    // The staging memory of the current transfer (readback: only while mapped).
    std::byte* transferPointer() const { return mappedPointer; }

    bool mapReadback();
    void unmapReadback();

    static constexpr UINT64 minimumCapacity = 16u << 20;

private:
    Direction direction;
    UINT64 transferSize = 0;
    UINT64 stagingCapacity = 0;
    std::byte* mappedPointer = nullptr;
    ComPointer<ID3D12Resource> stagingBuffer;
    ComPointer<D3D12MA::Allocation> stagingAllocation;
};

UINT64 nextPowerOfTwo(UINT64 value);

} // namespace OrixD3D12
