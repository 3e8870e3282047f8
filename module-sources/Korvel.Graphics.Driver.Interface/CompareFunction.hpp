// The compare-function numbering shared with the GPU layer, and its evaluation for the
// software depth test.
#pragma once

#include <cstdint>

namespace Korvel::Graphics::Driver {

enum class CompareFunction : std::uint8_t {
    Always = 0,
    Never = 1,
    Less = 2,
    LessEqual = 3,
    Equal = 4,
    NotEqual = 5,
    Greater = 6,
    GreaterEqual = 7,
};

// A NaN operand makes every function but never pass. Raises UnreachableCase above 7.
bool evaluateCompareFunction(CompareFunction function, float a, float b);

} // namespace Korvel::Graphics::Driver
