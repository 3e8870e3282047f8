// The write-only stream to the debugger output, which on this platform is the process's
// standard error. Writes go out in NUL-terminated pieces of at most 4095 bytes; a piece that
// holds a NUL byte ends there.
#pragma once

#include "Korvel.Core/Stream.hpp"

#include <cstdint>

namespace Korvel::Core {

// Receives one NUL-terminated piece of debugger output.
using DebugOutputSink = void (*)(const char* piece);

class DebugOutputStream : public Stream {
    KORVEL_ROOT_CLASS(DebugOutputStream)

public:
    static constexpr std::uint64_t pieceSize = 4095;

    std::int64_t position() override { return -1; }
    bool atEnd() override { return true; }
    bool seek(std::int64_t, int) override { return false; }
    std::int64_t write(const void* bytes, std::uint64_t count) override;
    std::int64_t read(void*, std::uint64_t) override { return -1; }
};

// The process's one debugger-output stream (never destroyed, so it serves until exit).
DebugOutputStream& debugOutputStream();

// Replaces where the pieces go (tests capture them); gives the previous sink. Null restores
// the default, which writes to file descriptor 2.
DebugOutputSink replaceDebugOutputSink(DebugOutputSink sink);

} // namespace Korvel::Core
