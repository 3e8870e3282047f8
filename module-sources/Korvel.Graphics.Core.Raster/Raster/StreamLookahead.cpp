/*
 * Serves a stream through a buffer so that bytes can be seen before they are consumed. ensureSeen
 * pulls bytes into waiting, and read drains waiting before it touches the stream, which keeps the
 * bytes in order. Both rely on delivered, the count handed out so far, so ensureSeen's total runs
 * from the first read, not from the current position.
 */
#include "Korvel.Graphics.Core.Raster/Raster/StreamLookahead.hpp"

#include "Korvel.Core/Stream.hpp"

#include <algorithm>
#include <cstring>

namespace Korvel::Graphics::Raster {

std::int64_t StreamLookahead::read(void* destination, std::uint64_t count)
{
    const std::uint64_t fromWaiting = std::min<std::uint64_t>(count, waiting.size() - waitingPosition);
    if (fromWaiting > 0) {
        std::memcpy(destination, waiting.data() + waitingPosition, fromWaiting);
        waitingPosition += fromWaiting;
        if (waitingPosition == waiting.size()) {
            waiting.clear();
            waitingPosition = 0;
        }
    }
    std::uint64_t total = fromWaiting;
    if (total < count) {
        const std::int64_t got = stream.read(static_cast<std::uint8_t*>(destination) + total, count - total);
        // A failure after some waiting bytes were copied is not passed on; the caller gets the
        // short count instead.
        if (got < 0 && total == 0)
            return got;
        if (got > 0)
            total += std::uint64_t(got);
    }
    delivered += total;
    return std::int64_t(total);
}

bool StreamLookahead::ensureSeen(std::uint64_t total)
{
    if (total <= delivered)
        return true;
    // With 100 bytes delivered and a total of 150, 50 must be waiting.
    const std::uint64_t count = total - delivered;
    // Grow in bounded steps so that a promise the stream cannot keep costs little memory.
    constexpr std::uint64_t step = 1 << 20;
    while (waiting.size() - waitingPosition < count) {
        const std::uint64_t missing = count - (waiting.size() - waitingPosition);
        const std::size_t chunk = std::size_t(std::min(missing, step));
        const std::size_t oldSize = waiting.size();
        waiting.resize(oldSize + chunk);
        const std::int64_t got = stream.read(waiting.data() + oldSize, chunk);
        // Cut back to what arrived; those bytes stay readable even when false follows.
        waiting.resize(oldSize + std::size_t(std::max<std::int64_t>(got, 0)));
        if (got <= 0)
            return false;
    }
    return true;
}

} // namespace Korvel::Graphics::Raster
