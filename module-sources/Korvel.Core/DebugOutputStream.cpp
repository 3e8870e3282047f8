/*
 * Cuts each write into NUL-terminated pieces and hands them in order to a replaceable sink, held
 * in an atomic pointer that starts at the writer to descriptor 2. A write loads the sink once, so
 * a replacement made meanwhile takes effect from the next write.
 */
#include "Korvel.Core/DebugOutputStream.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <new>
#include <unistd.h>

namespace Korvel::Core {
namespace {

void writeToStandardError(const char* piece)
{
    const std::size_t length = std::strlen(piece);
    std::size_t written = 0;
    while (written < length) {
        const ssize_t result = ::write(2, piece + written, length - written);
        if (result < 0 && errno == EINTR)
            continue;
        if (result <= 0)
            return;
        written += static_cast<std::size_t>(result);
    }
}

std::atomic<DebugOutputSink> currentSink{&writeToStandardError};

} // namespace

std::int64_t DebugOutputStream::write(const void* bytes, std::uint64_t count)
{
    const char* cursor = static_cast<const char*>(bytes);
    const DebugOutputSink sink = currentSink.load();
    for (std::uint64_t done = 0; done < count;) {
        // The extra byte, zeroed afresh for each piece, is the terminator that memcpy never
        // reaches; 5000 bytes go out as 4095 and then 905.
        char piece[pieceSize + 1] = {};
        const std::uint64_t length = std::min(pieceSize, count - done);
        std::memcpy(piece, cursor + done, length);
        sink(piece);
        done += length;
    }
    return static_cast<std::int64_t>(count);
}

DebugOutputStream& debugOutputStream()
{
    // An object placed in static storage has no destructor registered, so code that runs during
    // exit can still write.
    alignas(DebugOutputStream) static unsigned char storage[sizeof(DebugOutputStream)];
    static DebugOutputStream* const stream = ::new (storage) DebugOutputStream();
    return *stream;
}

DebugOutputSink replaceDebugOutputSink(DebugOutputSink sink)
{
    return currentSink.exchange(sink != nullptr ? sink : &writeToStandardError);
}

} // namespace Korvel::Core
