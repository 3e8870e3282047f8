// Reads counted little-endian data from a stream and remembers the first short or failed read:
// after it every read gives 0 or the empty string.
#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Core/Stream.hpp"

#include <cstdint>

namespace Korvel::Core {

class BinaryReader {
public:
    static BinaryReader make(Stream& stream) { return BinaryReader(stream); }

    bool ok() const { return ok_; }
    std::uint32_t mode() const { return mode_; }
    // Recorded only: no read consults it.
    void setMode() { mode_ = 1; }

    // Four bytes, little-endian; bytes that did not come count as zero.
    std::uint32_t readUInt32();
    // Up to count bytes. The string grows with the bytes that really come, so a count taken from
    // hostile data cannot make a huge allocation; fewer than count bytes clear ok.
    Basl::String readString(std::uint64_t count);

private:
    explicit BinaryReader(Stream& stream) : stream_(&stream) { }

    Stream* stream_;
    std::uint32_t mode_ = 0;
    bool ok_ = true;
};

} // namespace Korvel::Core
