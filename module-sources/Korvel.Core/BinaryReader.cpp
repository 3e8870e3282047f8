/*
 * Decodes integers and byte runs from a stream; both reads share ok_, and once it is false neither
 * touches the stream again.
 */
#include "Korvel.Core/BinaryReader.hpp"

#include <algorithm>
#include <vector>

namespace Korvel::Core {
namespace {

constexpr std::uint64_t readChunk = 64 * 1024;

} // namespace

std::uint32_t BinaryReader::readUInt32()
{
    if (!ok_)
        return 0;
    unsigned char bytes[4] = {};
    ok_ = stream_->read(bytes, 4) == 4;
    // Bytes 1, 2, 0, 0 give 1 + 2 * 256 = 513. Widening to unsigned first keeps a top byte of 128
    // or more out of an int's sign bit.
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

Basl::String BinaryReader::readString(std::uint64_t count)
{
    if (count == 0 || !ok_)
        return {};
    std::vector<char> bytes;
    std::uint64_t got = 0;
    while (got < count) {
        // A count of 100000 is read as 65536 and then 34464 bytes.
        const std::uint64_t chunk = std::min(count - got, readChunk);
        bytes.resize(got + chunk);
        const std::int64_t result = stream_->read(bytes.data() + got, chunk);
        if (result < 0) {
            ok_ = false;
            return {};
        }
        got += static_cast<std::uint64_t>(result);
        // A short read keeps what came, while a failed one discards earlier chunks too.
        if (static_cast<std::uint64_t>(result) < chunk) {
            ok_ = false;
            break;
        }
    }
    return Basl::String::fromBytes(bytes.data(), got);
}

} // namespace Korvel::Core
