/*
 * Builds the convenience writers of the stream interface on its virtual write.
 */
#include "Korvel.Core/Stream.hpp"

namespace Korvel::Core {

bool Stream::writeAll(const void* bytes, std::uint64_t count)
{
    if (count == 0)
        return true;
    // A short write or -1 differs from count, so both give false.
    return write(bytes, count) == static_cast<std::int64_t>(count);
}

Stream& Stream::newLine()
{
    writeAll("\r\n");
    return *this;
}

} // namespace Korvel::Core
