// Buffers: descriptions, ranges and codes, CPU mapping, and transfers through staging memory.
#include "OrixDeviceTest.hpp"

#include <cstring>

namespace {

using Buffers = OrixDeviceTest;

// The same 100 bytes travel up and back, with rejected calls in between, so the final comparison
// also shows that no refused call changed the contents.
TEST_F(Buffers, UniformBufferKeepsItsSizeAndChecksRanges)
{
    orix_buffer buffer = createBuffer(100, ORIX_HEAP_TYPE_DEVICE_LOCAL,
        ORIX_BUFFER_USAGE_UNIFORM_BUFFER | ORIX_BUFFER_USAGE_COPY_SOURCE, ORIX_MAPPING_DYNAMIC_STORAGE);
    ASSERT_NE(buffer, nullptr);
    orix_buffer_description description{};
    EXPECT_EQ(orixGetBufferDescription(buffer, nullptr), ORIX_NULL_POINTER);
    EXPECT_EQ(orixGetBufferDescription(buffer, &description), ORIX_OK);
    // The description reports the 100 bytes asked for, not the 256 bytes the resource of a uniform
    // buffer occupies.
    EXPECT_EQ(description.size, 100u);

    const Bytes data = pattern(100, 1);
    Bytes readBack(100);
    // The three uploads pin the range rule. 0 + 100 ends exactly at the size and passes, 1 + 100 =
    // 101 fails. 0xFFFFFFFF + 2 is 1 in 32-bit arithmetic, so a check that merely added offset and
    // size would take it for a valid end.
    EXPECT_EQ(orixUploadBufferData(buffer, 0, 100, data.data()), ORIX_OK) << "exactly at the end";
    EXPECT_EQ(orixUploadBufferData(buffer, 1, 100, data.data()), ORIX_ERROR) << "one past the end";
    EXPECT_EQ(orixUploadBufferData(buffer, 0xFFFFFFFFu, 2, data.data()), ORIX_ERROR) << "wrapping around";
    EXPECT_EQ(orixUploadBufferData(buffer, 0, 100, nullptr), ORIX_NULL_POINTER);
    EXPECT_EQ(orixReadBufferData(buffer, 1, 100, readBack.data()), ORIX_ERROR);
    EXPECT_EQ(orixReadBufferData(buffer, 0, 100, nullptr), ORIX_NULL_POINTER);
    // An empty read at a valid offset succeeds and leaves the destination as it was.
    EXPECT_EQ(orixReadBufferData(buffer, 0, 0, readBack.data()), ORIX_OK);
    EXPECT_EQ(orixReadBufferData(buffer, 0, 100, readBack.data()), ORIX_OK);
    EXPECT_EQ(readBack, data);
    // Dynamic storage opens transfer calls for a device-local buffer, but it gives no CPU mapping
    // there.
    EXPECT_EQ(orixMapBuffer(buffer, ORIX_MAPPING_WRITE), nullptr) << "device-local memory is not mappable";
    EXPECT_EQ(orixFlushWholeBuffer(buffer), ORIX_UNIMPLEMENTED);
    EXPECT_EQ(orixInvalidateWholeBuffer(buffer), ORIX_UNIMPLEMENTED);
    EXPECT_EQ(orixReleaseBuffer(buffer), ORIX_OK);
}

// Neither buffer here has ORIX_MAPPING_DYNAMIC_STORAGE, and so both refuse upload and read calls.
// A mapping flag does not stand in for it: the first buffer can be written only through its mapped
// pointer.
TEST_F(Buffers, TransfersNeedDynamicStorageOrCpuAccess)
{
    const Bytes data = pattern(64, 2);
    Bytes readBack(64);
    orix_buffer writable =
        createBuffer(64, ORIX_HEAP_TYPE_HOST_TO_DEVICE, ORIX_BUFFER_USAGE_VERTEX_BUFFER, ORIX_MAPPING_WRITE);
    ASSERT_NE(writable, nullptr);
    EXPECT_EQ(orixUploadBufferData(writable, 0, 64, data.data()), ORIX_UNSUPPORTED) << "mappable, not dynamic";
    EXPECT_EQ(orixReadBufferData(writable, 0, 64, readBack.data()), ORIX_UNSUPPORTED);
    void* mapped = orixMapBuffer(writable, ORIX_MAPPING_WRITE);
    // Fatal on null, because the memcpy below writes through this pointer. The pointer ends its
    // use at the unmap.
    ASSERT_NE(mapped, nullptr);
    std::memcpy(mapped, data.data(), data.size());
    EXPECT_EQ(orixUnmapBuffer(writable), ORIX_OK);
    EXPECT_EQ(orixReleaseBuffer(writable), ORIX_OK);

    // With no mapping flags at all, both ways in are closed: the transfer calls answer
    // ORIX_UNSUPPORTED and mapping gives null.
    orix_buffer plain = createBuffer(64, ORIX_HEAP_TYPE_DEVICE_LOCAL, ORIX_BUFFER_USAGE_VERTEX_BUFFER, 0);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(orixUploadBufferData(plain, 0, 64, data.data()), ORIX_UNSUPPORTED);
    EXPECT_EQ(orixMapBuffer(plain, ORIX_MAPPING_READ), nullptr);
    EXPECT_EQ(orixReleaseBuffer(plain), ORIX_OK);
}

TEST_F(Buffers, DynamicStorageOpensTheHeapsCpuAccess)
{
    // Pairs a heap with the access flags that creation must add to dynamic storage there.
    struct Case {
        orix_heap_type heap;
        orix_mapping_flags added;
    };
    for (const Case& c : {Case{ORIX_HEAP_TYPE_HOST_TO_DEVICE, ORIX_MAPPING_WRITE},
             Case{ORIX_HEAP_TYPE_DEVICE_TO_HOST, ORIX_MAPPING_READ},
             Case{ORIX_HEAP_TYPE_HOST, ORIX_MAPPING_READ | ORIX_MAPPING_WRITE}}) {
        // The loop shares its assertions between heaps, so the trace tells which heap a failure
        // belongs to.
        SCOPED_TRACE(testing::Message() << "heap " << c.heap);
        orix_buffer buffer =
            createBuffer(300, c.heap, ORIX_BUFFER_USAGE_COPY_DESTINATION, ORIX_MAPPING_DYNAMIC_STORAGE);
        ASSERT_NE(buffer, nullptr);
        orix_buffer_description description{};
        EXPECT_EQ(orixGetBufferDescription(buffer, &description), ORIX_OK);
        // Creation asked for dynamic storage alone, yet the description shows the completed flags.
        // For ORIX_HEAP_TYPE_HOST that is dynamic storage, read and write together.
        EXPECT_EQ(description.mapping_flags, ORIX_MAPPING_DYNAMIC_STORAGE | c.added);
        // Mapping with exactly the added flags shows that they take effect and are not merely
        // reported.
        EXPECT_NE(orixMapBuffer(buffer, c.added), nullptr);
        EXPECT_EQ(orixUnmapBuffer(buffer), ORIX_OK);
        EXPECT_EQ(orixReleaseBuffer(buffer), ORIX_OK);
    }

    // Written and read in place.
    const Bytes data = pattern(300, 5);
    // No upload call is made here; the bytes read back can come only from the initial data.
    orix_buffer host = createBuffer(
        300, ORIX_HEAP_TYPE_HOST, ORIX_BUFFER_USAGE_COPY_DESTINATION, ORIX_MAPPING_DYNAMIC_STORAGE, data.data());
    ASSERT_NE(host, nullptr);
    Bytes readBack(300);
    EXPECT_EQ(orixReadBufferData(host, 0, 300, readBack.data()), ORIX_OK);
    EXPECT_EQ(readBack, data);
    EXPECT_EQ(orixReleaseBuffer(host), ORIX_OK);
}

TEST_F(Buffers, InitialDataFillsDeviceLocalBuffersWithoutKeepingDynamicStorage)
{
    const Bytes data = pattern(1000, 4);
    orix_buffer buffer =
        createBuffer(1000, ORIX_HEAP_TYPE_DEVICE_LOCAL, ORIX_BUFFER_USAGE_INDEX_BUFFER, 0, data.data());
    ASSERT_NE(buffer, nullptr);
    orix_buffer_description description{};
    EXPECT_EQ(orixGetBufferDescription(buffer, &description), ORIX_OK);
    // Filling device-local memory must not leave a transfer flag behind: the caller passed 0 and
    // must see 0.
    EXPECT_EQ(description.mapping_flags, 0u);
    EXPECT_EQ(orixReleaseBuffer(buffer), ORIX_OK);

    // The first buffer's contents cannot be checked, since reads need dynamic storage. This second
    // one asks for it, so that its initial data can be compared.
    orix_buffer readable = createBuffer(
        1000, ORIX_HEAP_TYPE_DEVICE_LOCAL, ORIX_BUFFER_USAGE_COPY_SOURCE, ORIX_MAPPING_DYNAMIC_STORAGE, data.data());
    ASSERT_NE(readable, nullptr);
    Bytes readBack(1000);
    EXPECT_EQ(orixReadBufferData(readable, 0, 1000, readBack.data()), ORIX_OK);
    EXPECT_EQ(readBack, data);
    EXPECT_EQ(orixReleaseBuffer(readable), ORIX_OK);
}

TEST_F(Buffers, InitialDataFillsUploadHeapBuffersWithoutAccessFlags)
{
    // Written in place, though neither the caller nor the heap's completion asked for access.
    const Bytes data = pattern(256, 6);
    orix_buffer buffer =
        createBuffer(256, ORIX_HEAP_TYPE_HOST_TO_DEVICE, ORIX_BUFFER_USAGE_UNIFORM_BUFFER, 0, data.data());
    ASSERT_NE(buffer, nullptr);
    orix_buffer_description description{};
    EXPECT_EQ(orixGetBufferDescription(buffer, &description), ORIX_OK);
    // On this heap a request for dynamic storage would have added write access. Initial data alone
    // must add nothing.
    EXPECT_EQ(description.mapping_flags, 0u);
    EXPECT_EQ(orixMapBuffer(buffer, ORIX_MAPPING_WRITE), nullptr) << "the caller still may not map it";
    EXPECT_EQ(orixReleaseBuffer(buffer), ORIX_OK);
}

TEST_F(Buffers, LargeRoundTripsAreIdentical)
{
    // Past the first staging buffer's 16 MiB: the staging grows to 32 MiB, then serves a smaller
    // transfer again.
    for (uint32_t size : {20u << 20, 1u << 20}) {
        // The size is also the second argument of pattern, so the two rounds ask for different
        // patterns and bytes left over from the larger transfer would show up.
        const Bytes data = pattern(size, size);
        orix_buffer buffer = createBuffer(size, ORIX_HEAP_TYPE_DEVICE_LOCAL,
            ORIX_BUFFER_USAGE_COPY_SOURCE | ORIX_BUFFER_USAGE_COPY_DESTINATION, ORIX_MAPPING_DYNAMIC_STORAGE);
        ASSERT_NE(buffer, nullptr);
        EXPECT_EQ(orixUploadBufferData(buffer, 0, size, data.data()), ORIX_OK);
        Bytes readBack(size);
        EXPECT_EQ(orixReadBufferData(buffer, 0, size, readBack.data()), ORIX_OK);
        // A plain truth check keeps the message to the size instead of printing the contents of
        // megabyte vectors.
        EXPECT_TRUE(readBack == data) << size << " bytes";
        EXPECT_EQ(orixReleaseBuffer(buffer), ORIX_OK);
    }
}

TEST_F(Buffers, OutliveTheirDevice)
{
    orix_buffer buffer =
        createBuffer(64, ORIX_HEAP_TYPE_DEVICE_LOCAL, ORIX_BUFFER_USAGE_COPY_SOURCE, ORIX_MAPPING_DYNAMIC_STORAGE);
    ASSERT_NE(buffer, nullptr);
    // Both fixture handles are released early and cleared, so that nothing later in the fixture
    // uses them again.
    EXPECT_EQ(orixReleaseCommandQueue(queue), ORIX_OK);
    queue = nullptr;
    EXPECT_EQ(orixReleaseDevice(device), ORIX_OK);
    device = nullptr;
    Bytes readBack(64);
    // The buffer handle stays valid without its device, but a transfer must fail with an error
    // code. Releasing the buffer still works.
    EXPECT_EQ(orixReadBufferData(buffer, 0, 64, readBack.data()), ORIX_INVALID_OPERATION);
    EXPECT_EQ(orixReleaseBuffer(buffer), ORIX_OK);
}

} // namespace
