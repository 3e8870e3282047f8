/*
 * Records copies into one command list, runs them on the given queue and blocks until the GPU has
 * executed them, optionally through a CPU-visible staging buffer kept between transfers. A
 * transfer calls resetList, records into the list and then calls submitAndWait. With staging,
 * ensureStaging comes first, and a readback maps after the wait and unmaps once the bytes are
 * read. The methods share one allocator and one list and take no lock themselves, so the caller
 * holds the mutex from start to end.
 */
#include "Direct3D12/TransferContext.hpp"

#include <algorithm>

namespace OrixD3D12 {

bool TransferContext::initialize(ID3D12Device* device, ID3D12CommandQueue* transferQueue)
{
    queue = transferQueue;
    if (FAILED(device->CreateCommandAllocator(D3D12_COMMAND_LIST_TYPE_DIRECT, IID_PPV_ARGS(commandAllocator.put()))))
        return false;
    if (FAILED(device->CreateCommandList(
            0, D3D12_COMMAND_LIST_TYPE_DIRECT, commandAllocator.get(), nullptr, IID_PPV_ARGS(commandList.put()))))
        return false;
    // A new command list is created open, but Reset accepts only a closed one, so the first
    // resetList would fail without this.
    if (FAILED(commandList->Close()))
        return false;
    if (FAILED(device->CreateFence(0, D3D12_FENCE_FLAG_NONE, IID_PPV_ARGS(fence.put()))))
        return false;
    // The fence starts at 0, so the first signalled value must be higher or the first wait would
    // return at once.
    fenceValue = 1;
    return event.create();
}

bool TransferContext::resetList()
{
    // The allocator may be reset only when the GPU has finished with its commands, which the wait
    // in submitAndWait ensures.
    return SUCCEEDED(commandAllocator->Reset()) && SUCCEEDED(commandList->Reset(commandAllocator.get(), nullptr));
}

bool TransferContext::submitAndWait()
{
    if (FAILED(commandList->Close()))
        return false;
    ID3D12CommandList* lists[] = {commandList.get()};
    queue->ExecuteCommandLists(1, lists);
    const UINT64 value = fenceValue++;
    if (FAILED(queue->Signal(fence.get(), value)))
        return false;
    return event.waitFor(fence.get(), value);
}

UINT64 nextPowerOfTwo(UINT64 value)
{
    // Decrementing first keeps exact powers: 16 becomes 15 and returns 16, while 17 returns 32.
    // Zero and values above 2^63 wrap to 0.
    --value;
    for (unsigned shift = 1; shift < 64; shift *= 2)
        value |= value >> shift;
    return value + 1;
}

bool StagingTransferContext::ensureStaging(D3D12MA::Allocator* allocator, UINT64 size)
{
    if (stagingCapacity < size || !stagingBuffer) {
        const UINT64 capacity = std::max(nextPowerOfTwo(size), minimumCapacity);
        // True when the rounding wrapped to 0 and only the minimum was left.
        if (capacity < size)
            return false;
        // The old buffer goes first, so that growing never needs both at once.
        unmapReadback();
        mappedPointer = nullptr;
        stagingBuffer.reset();
        stagingAllocation.reset();
        // With the capacity at 0 and no buffer, a call that fails below leaves the next call to
        // start afresh.
        stagingCapacity = 0;

        const bool upload = direction == Direction::upload;
        const D3D12_RESOURCE_DESC description{D3D12_RESOURCE_DIMENSION_BUFFER, 0, capacity, 1, 1, 1,
            DXGI_FORMAT_UNKNOWN, {1, 0}, D3D12_TEXTURE_LAYOUT_ROW_MAJOR, D3D12_RESOURCE_FLAG_NONE};
        const D3D12MA::ALLOCATION_DESC allocation{D3D12MA::ALLOCATION_FLAG_NONE,
            upload ? D3D12_HEAP_TYPE_UPLOAD : D3D12_HEAP_TYPE_READBACK, D3D12_HEAP_FLAG_NONE};
        ComPointer<ID3D12Resource> buffer;
        // Direct3D 12 requires these initial states for upload and readback heaps.
        if (FAILED(allocator->CreateResource(&allocation, &description,
                upload ? D3D12_RESOURCE_STATE_GENERIC_READ : D3D12_RESOURCE_STATE_COPY_DEST, nullptr,
                stagingAllocation.put(), IID_PPV_ARGS(buffer.put()))))
            return false;
        if (upload) {
            void* mapped = nullptr;
            if (FAILED(buffer->Map(0, nullptr, &mapped)) || mapped == nullptr) {
                stagingAllocation.reset();
                return false;
            }
            mappedPointer = static_cast<std::byte*>(mapped);
        }
        stagingBuffer = std::move(buffer);
        stagingCapacity = capacity;
    }
    transferSize = size;
    return true;
}

bool StagingTransferContext::mapReadback()
{
    if (mappedPointer != nullptr)
        return true;
    // The CPU reads only this transfer's bytes, not the whole capacity.
    const D3D12_RANGE range{0, static_cast<SIZE_T>(transferSize)};
    void* mapped = nullptr;
    if (FAILED(stagingBuffer->Map(0, &range, &mapped)) || mapped == nullptr)
        return false;
    mappedPointer = static_cast<std::byte*>(mapped);
    return true;
}

void StagingTransferContext::unmapReadback()
{
    if (direction != Direction::readback || mappedPointer == nullptr)
        return;
    stagingBuffer->Unmap(0, nullptr);
    mappedPointer = nullptr;
}

} // namespace OrixD3D12
