// The transfer contexts' staging buffers, seen from inside the backend: how they grow and
// when they are reused.
#include "BackendDevice.hpp"
#include "Direct3D12/ODXBuffer.hpp"
#include "Direct3D12/ODXDevice.hpp"

#include "CInterface/Handles.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace OrixD3D12;

// Creating a device-local buffer with initial data fills the upload context and readBufferData
// fills the readback one, so each transfer below moves both capacities together: 1 MiB gives 16
// MiB, 20 MiB gives 32 MiB, and a second 1 MiB leaves 32 MiB.
TEST(StagingBuffers, GrowByPowersOfTwoFrom16MiBAndAreReused)
{
    EXPECT_EQ(nextPowerOfTwo(20u << 20), 32u << 20);
    EXPECT_EQ(nextPowerOfTwo(16u << 20), 16u << 20);
    // 5 << 32 lies between 4 << 32 and 8 << 32; arithmetic cut to 32 bits would lose it entirely.
    EXPECT_EQ(nextPowerOfTwo(uint64_t{5} << 32), uint64_t{8} << 32) << "also past 32 bits";

    orix::ref<orix::device> device = openBackendDevice();
    ASSERT_TRUE(device);
    StagingTransferContext& upload = deviceOf(device)->uploadTransfer();
    StagingTransferContext& readback = deviceOf(device)->readbackTransfer();
    EXPECT_EQ(upload.capacity(), 0u) << "made on first use";

    // ASSERT_TRUE inside the lambda returns from the lambda alone; the test body goes on to its
    // capacity checks. The buffer is released at the end of each call, so what lasts between calls
    // is the contexts' staging.
    auto transfer = [&](uint32_t size) {
        const orix_buffer_description description{size, ORIX_HEAP_TYPE_DEVICE_LOCAL,
            ORIX_BUFFER_USAGE_COPY_SOURCE | ORIX_BUFFER_USAGE_COPY_DESTINATION, ORIX_BUFFER_USAGE_COPY_SOURCE,
            ORIX_MAPPING_DYNAMIC_STORAGE, 0};
        std::vector<uint8_t> data(size, 0x5A), readBack(size);
        orix::ref<orix::buffer> buffer = orix::adoptHandle(device->createBuffer(&description, data.data()));
        ASSERT_TRUE(buffer);
        EXPECT_EQ(buffer->readBufferData(0, size, readBack.data()), ORIX_OK);
        EXPECT_EQ(readBack, data);
    };
    transfer(1u << 20);
    EXPECT_EQ(upload.capacity(), 16u << 20);
    EXPECT_EQ(readback.capacity(), 16u << 20);
    transfer(20u << 20);
    EXPECT_EQ(upload.capacity(), 32u << 20);
    EXPECT_EQ(readback.capacity(), 32u << 20);
    // A bare pointer kept for comparison, holding no reference of its own.
    ID3D12Resource* grown = upload.staging();
    transfer(1u << 20);
    EXPECT_EQ(upload.capacity(), 32u << 20) << "never shrunk";
    EXPECT_EQ(upload.staging(), grown) << "reused";
}

TEST(DeviceLifetime, TheLastReleaseFreesTheDeviceAndItsDefaultQueue)
{
    orix::ref<orix::device> device = openBackendDevice();
    ASSERT_TRUE(device);
    orix::ref<orix::command_queue> queue = orix::adoptHandle(device->getDefaultCommandQueue());
    ASSERT_TRUE(queue);
    const orix::weak_ref<orix::device> weakDevice(device);
    const orix::weak_ref<orix::command_queue> weakQueue(queue);
    // The queue goes first while the device still lives, which shows that the device holds a
    // reference of its own; the weak references keep neither object alive.
    queue.reset();
    EXPECT_TRUE(weakQueue.lock()) << "the device keeps its queue";
    device.reset();
    EXPECT_FALSE(weakDevice.lock());
    EXPECT_FALSE(weakQueue.lock());
}

} // namespace
