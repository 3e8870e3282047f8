// Number text and C strings written to a stream. The printers ignore the write's result.
#pragma once

#include "Korvel.Core/Stream.hpp"

#include <cstdint>

namespace Korvel::Core {

Stream& printInteger(Stream& stream, std::int64_t value);
Stream& printUnsignedInteger(Stream& stream, std::uint64_t value);
Stream& printFloat(Stream& stream, float value);
// The four components separated by one blank.
Stream& printFloat4(Stream& stream, float x, float y, float z, float w);

// Writes the text without its NUL; null writes nothing. True when all was written.
bool writeCString(Stream& stream, const char* text);

} // namespace Korvel::Core
