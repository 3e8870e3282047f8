// One diagnostic line, its parts and "\r\n". Called from inside C decoder callbacks, so it
// never raises: a stream that fails loses the line.
#pragma once

#include <initializer_list>
#include <string_view>

namespace Korvel::Core {
class Stream;
}

namespace Korvel::Graphics::Raster {

void writeDiagnosticLine(Core::Stream& stream, std::initializer_list<std::string_view> parts) noexcept;

} // namespace Korvel::Graphics::Raster
