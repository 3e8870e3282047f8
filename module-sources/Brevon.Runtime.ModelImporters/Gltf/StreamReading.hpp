// Reading whole byte ranges of model files: how many bytes a stream still holds, reads that
// either deliver every byte asked for or fail, and the rest of a stream read whole.
#pragma once

#include "Korvel.Core/Stream.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/ByteBlock.hpp"

#include <cstdint>
#include <optional>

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

// Up to count bytes: fewer when the stream ends or fails first. Answers how many were read.
inline std::uint64_t readUpTo(Korvel::Core::Stream& stream, std::uint8_t* destination, std::uint64_t count)
{
    std::uint64_t got = 0;
    while (got < count) {
        const std::int64_t read = stream.read(destination + got, count - got);
        if (read <= 0)
            break;
        got += static_cast<std::uint64_t>(read);
    }
    return got;
}

// Exactly count bytes, or false when the stream ends or fails before.
inline bool readFully(Korvel::Core::Stream& stream, std::uint8_t* destination, std::uint64_t count)
{
    return readUpTo(stream, destination, count) == count;
}

// The rest of a stream in one block of the size that the stream tells, read with as few reads
// as the stream allows. length is below the block's size when a read fails part way.
struct RemainingBytes {
    Korvel::Graphics::Raster::ByteBlock block;
    std::uint64_t length = 0;
};

// Nothing when the stream cannot tell its size or the heap cannot supply a block of it.
inline std::optional<RemainingBytes> readRemainingBytes(Korvel::Core::Stream& stream)
{
    const std::int64_t size = bytesLeftIn(stream);
    if (size < 0)
        return std::nullopt;
    RemainingBytes bytes{Korvel::Graphics::Raster::ByteBlock::uninitialized(static_cast<std::uint64_t>(size))};
    if (!bytes.block.holds(static_cast<std::uint64_t>(size)))
        return std::nullopt;
    bytes.length = readUpTo(stream, bytes.block.data(), static_cast<std::uint64_t>(size));
    return bytes;
}

} // namespace Brevon::Runtime
