/*
 * Sizes PCM storage from its description and checks the bounds of writes, the constructor's
 * initial fill included.
 */
#include "Samples.Audio/SampleBuffer.hpp"

#include "Korvel.Core/Raise.hpp"

#include <cstring>

namespace Samples::Audio {

std::uint32_t bytesPerSample(std::int8_t sampleFormat)
{
    switch (sampleFormat) {
    case 0:
    case 1: return 1;
    case 2:
    case 3: return 2;
    case 4: return 4;
    default: Core::raiseUnreachableCase();
    }
}

SampleBuffer::SampleBuffer(const SampleBufferDescription& description, const void* initialBytes)
    : description_(description)
{
    // At most 255 channels of 4 bytes times 2^32 frames: no 64-bit overflow.
    const std::uint64_t size =
        std::uint64_t(description.channelCount) * bytesPerSample(description.sampleFormat) * description.frameCount;
    // Format 2 with 2 channels and 100 frames gives 400 bytes; initialBytes must then supply that
    // many.
    storage_.resize(size);
    if (initialBytes != nullptr)
        write(initialBytes, size, 0);
}

void SampleBuffer::write(const void* bytes, std::uint64_t length, std::uint64_t offset)
{
    // Comparing offset with size - length avoids a sum that could wrap, and the first test keeps
    // the subtraction from wrapping. With size 10 and length 4, offset 6 fits and 7 does not.
    const std::uint64_t size = storage_.size();
    if (length > size || offset > size - length || length == 0)
        return;
    std::memcpy(storage_.data() + offset, bytes, length);
}

} // namespace Samples::Audio
