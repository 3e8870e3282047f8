/*
 * Checks how sample buffers get their size and how they treat writes that exceed it. The SDL
 * device is created but not opened, since making buffers needs no audio output. The null device
 * serves as the contrast: its buffers stay empty.
 */
#include "Samples.Audio/NullAudioDevice.hpp"
#include "Samples.Audio/SdlAudioDevice.hpp"

#include "Korvel.Core/Error.hpp"
#include "Korvel.Core/ObjectFactory.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace Samples::Audio {
namespace {

TEST(SampleBufferTest, TheSizeIsChannelsTimesSampleBytesTimesFrames)
{
    auto device = Core::makeSharedObject<SdlAudioDevice>();
    struct Case {
        std::int8_t format;
        std::uint8_t channels;
        std::uint32_t frames;
        std::uint64_t size;
    };
    // Formats 0 and 1 take one byte a sample, 2 and 3 take two, 4 takes four: {4, 2, 100} gives 2
    // * 4 * 100 = 800. No channels means an empty buffer, not an error.
    const Case cases[] = {{0, 1, 10, 10}, {1, 2, 10, 20}, {2, 2, 5, 20}, {3, 1, 7, 14}, {4, 2, 100, 800}, {4, 0, 9, 0}};
    for (const Case& c : cases) {
        auto buffer = device->createSampleBuffer({c.format, c.channels, c.frames, 77});
        ASSERT_TRUE(buffer);
        EXPECT_EQ(buffer->size(), c.size) << int(c.format);
        EXPECT_EQ(buffer->description().reserved, 77u);
    }
    for (std::int8_t format : {std::int8_t(5), std::int8_t(-1), std::int8_t(-128)})
        EXPECT_THROW(device->createSampleBuffer({format, 2, 100, 0}), Core::UnreachableCase) << int(format);
}

TEST(SampleBufferTest, WritesThatDoNotFitChangeNothing)
{
    auto device = Core::makeSharedObject<SdlAudioDevice>();
    const std::vector<std::uint8_t> initial = {1, 2, 3, 4, 5, 6, 7, 8};
    // Format 3 with two channels and two frames: 2 * 2 * 2 = 8 bytes.
    auto buffer = device->createSampleBuffer({3, 2, 2, 0}, initial.data());
    ASSERT_EQ(buffer->size(), 8u);
    EXPECT_EQ(std::vector<std::uint8_t>(buffer->data(), buffer->data() + 8), initial);

    const std::uint8_t bytes[4] = {9, 9, 9, 9};
    buffer->write(bytes, 4, 5);                 // one byte past the end
    // Offset plus length wraps to 3, which a plain comparison of the sum with the size would
    // accept.
    buffer->write(bytes, 4, ~std::uint64_t(0)); // the end wraps around
    buffer->write(bytes, 9, 0);
    EXPECT_EQ(std::vector<std::uint8_t>(buffer->data(), buffer->data() + 8), initial);
    // Offset 4 plus 4 bytes ends exactly at the size, so this write fits.
    buffer->write(bytes, 4, 4);
    EXPECT_EQ(std::vector<std::uint8_t>(buffer->data(), buffer->data() + 8),
        (std::vector<std::uint8_t>{1, 2, 3, 4, 9, 9, 9, 9}));

    // The stand-in device's buffers take nothing, whatever the description.
    auto silent = Core::makeSharedObject<NullAudioDevice>()->createSampleBuffer({9, 2, 100, 0}, initial.data());
    ASSERT_TRUE(silent);
    EXPECT_EQ(silent->size(), 0u);
    silent->write(bytes, 4, 0);
    EXPECT_EQ(silent->size(), 0u);
}

} // namespace
} // namespace Samples::Audio
