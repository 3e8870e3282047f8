/*
 * Formats each number into a scratch buffer on the stack and passes the finished bytes to the
 * stream. The number printers return the stream so that calls can be chained, while writeCString
 * reports success instead.
 */
#include "Korvel.Core/StreamPrinting.hpp"

#include "Korvel.Core/NumberFormatting.hpp"

#include <cstring>

namespace Korvel::Core {
namespace {

Stream& writeScratch(Stream& stream, const NumberScratch& scratch)
{
    // An empty text causes no call to the stream at all.
    if (scratch.length > 0)
        stream.write(scratch.bytes, scratch.length);
    return stream;
}

} // namespace

Stream& printInteger(Stream& stream, std::int64_t value)
{
    NumberScratch scratch;
    formatInteger(scratch, value);
    return writeScratch(stream, scratch);
}

Stream& printUnsignedInteger(Stream& stream, std::uint64_t value)
{
    NumberScratch scratch;
    formatUnsignedInteger(scratch, value);
    return writeScratch(stream, scratch);
}

Stream& printFloat(Stream& stream, float value)
{
    NumberScratch scratch;
    formatFloat(scratch, value);
    return writeScratch(stream, scratch);
}

Stream& printFloat4(Stream& stream, float x, float y, float z, float w)
{
    const float components[4] = {x, y, z, w};
    NumberScratch scratch;
    for (int i = 0; i < 4; ++i) {
        // The blank goes before each component but the first, so four components get three blanks
        // and none trails.
        if (i > 0)
            stream.write(" ", 1);
        formatFloat(scratch, components[i]);
        writeScratch(stream, scratch);
        // The scratch is shared by all four turns; emptying it keeps one component's text out of
        // the next.
        scratch.clear();
    }
    return stream;
}

bool writeCString(Stream& stream, const char* text)
{
    if (text == nullptr)
        return true;
    // An empty text has length 0, for which writeAll gives true without writing.
    return stream.writeAll(text, std::strlen(text));
}

} // namespace Korvel::Core
