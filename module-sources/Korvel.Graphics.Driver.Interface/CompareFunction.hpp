#pragma once
// The compare-function numbering shared with the GPU layer, and its evaluation for the
// software depth test.
#include <cstdint>

namespace Korvel::Graphics::Driver {

namespace CompareFunction {
inline constexpr std::uint8_t Always = 0;
inline constexpr std::uint8_t Never = 1;
inline constexpr std::uint8_t Less = 2;
inline constexpr std::uint8_t LessEqual = 3;
inline constexpr std::uint8_t Equal = 4;
inline constexpr std::uint8_t NotEqual = 5;
inline constexpr std::uint8_t Greater = 6;
inline constexpr std::uint8_t GreaterEqual = 7;
} // namespace CompareFunction

// A NaN operand makes every function but never pass. Raises UnreachableCase above 7.
bool evaluateCompareFunction(std::uint8_t function, float a, float b);

} // namespace Korvel::Graphics::Driver
