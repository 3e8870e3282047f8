// A value that may be absent: {has-value flag byte (bit 0 counts), value}.
#pragma once

#include "Korvel.Core/Assertion.hpp"

#include <cstdint>

namespace Korvel::Graphics::Math {

template <typename T>
struct Optional {
    std::uint8_t flag = 0;
    T stored{};

    static constexpr Optional of(T value) { return {1, value}; }
    static constexpr Optional empty() { return {}; }

    constexpr bool hasValue() const { return (flag & 1) != 0; }
    // An empty optional raises the generated-check assertion failure.
    T value() const
    {
        KORVEL_CHECK(hasValue());
        return stored;
    }
    constexpr void reset() { flag = 0; }
};

} // namespace Korvel::Graphics::Math
