/*
 * Truncating, zero-padded copy of a log into a fixed buffer.
 */
#include "CInterface/LogText.hpp"

#include <algorithm>
#include <cstring>

namespace OrixCommon {

void copyLogText(std::string_view log, uint32_t size, char* buffer)
{
    if (size == 0)
        return;
    // Size 4 and the log "abcdef" copy 3 characters and leave one zero.
    const size_t copied = std::min<size_t>(log.size(), size_t{size} - 1);
    std::memcpy(buffer, log.data(), copied);
    std::memset(buffer + copied, 0, size - copied);
}

} // namespace OrixCommon
