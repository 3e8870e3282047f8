// The C interface takes many sizes, offsets and pitches as 32 bits where the device interface
// has 64. A value that does not fit is refused rather than cut, which would address the wrong
// bytes.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

namespace Korvel::Graphics::Driver::Orix {

inline std::optional<std::uint32_t> narrowed32(std::uint64_t value)
{
    if (value > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

// True when every value fits in 32 bits.
template <class... Values>
bool allFit32(Values... values)
{
    return ((std::uint64_t(values) <= std::numeric_limits<std::uint32_t>::max()) && ...);
}

} // namespace Korvel::Graphics::Driver::Orix
