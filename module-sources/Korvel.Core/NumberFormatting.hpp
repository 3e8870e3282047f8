// Decimal and floating-point text for diagnostics and overlays, in the C locale.
#pragma once

#include "Korvel.Core/NumberScratch.hpp"

#include <cstdint>

namespace Korvel::Core {

void formatInteger(NumberScratch& scratch, std::int64_t value);
void formatUnsignedInteger(NumberScratch& scratch, std::uint64_t value);
// "%g" text, with ".0" added when it would read as an integer; "0.0", "-0.0", "nan", "inf", "-inf".
void formatFloat(NumberScratch& scratch, float value);

} // namespace Korvel::Core
