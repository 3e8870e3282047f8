// Copying a compilation or building log into a caller's buffer.
#pragma once

#include <cstdint>
#include <string_view>

namespace OrixCommon {

// Copies at most size - 1 characters of the log and fills the rest of the buffer with
// zeros: the text always ends inside the buffer and no stale bytes follow it, also when the
// log is longer than the buffer. Writes nothing for size 0; the buffer must not be null.
void copyLogText(std::string_view log, uint32_t size, char* buffer);

} // namespace OrixCommon
