// A stream reader that can look ahead: decoders use it to make sure that the data an image's
// header promises is really there before they allocate for the image.
#pragma once

#include <cstdint>
#include <vector>

namespace Korvel::Core {
class Stream;
}

namespace Korvel::Graphics::Raster {

class StreamLookahead {
public:
    explicit StreamLookahead(Core::Stream& stream) : stream(stream) { }

    // Up to count bytes, first those already looked ahead, then from the stream; the stream's
    // answer (-1 on failure) when nothing was waiting.
    std::int64_t read(void* destination, std::uint64_t count);

    // Reads ahead until count bytes have been seen in all; false when the stream ends first.
    bool ensureSeen(std::uint64_t count);

    // Bytes handed out by read plus those waiting.
    std::uint64_t bytesSeen() const { return delivered + (waiting.size() - waitingPosition); }

private:
    Core::Stream& stream;
    std::vector<std::uint8_t> waiting;
    std::size_t waitingPosition = 0;
    std::uint64_t delivered = 0;
};

} // namespace Korvel::Graphics::Raster
