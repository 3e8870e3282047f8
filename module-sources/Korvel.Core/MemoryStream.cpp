/*
 * Copies bytes between the caller's buffers and a fixed range, with one position shared by reads
 * and writes. With size 10 and position 8, asking for 5 moves 2, and the next call gives 0.
 */
#include "Korvel.Core/MemoryStream.hpp"

#include <algorithm>
#include <cstring>

namespace Korvel::Core {

std::int64_t MemoryStream::write(const void* bytes, std::uint64_t count)
{
    if (writable_ == nullptr)
        return 0;
    const std::uint64_t n = std::min(count, available());
    if (n > 0)
        std::memcpy(writable_ + position_, bytes, n);
    position_ += n;
    return static_cast<std::int64_t>(n);
}

std::int64_t MemoryStream::read(void* destination, std::uint64_t count)
{
    const std::uint64_t n = std::min(count, available());
    if (n > 0)
        std::memcpy(destination, readable_ + position_, n);
    position_ += n;
    return static_cast<std::int64_t>(n);
}

} // namespace Korvel::Core
