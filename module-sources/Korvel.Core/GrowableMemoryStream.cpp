/*
 * Copies bytes into and out of the vector at one position shared by reads and writes, so a read
 * straight after a write starts past the written bytes.
 */
#include "Korvel.Core/GrowableMemoryStream.hpp"

#include "Korvel.Core/Allocation.hpp"

#include <algorithm>
#include <cstring>

namespace Korvel::Core {

std::int64_t GrowableMemoryStream::write(const void* bytes, std::uint64_t count)
{
    // At the end of the vector there is no element whose address could be taken below, so an empty
    // write leaves early.
    if (count == 0)
        return 0;
    const std::uint64_t end = sizeSumOrAbort(position_, count);
    if (bytes_.size() < end)
        bytes_.resize(end);
    std::memcpy(&bytes_.at(position_), bytes, count);
    position_ += count;
    return static_cast<std::int64_t>(count);
}

std::int64_t GrowableMemoryStream::read(void* destination, std::uint64_t count)
{
    // The inner min keeps the subtraction from wrapping; with 10 bytes, position 8 and count 5, n
    // is 2.
    const std::uint64_t n = std::min(count, bytes_.size() - std::min(position_, bytes_.size()));
    if (n == 0)
        return 0;
    std::memcpy(destination, &bytes_.at(position_), n);
    position_ += n;
    return static_cast<std::int64_t>(n);
}

} // namespace Korvel::Core
