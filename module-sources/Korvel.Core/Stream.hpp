// The byte-stream interface. Streams have one owner (no weak self): they are held by owned
// pointers or live in static storage, and are reached through references.
#pragma once

#include "Korvel.Core/Object.hpp"

#include <cstdint>

namespace Korvel::Core {

class Stream : public Object {
public:
    enum Whence : int { fromStart = 0, fromCurrent = 1, fromEnd = 2 };

    ~Stream() override = default;

    virtual std::int64_t position() = 0;
    virtual bool atEnd() = 0;
    // Whence other than 0, 1 or 2 gives false.
    virtual bool seek(std::int64_t offset, int whence) = 0;
    // The number of bytes written, or -1 on failure.
    virtual std::int64_t write(const void* bytes, std::uint64_t count) = 0;
    // The number of bytes read (0 at the end), or -1 on failure.
    virtual std::int64_t read(void* destination, std::uint64_t count) = 0;
    virtual bool flush() { return true; }
    virtual bool close() { return true; }

    // True when count is 0 or all count bytes were written.
    bool writeAll(const void* bytes, std::uint64_t count);
    template <std::uint64_t N>
    bool writeAll(const char (&text)[N])
    {
        return writeAll(text, N - 1);
    }
    // Writes "\r\n".
    Stream& newLine();
};

} // namespace Korvel::Core
