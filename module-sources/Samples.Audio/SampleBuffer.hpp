// PCM storage described by sample format, channel count and frame count. Devices make sample
// buffers and keep them; nothing mixes their contents.
#pragma once

#include "Samples.Audio/AudioNamespaces.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"
#include "Korvel.Core/Shareable.hpp"

#include <cstdint>

namespace Samples::Audio {

struct SampleBufferDescription {
    std::int8_t sampleFormat = 0; // an index from 0 to 4
    std::uint8_t channelCount = 0;
    std::uint32_t frameCount = 0;
    std::uint32_t reserved = 0; // kept with the description, read by nothing
};

// Bytes of one sample of a format index: 1, 1, 2, 2, 4; another index raises UnreachableCase.
std::uint32_t bytesPerSample(std::int8_t sampleFormat);

class SampleBuffer : public Core::Shareable {
    KORVEL_CLASS(SampleBuffer, Core::Shareable)

public:
    // An empty buffer, of no size: it takes no writes. The stand-in devices hand these out.
    SampleBuffer() = default;
    // Zeroed storage for the description, then initialBytes (when not null) written over all of
    // it. A sample format outside 0 to 4 raises UnreachableCase.
    SampleBuffer(const SampleBufferDescription& description, const void* initialBytes);

    // Copies when the bytes fit inside the storage at the offset; otherwise copies nothing.
    void write(const void* bytes, std::uint64_t length, std::uint64_t offset);

    const SampleBufferDescription& description() const { return description_; }
    std::uint64_t size() const { return storage_.size(); }
    const std::uint8_t* data() const { return storage_.data(); }

private:
    SampleBufferDescription description_;
    Basl::Vector<std::uint8_t> storage_;
};

} // namespace Samples::Audio
