// The device's answers, and its lifetime: released, it is freed with its queue, allocator and
// staging memory.
#include "OrixDeviceTest.hpp"

#include "ResidentMemory.hpp"

#include <algorithm>
#include <cstdint>

namespace {

using DeviceAnswers = OrixDeviceTest;

TEST_F(DeviceAnswers, LanguagesOriginsFeaturesAndLimits)
{
    EXPECT_EQ(orixGetPreferredShaderLanguage(device), ORIX_SHADER_LANGUAGE_DEVICE_BINARY);
    EXPECT_EQ(orixGetPreferredIntermediateShaderLanguage(device), ORIX_SHADER_LANGUAGE_SPIRV);
    EXPECT_EQ(orixGetPreferredHighLevelShaderLanguage(device), ORIX_SHADER_LANGUAGE_HLSL);
    EXPECT_EQ(orixHasTopLeftNdcOrigin(device), 0);
    EXPECT_EQ(orixHasBottomLeftTextureCoordinates(device), 0);
    // The loop runs one step past each end of the named range 1 to 5. Value 3 must give 1 and a
    // limit of 256, while 0 and 6 must both give 0, so an unknown value is answered and does not
    // fail.
    for (uint32_t value = 0; value <= 6; ++value) {
        const bool named = value >= 1 && value <= 5;
        EXPECT_EQ(orixIsFeatureSupportedOnDevice(device, value), named ? 1 : 0) << "feature " << value;
        EXPECT_EQ(orixGetLimitValue(device, value), named ? 256u : 0u) << "limit " << value;
    }
    EXPECT_EQ(orixGetVRSystem(device), nullptr);
}

TEST_F(DeviceAnswers, MultiSampleQualityLevels)
{
    EXPECT_EQ(orixGetMultiSampleQualityLevels(device, ORIX_TEXTURE_FORMAT_R8G8B8A8_UNORM, 1), 1u);
    EXPECT_EQ(orixGetMultiSampleQualityLevels(device, 9999, 1), 1u) << "one sample needs no query";
    // Zero levels is how a combination is refused. Four samples of the plain colour format have
    // one level, while three samples of it and four of the block-compressed format have none.
    EXPECT_EQ(orixGetMultiSampleQualityLevels(device, ORIX_TEXTURE_FORMAT_R8G8B8A8_UNORM, 4), 1u);
    EXPECT_EQ(orixGetMultiSampleQualityLevels(device, ORIX_TEXTURE_FORMAT_R8G8B8A8_UNORM, 3), 0u);
    EXPECT_EQ(orixGetMultiSampleQualityLevels(device, ORIX_TEXTURE_FORMAT_BC1_UNORM, 4), 0u);
}

TEST_F(DeviceAnswers, DefaultQueueIsOneObjectRetainedPerCall)
{
    // Each call hands out a reference of its own, so this one is released here although it is the
    // same object as the fixture's queue. The fixture still holds its reference for TearDown.
    orix_command_queue again = orixGetDefaultCommandQueue(device);
    EXPECT_EQ(again, queue);
    EXPECT_EQ(orixReleaseCommandQueue(again), ORIX_OK);
    EXPECT_EQ(orixFinishDeviceExecution(device), ORIX_OK);
}

TEST_F(DeviceAnswers, CommonLayerObjectsAreBoundToTheDevice)
{
    orix_offline_shader_compiler compiler = orixCreateOfflineShaderCompilerForDevice(device);
    ASSERT_NE(compiler, nullptr);
    EXPECT_EQ(orixIsTargetShaderLanguageSupportedByOfflineCompiler(compiler, ORIX_SHADER_LANGUAGE_DEVICE_SHADER), 1);
    EXPECT_EQ(orixReleaseOfflineShaderCompiler(compiler), ORIX_OK);
    orix_state_tracker_cache cache = orixCreateStateTrackerCache(device, queue);
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(orixReleaseStateTrackerCacheReference(cache), ORIX_OK);
}

TEST_F(DeviceAnswers, OpensWithOrWithoutTheDebugLayerAndWithoutAnOpenInfo)
{
    // Both devices are opened beside the fixture's own, which stays open, and each is released by
    // the test that opened it.
    orix_device plain = openDevice(false);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(orixReleaseDevice(plain), ORIX_OK);
    orix_device withoutInfo = orixOpenDevice(platform(), nullptr);
    ASSERT_NE(withoutInfo, nullptr);
    EXPECT_EQ(orixReleaseDevice(withoutInfo), ORIX_OK);
}

using DeviceLifetime = OrixDeviceTest;

TEST_F(DeviceLifetime, ReleasedDevicesAreFreedWithTheirQueueAndStaging)
{
    // Each round fills both staging buffers (16 MiB each), which a device kept alive by its
    // queue would never give back.
    constexpr uint32_t size = 1u << 20;
    const Bytes data = pattern(size, 7);
    Bytes readBack(size);
    // A failed ASSERT inside the lambda leaves only that round, not the test, so the loops below
    // go on.
    auto round = [&] {
        orix_device opened = openDevice(false);
        ASSERT_NE(opened, nullptr);
        orix_command_queue openedQueue = orixGetDefaultCommandQueue(opened);
        const orix_buffer_description description{size, ORIX_HEAP_TYPE_DEVICE_LOCAL,
            ORIX_BUFFER_USAGE_COPY_SOURCE | ORIX_BUFFER_USAGE_COPY_DESTINATION, ORIX_BUFFER_USAGE_COPY_SOURCE,
            ORIX_MAPPING_DYNAMIC_STORAGE, 0};
        orix_buffer buffer = orixCreateBuffer(opened, &description, data.data());
        ASSERT_NE(buffer, nullptr);
        // The initial data goes up to device-local memory and this read brings it back, so one
        // round uses both directions of transfer.
        EXPECT_EQ(orixReadBufferData(buffer, 0, size, readBack.data()), ORIX_OK);
        EXPECT_EQ(orixReleaseBuffer(buffer), ORIX_OK);
        // The queue's reference goes before the device's, so nothing the round took is held when
        // the device is released.
        EXPECT_EQ(orixReleaseCommandQueue(openedQueue), ORIX_OK);
        EXPECT_EQ(orixReleaseDevice(opened), ORIX_OK);
    };
    // Three rounds come first, so that memory taken once per process is already part of the
    // baseline.
    for (int i = 0; i < 3; ++i)
        round();
    const std::int64_t settled = KorvelTest::residentBytes();
    for (int i = 0; i < 17; ++i)
        round();
    // The buffer is overwritten in each round, so this compares the bytes of the last one.
    EXPECT_EQ(readBack, data);
    // Memory that shrank since the baseline counts as no growth.
    const std::int64_t grown = std::max<std::int64_t>(KorvelTest::residentBytes() - settled, 0);
    // Each round moves 1 MiB up and 1 MiB back. Seventeen devices that kept just those bytes would
    // hold 34 MiB, which is over the limit of 24 MiB.
    EXPECT_LT(grown, std::int64_t{24} << 20) << "17 more devices kept " << (grown >> 20) << " MiB";
}

} // namespace
