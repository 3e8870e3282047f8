#pragma once
// A value that may be absent: {has-value flag byte (bit 0 counts), value}.
#include <cstdint>

namespace Korvel::Graphics::Math {

// Raises the generated-check assertion failure of reading an empty optional.
[[noreturn]] void raiseEmptyOptionalAccess();

template <typename T>
struct Optional {
    std::uint8_t flag = 0;
    T stored{};

    static constexpr Optional of(T value) { return {1, value}; }
    static constexpr Optional empty() { return {}; }

    constexpr bool hasValue() const { return (flag & 1) != 0; }
    constexpr T value() const
    {
        if (!hasValue())
            raiseEmptyOptionalAccess();
        return stored;
    }
    constexpr void reset() { flag = 0; }
};

} // namespace Korvel::Graphics::Math
