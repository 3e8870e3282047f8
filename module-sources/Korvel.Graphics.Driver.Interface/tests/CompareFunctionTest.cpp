/*
 * Checks evaluateCompareFunction against a truth table, running each function with the left
 * operand below, equal to and above the right one and then with NaN on either or both sides, and
 * checks that values outside the table raise.
 */
#include "Korvel.Graphics.Driver.Interface/CompareFunction.hpp"

#include "Korvel.Core/Error.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace Korvel::Graphics::Driver {
namespace {

struct CompareCase {
    CompareFunction function;
    bool less;    // 1 vs 2
    bool equal;   // 2 vs 2
    bool greater; // 3 vs 2
};

// NaN on either side passes every function but never.
TEST(CompareFunctionTest, EvaluatesEveryFunctionWithOrderedAndNanOperands)
{
    const float nan = std::nanf("");
    const CompareCase cases[] = {
        {CompareFunction::Always, true, true, true},
        {CompareFunction::Never, false, false, false},
        {CompareFunction::Less, true, false, false},
        {CompareFunction::LessEqual, true, true, false},
        {CompareFunction::Equal, false, true, false},
        {CompareFunction::NotEqual, true, false, true},
        {CompareFunction::Greater, false, false, true},
        {CompareFunction::GreaterEqual, false, true, true},
    };
    for (const CompareCase& c : cases) {
        // The checks below are the same lines for each case, so the trace adds the function's
        // number to a failure.
        SCOPED_TRACE(int(c.function));
        EXPECT_EQ(evaluateCompareFunction(c.function, 1.0f, 2.0f), c.less);
        EXPECT_EQ(evaluateCompareFunction(c.function, 2.0f, 2.0f), c.equal);
        EXPECT_EQ(evaluateCompareFunction(c.function, 3.0f, 2.0f), c.greater);
        // Plain IEEE comparison with NaN is false for all but not-equal. Here even Less and Equal
        // must hold, as if the opposite comparison were negated: !(nan >= 2) is true.
        const bool nanResult = c.function != CompareFunction::Never;
        EXPECT_EQ(evaluateCompareFunction(c.function, nan, 2.0f), nanResult);
        EXPECT_EQ(evaluateCompareFunction(c.function, 2.0f, nan), nanResult);
        EXPECT_EQ(evaluateCompareFunction(c.function, nan, nan), nanResult);
    }
}

TEST(CompareFunctionTest, ValuesAboveSevenAreUnreachable)
{
    // The cast forms a value with no enumerator, and 8 is the first one past the range.
    EXPECT_THROW(evaluateCompareFunction(CompareFunction(8), 1.0f, 1.0f), Core::UnreachableCase);
    EXPECT_THROW(evaluateCompareFunction(CompareFunction(255), 1.0f, 1.0f), Core::UnreachableCase);
}

} // namespace
} // namespace Korvel::Graphics::Driver
