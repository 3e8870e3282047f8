// Reading whole byte ranges of model files: how many bytes a stream still holds, and reads
// that either deliver every byte asked for or fail.
#pragma once

#include "Korvel.Core/Stream.hpp"

#include <cstdint>

namespace Brevon::Runtime {

// The bytes from the stream's position to its end, or -1 when the stream cannot tell.
inline std::int64_t bytesLeftIn(Korvel::Core::Stream& stream)
{
    const std::int64_t position = stream.position();
    if (position < 0 || !stream.seek(0, Korvel::Core::Stream::fromEnd))
        return -1;
    const std::int64_t end = stream.position();
    if (!stream.seek(position, Korvel::Core::Stream::fromStart) || end < position)
        return -1;
    return end - position;
}

// Exactly count bytes, or false when the stream ends or fails before.
inline bool readFully(Korvel::Core::Stream& stream, std::uint8_t* destination, std::uint64_t count)
{
    while (count > 0) {
        const std::int64_t read = stream.read(destination, count);
        if (read <= 0)
            return false;
        destination += read;
        count -= static_cast<std::uint64_t>(read);
    }
    return true;
}

} // namespace Brevon::Runtime
