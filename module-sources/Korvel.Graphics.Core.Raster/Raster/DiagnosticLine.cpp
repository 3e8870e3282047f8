/*
 * Sends the parts to the stream one by one, so a failure partway keeps what was written and drops
 * the rest.
 */
#include "Korvel.Graphics.Core.Raster/Raster/DiagnosticLine.hpp"

#include "Korvel.Core/Stream.hpp"

namespace Korvel::Graphics::Raster {

void writeDiagnosticLine(Core::Stream& stream, std::initializer_list<std::string_view> parts) noexcept
{
    try {
        for (std::string_view part : parts)
            stream.writeAll(part.data(), part.size());
        stream.newLine();
    } catch (...) {
    }
}

} // namespace Korvel::Graphics::Raster
