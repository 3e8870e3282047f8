// Queues, fences, command allocators and the command lists they execute.
#include "OrixDeviceTest.hpp"

namespace {

using QueuesAndFences = OrixDeviceTest;

// Nothing is submitted and the fence is never signalled in this test, so each wait has a target
// that is already reached. A wait that blocked here would hang the run instead of failing an
// expectation.
TEST_F(QueuesAndFences, WaitsReturnAtOnceWhenNothingIsPending)
{
    orix_fence fence = orixCreateFence(device);
    ASSERT_NE(fence, nullptr);
    EXPECT_EQ(orixWaitOnClient(fence), ORIX_OK) << "a fence never signalled waits for 0";
    EXPECT_EQ(orixFinishQueueExecution(queue), ORIX_OK);
    EXPECT_EQ(orixWaitFence(queue, fence), ORIX_OK);
    EXPECT_EQ(orixReleaseFenceReference(fence), ORIX_OK);
}

TEST_F(QueuesAndFences, SignalsAndWaitsFollowTheLastSignal)
{
    orix_fence fence = orixCreateFence(device);
    ASSERT_NE(fence, nullptr);
    // Two signals in a row with no wait between them: the waits below, first on the queue and then
    // on the calling thread, have to be satisfied by the later one.
    EXPECT_EQ(orixSignalFence(queue, fence), ORIX_OK);
    EXPECT_EQ(orixSignalFence(queue, fence), ORIX_OK);
    EXPECT_EQ(orixWaitFence(queue, fence), ORIX_OK);
    EXPECT_EQ(orixWaitOnClient(fence), ORIX_OK);
    EXPECT_EQ(orixFinishQueueExecution(queue), ORIX_OK);
    EXPECT_EQ(orixReleaseFenceReference(fence), ORIX_OK);
}

// The queue handle is a real one in each call, so the error reported is about the missing list or
// fence.
TEST_F(QueuesAndFences, NullArgumentsAreRefused)
{
    EXPECT_EQ(orixAddCommandList(queue, nullptr), ORIX_NULL_POINTER);
    EXPECT_EQ(orixSignalFence(queue, nullptr), ORIX_NULL_POINTER);
    EXPECT_EQ(orixWaitFence(queue, nullptr), ORIX_NULL_POINTER);
}

using CommandLists = OrixDeviceTest;

TEST_F(CommandLists, AllocatorsAndListsOfEveryTypeAndNoOther)
{
    // Types 1 to 4 are the accepted range; the second loop takes the neighbours just outside it, 0
    // and 5, which must give a null allocator.
    for (orix_command_list_type type = 1; type <= 4; ++type) {
        orix_command_allocator allocator = orixCreateCommandAllocator(device, type, queue);
        ASSERT_NE(allocator, nullptr) << "type " << type;
        orix_command_list list = orixCreateCommandList(device, type, allocator, nullptr);
        ASSERT_NE(list, nullptr) << "type " << type;
        // A new list is already recording, so it is closed before the allocator that holds its
        // commands is reset.
        EXPECT_EQ(orixCloseCommandList(list), ORIX_OK);
        EXPECT_EQ(orixResetCommandAllocator(allocator), ORIX_OK);
        EXPECT_EQ(orixReleaseCommandList(list), ORIX_OK);
        EXPECT_EQ(orixReleaseCommandAllocator(allocator), ORIX_OK);
    }
    for (orix_command_list_type type : {0u, 5u}) {
        EXPECT_EQ(orixCreateCommandAllocator(device, type, queue), nullptr) << "type " << type;
    }
}

// Walks one list through its states: recording when created, closed, submitted, then recording
// again after the reset. Submission is accepted only in the closed state.
TEST_F(CommandLists, OnlyClosedListsAreExecuted)
{
    orix_command_allocator allocator = orixCreateCommandAllocator(device, ORIX_COMMAND_LIST_TYPE_DIRECT, queue);
    orix_command_list list = orixCreateCommandList(device, ORIX_COMMAND_LIST_TYPE_DIRECT, allocator, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(orixAddCommandList(queue, list), ORIX_INVALID_OPERATION) << "still recording";
    EXPECT_EQ(orixCloseCommandList(list), ORIX_OK);
    EXPECT_EQ(orixAddCommandList(queue, list), ORIX_OK);
    // The queue has to be drained before the allocator is reset, because the reset reclaims the
    // memory of commands the device could still be reading.
    EXPECT_EQ(orixFinishQueueExecution(queue), ORIX_OK);
    EXPECT_EQ(orixResetCommandAllocator(allocator), ORIX_OK);
    // A reset without an allocator is refused and leaves the list usable: the next reset, with the
    // allocator, succeeds.
    EXPECT_EQ(orixResetCommandList(list, nullptr, nullptr), ORIX_NULL_POINTER);
    EXPECT_EQ(orixResetCommandList(list, allocator, nullptr), ORIX_OK);
    EXPECT_EQ(orixAddCommandList(queue, list), ORIX_INVALID_OPERATION) << "recording again";
    EXPECT_EQ(orixCloseCommandList(list), ORIX_OK);
    EXPECT_EQ(orixReleaseCommandList(list), ORIX_OK);
    EXPECT_EQ(orixReleaseCommandAllocator(allocator), ORIX_OK);
}

TEST_F(CommandLists, CopiesBetweenBuffersWithPushedTransitions)
{
    constexpr uint32_t size = 4096;
    const Bytes data = pattern(size, 3);
    const orix_buffer_usage_mask usage =
        ORIX_BUFFER_USAGE_COPY_SOURCE | ORIX_BUFFER_USAGE_COPY_DESTINATION | ORIX_BUFFER_USAGE_VERTEX_BUFFER;
    // Both buffers have vertex buffer as their main usage, so the copy below needs them moved to
    // copy source and copy destination first.
    const orix_buffer_description description{
        size, ORIX_HEAP_TYPE_DEVICE_LOCAL, usage, ORIX_BUFFER_USAGE_VERTEX_BUFFER, ORIX_MAPPING_DYNAMIC_STORAGE, 0};
    orix_buffer source = orixCreateBuffer(device, &description, data.data());
    orix_buffer destination = orixCreateBuffer(device, &description, nullptr);
    ASSERT_NE(source, nullptr);
    ASSERT_NE(destination, nullptr);

    orix_command_allocator allocator = orixCreateCommandAllocator(device, ORIX_COMMAND_LIST_TYPE_DIRECT, queue);
    orix_command_list list = orixCreateCommandList(device, ORIX_COMMAND_LIST_TYPE_DIRECT, allocator, nullptr);
    ASSERT_NE(list, nullptr);
    // Nothing has been pushed yet, so there is no transition to take back.
    EXPECT_EQ(orixPopBufferTransitionBarrier(list), ORIX_OUT_OF_BOUNDS);
    EXPECT_EQ(orixPushBufferTransitionBarrier(list, source, ORIX_BUFFER_USAGE_COPY_SOURCE), ORIX_OK);
    EXPECT_EQ(orixPushBufferTransitionBarrier(list, destination, ORIX_BUFFER_USAGE_COPY_DESTINATION), ORIX_OK);
    // Source offset 256 plus 3840 bytes ends exactly at 4096, the last allowed end. The next call
    // would write up to 1 + 4096 = 4097, one byte past the destination, and is refused without
    // spoiling the list.
    EXPECT_EQ(orixCopyBuffer(list, source, 256, destination, 0, size - 256), ORIX_OK);
    EXPECT_EQ(orixCopyBuffer(list, source, 0, destination, 1, size), ORIX_OUT_OF_BOUNDS);
    // A second push of the same buffer, then closing unwinds both in reverse order.
    EXPECT_EQ(orixPushBufferTransitionBarrier(list, destination, ORIX_BUFFER_USAGE_COPY_SOURCE), ORIX_OK);
    // The pop takes back only the newest push. Pushing it again leaves three open entries for
    // closing to unwind, one for the source and two for the destination.
    EXPECT_EQ(orixPopBufferTransitionBarrier(list), ORIX_OK);
    EXPECT_EQ(orixPushBufferTransitionBarrier(list, destination, ORIX_BUFFER_USAGE_COPY_SOURCE), ORIX_OK);
    EXPECT_EQ(orixCloseCommandList(list), ORIX_OK);
    EXPECT_EQ(orixAddCommandList(queue, list), ORIX_OK);
    EXPECT_EQ(orixFinishQueueExecution(queue), ORIX_OK);

    // Byte 0 of the destination came from byte 256 of the pattern, so the expected data is the
    // pattern without its first 256 bytes.
    Bytes copied(size - 256);
    EXPECT_EQ(orixReadBufferData(destination, 0, size - 256, copied.data()), ORIX_OK);
    EXPECT_EQ(copied, Bytes(data.begin() + 256, data.end()));
    for (auto object : {source, destination})
        EXPECT_EQ(orixReleaseBuffer(object), ORIX_OK);
    EXPECT_EQ(orixReleaseCommandList(list), ORIX_OK);
    EXPECT_EQ(orixReleaseCommandAllocator(allocator), ORIX_OK);
}

} // namespace
