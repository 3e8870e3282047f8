// The compare-function numbering shared with the GPU layer, and its evaluation for the
// software depth test (inline: the software renderer runs it per fragment).
#pragma once

#include "Korvel.Core/Raise.hpp"

#include <cmath>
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
inline bool evaluateCompareFunction(CompareFunction function, float a, float b)
{
    if (function > CompareFunction::GreaterEqual)
        Core::raiseUnreachableCase();
    // Each relation is "unordered, or the relation holds".
    if (std::isnan(a) || std::isnan(b))
        return function != CompareFunction::Never;
    switch (function) {
    case CompareFunction::Always: return true;
    case CompareFunction::Never: return false;
    case CompareFunction::Less: return a < b;
    case CompareFunction::LessEqual: return a <= b;
    case CompareFunction::Equal: return a == b;
    case CompareFunction::NotEqual: return a != b;
    case CompareFunction::Greater: return a > b;
    default: return a >= b;
    }
}

} // namespace Korvel::Graphics::Driver
