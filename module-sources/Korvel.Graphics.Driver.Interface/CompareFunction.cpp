/*
 * Evaluates one comparison of two floats, settling range and NaN before the switch compares
 * ordered values.
 */
#include "Korvel.Graphics.Driver.Interface/CompareFunction.hpp"

#include "Korvel.Core/Raise.hpp"

#include <cmath>

namespace Korvel::Graphics::Driver {

bool evaluateCompareFunction(CompareFunction function, float a, float b)
{
    // Must come first: the NaN branch would otherwise answer true for a number above 7.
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
    // GreaterEqual takes the default branch, so that each path through the switch returns a value.
    default: return a >= b;
    }
}

} // namespace Korvel::Graphics::Driver
