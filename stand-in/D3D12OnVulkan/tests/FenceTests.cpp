// Fences: values signalled twice or lowered, client waits through events, queue waits, and
// several threads submitting on one queue at once.
#include "GpuDevice.hpp"

#include <thread>

namespace {

class FenceTest : public GpuDeviceTest {
protected:
    void SetUp() override
    {
        GpuDeviceTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_EQ(device->CreateFence(0, D3D12_FENCE_FLAG_NONE, IID_PPV_ARGS(fence.put())), S_OK);
        event = CreateEventExA(nullptr, nullptr, 0, EVENT_ALL_ACCESS);
    }
    void TearDown() override
    {
        CloseHandle(event);
        GpuDeviceTest::TearDown();
    }

    // A list that copies one upload buffer into a readback buffer.
    ComPointer<ID3D12GraphicsCommandList> copyList(
        ID3D12CommandAllocator* allocator, ID3D12Resource* to, ID3D12Resource* from, UINT64 size)
    {
        ComPointer<ID3D12GraphicsCommandList> list = createList(allocator);
        list->CopyBufferRegion(to, 0, from, 0, size);
        EXPECT_EQ(list->Close(), S_OK);
        return list;
    }

    ComPointer<ID3D12Fence> fence;
    HANDLE event = nullptr;
};

TEST_F(FenceTest, ValueSignalledTwiceIsWaitedOnAndBothCopiesLand)
{
    constexpr UINT64 size = 65536;
    ComPointer<ID3D12CommandAllocator> allocator = createAllocator();
    ComPointer<ID3D12Resource> uploads[2] = {
        createBuffer(D3D12_HEAP_TYPE_UPLOAD, size), createBuffer(D3D12_HEAP_TYPE_UPLOAD, size)};
    ComPointer<ID3D12Resource> readbacks[2] = {
        createBuffer(D3D12_HEAP_TYPE_READBACK, size), createBuffer(D3D12_HEAP_TYPE_READBACK, size)};
    for (int i = 0; i < 2; ++i)
        write(uploads[i].get(), pattern(size, 20 + i));

    // Submit, signal 1; signal 1 again; wait for 1 (the road of a synchronous transfer), twice over.
    for (int i = 0; i < 2; ++i) {
        ComPointer<ID3D12GraphicsCommandList> list =
            copyList(allocator.get(), readbacks[i].get(), uploads[i].get(), size);
        ID3D12CommandList* lists[] = {list.get()};
        queue->ExecuteCommandLists(1, lists);
        UINT64 value = i + 1;
        ASSERT_EQ(queue->Signal(fence.get(), value), S_OK);
        ASSERT_EQ(queue->Signal(fence.get(), value), S_OK);
        ASSERT_EQ(fence->SetEventOnCompletion(value, event), S_OK);
        ASSERT_EQ(WaitForSingleObject(event, INFINITE), WAIT_OBJECT_0);
        EXPECT_EQ(fence->GetCompletedValue(), value);
        EXPECT_EQ(read(readbacks[i].get(), 0, size), pattern(size, 20 + i));
    }
}

TEST_F(FenceTest, CpuSignalsSetTheValueEvenDownwards)
{
    EXPECT_EQ(fence->GetCompletedValue(), 0u);
    ASSERT_EQ(fence->Signal(5), S_OK);
    EXPECT_EQ(fence->GetCompletedValue(), 5u);
    ASSERT_EQ(fence->Signal(3), S_OK);
    EXPECT_EQ(fence->GetCompletedValue(), 3u);
    // A queue signal of a lower value lowers it too, once the queue gets there.
    ASSERT_EQ(queue->Signal(fence.get(), 1), S_OK);
    ASSERT_EQ(fence->SetEventOnCompletion(0, nullptr), S_OK);
    waitIdle();
    EXPECT_EQ(fence->GetCompletedValue(), 1u);
}

TEST_F(FenceTest, EventsReportReachedPendingAndClosedStates)
{
    // Reached already: the event is set at once and resets itself after one wait.
    ASSERT_EQ(fence->SetEventOnCompletion(0, event), S_OK);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    // Not reached and nothing will reach it: a bounded wait times out.
    ASSERT_EQ(fence->SetEventOnCompletion(7, event), S_OK);
    EXPECT_EQ(WaitForSingleObject(event, 20), WAIT_TIMEOUT);
    // A CPU signal from another thread releases a wait without time-out.
    std::thread signaller([this] { fence->Signal(7); });
    EXPECT_EQ(WaitForSingleObject(event, INFINITE), WAIT_OBJECT_0);
    signaller.join();
    // An event armed by two fences is set by whichever gets there; SetEvent ends a wait as well.
    ComPointer<ID3D12Fence> second;
    ASSERT_EQ(device->CreateFence(0, D3D12_FENCE_FLAG_NONE, IID_PPV_ARGS(second.put())), S_OK);
    ASSERT_EQ(fence->SetEventOnCompletion(100, event), S_OK);
    ASSERT_EQ(second->SetEventOnCompletion(1, event), S_OK);
    std::thread secondSignaller([&] { second->Signal(1); });
    EXPECT_EQ(WaitForSingleObject(event, INFINITE), WAIT_OBJECT_0);
    secondSignaller.join();
    ASSERT_EQ(fence->SetEventOnCompletion(200, event), S_OK);
    std::thread setter([this] { SetEvent(event); });
    EXPECT_EQ(WaitForSingleObject(event, INFINITE), WAIT_OBJECT_0);
    setter.join();
    // Handles that name no event fail instead of crashing.
    HANDLE stale = CreateEventExA(nullptr, nullptr, 0, EVENT_ALL_ACCESS);
    ASSERT_EQ(CloseHandle(stale), TRUE);
    EXPECT_EQ(CloseHandle(stale), FALSE);
    EXPECT_EQ(WaitForSingleObject(stale, 0), WAIT_FAILED);
    EXPECT_EQ(fence->SetEventOnCompletion(8, stale), E_INVALIDARG);
}

TEST_F(FenceTest, QueueWaitsForAnotherQueuesSignal)
{
    // Queue B copies what queue A wrote, ordered only by B's wait on A's fence signal.
    constexpr UINT64 size = 4096;
    D3D12_COMMAND_QUEUE_DESC desc{};
    ComPointer<ID3D12CommandQueue> other;
    ASSERT_EQ(device->CreateCommandQueue(&desc, IID_PPV_ARGS(other.put())), S_OK);
    ComPointer<ID3D12CommandAllocator> allocator = createAllocator();
    ComPointer<ID3D12Resource> upload = createBuffer(D3D12_HEAP_TYPE_UPLOAD, size);
    ComPointer<ID3D12Resource> middle = createBuffer(D3D12_HEAP_TYPE_DEFAULT, size);
    ComPointer<ID3D12Resource> readback = createBuffer(D3D12_HEAP_TYPE_READBACK, size);
    write(upload.get(), pattern(size, 30));

    ComPointer<ID3D12GraphicsCommandList> first = copyList(allocator.get(), middle.get(), upload.get(), size);
    ComPointer<ID3D12GraphicsCommandList> second = copyList(allocator.get(), readback.get(), middle.get(), size);
    ID3D12CommandList* firstLists[] = {first.get()};
    ID3D12CommandList* secondLists[] = {second.get()};
    queue->ExecuteCommandLists(1, firstLists);
    ASSERT_EQ(queue->Signal(fence.get(), 1), S_OK);
    ASSERT_EQ(other->Wait(fence.get(), 1), S_OK);
    other->ExecuteCommandLists(1, secondLists);
    ASSERT_EQ(other->Signal(fence.get(), 2), S_OK);
    ASSERT_EQ(fence->SetEventOnCompletion(2, nullptr), S_OK);
    EXPECT_EQ(read(readback.get(), 0, size), pattern(size, 30));
}

TEST_F(FenceTest, FourThreadsSubmitCopiesOnOneQueueAtOnce)
{
    constexpr int threads = 4;
    constexpr int rounds = 25;
    constexpr UINT64 size = 16384;
    std::vector<std::thread> workers;
    std::vector<int> mismatches(threads, 0);
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            ComPointer<ID3D12CommandAllocator> allocator = createAllocator();
            ComPointer<ID3D12Fence> own;
            device->CreateFence(0, D3D12_FENCE_FLAG_NONE, IID_PPV_ARGS(own.put()));
            HANDLE done = CreateEventExA(nullptr, nullptr, 0, EVENT_ALL_ACCESS);
            ComPointer<ID3D12Resource> upload = createBuffer(D3D12_HEAP_TYPE_UPLOAD, size);
            ComPointer<ID3D12Resource> readback = createBuffer(D3D12_HEAP_TYPE_READBACK, size);
            for (int round = 1; round <= rounds; ++round) {
                Bytes data = pattern(size, t * 1000 + round);
                write(upload.get(), data);
                allocator->Reset();
                ComPointer<ID3D12GraphicsCommandList> list =
                    copyList(allocator.get(), readback.get(), upload.get(), size);
                ID3D12CommandList* lists[] = {list.get()};
                queue->ExecuteCommandLists(1, lists);
                queue->Signal(own.get(), round);
                own->SetEventOnCompletion(round, done);
                WaitForSingleObject(done, INFINITE);
                if (read(readback.get(), 0, size) != data)
                    ++mismatches[t];
            }
            CloseHandle(done);
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(mismatches, std::vector<int>(threads, 0));
}

} // namespace
