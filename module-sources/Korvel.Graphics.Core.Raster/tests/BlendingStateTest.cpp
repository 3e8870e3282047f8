/*
 * Pins down the numbering and arithmetic of blending states by building them from raw numbers and
 * comparing the outcome with expected values. A state is six bytes: source factor, destination
 * factor and operation for colour, then the same three for alpha. Mode lookup, equality and
 * hashing are checked first, then blendColors with one factor or one operation varied at a time.
 * Because the numbers are written out here, renumbering an enumerator fails these tests even if
 * the library still agrees with itself.
 */
#include "Korvel.Graphics.Core.Raster/BlendingState.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Hash.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>

namespace {

using Korvel::Graphics::Math::Float4;
using Korvel::Graphics::Raster::BlendFactor;
using Korvel::Graphics::Raster::BlendingMode;
using Korvel::Graphics::Raster::BlendingState;
using Korvel::Graphics::Raster::BlendOperation;

// The record from its six bytes, as the numbering tables give them.
BlendingState fromBytes(std::array<std::uint8_t, 6> b)
{
    return {BlendFactor(b[0]), BlendFactor(b[1]), BlendOperation(b[2]), BlendFactor(b[3]), BlendFactor(b[4]),
        BlendOperation(b[5])};
}

BlendingState blendingStateForMode(int mode)
{
    // The cast lets a test pass numbers such as 255, and the qualified name reaches the library's
    // function rather than this wrapper.
    return Korvel::Graphics::Raster::blendingStateForMode(BlendingMode(mode));
}

testing::AssertionResult nearColor(Float4 a, Float4 b)
{
    // The test is written as "not within tolerance" because every comparison with NaN is false: a
    // NaN component counts as a mismatch instead of slipping through.
    for (auto [x, y] : {std::pair{a.x, b.x}, {a.y, b.y}, {a.z, b.z}, {a.w, b.w}})
        if (!(std::fabs(x - y) <= 1e-6f))
            return testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ", " << a.w << ") vs ("
                                               << b.x << ", " << b.y << ", " << b.z << ", " << b.w << ")";
    return testing::AssertionSuccess();
}

TEST(BlendingStateTest, StateForEachMode)
{
    // Mode 0 keeps the source alone (source times one plus destination times zero), and 6 and 255
    // must give the same state. Modes 4 and 5 blend colour like 2 and 3 but add the alphas, hence
    // their 2, 2, 1 ending.
    struct Case {
        int mode;
        BlendingState expected;
    } cases[] = {
        {0, fromBytes({2, 1, 1, 2, 1, 1})},
        {1, fromBytes({1, 2, 1, 1, 2, 1})},
        {2, fromBytes({5, 6, 1, 5, 6, 1})},
        {3, fromBytes({2, 6, 1, 2, 6, 1})},
        {4, fromBytes({5, 6, 1, 2, 2, 1})},
        {5, fromBytes({2, 6, 1, 2, 2, 1})},
        {6, fromBytes({2, 1, 1, 2, 1, 1})},
        {255, fromBytes({2, 1, 1, 2, 1, 1})},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(blendingStateForMode(c.mode).equals(c.expected)) << c.mode;
}

TEST(BlendingStateTest, EqualityComparesEveryByte)
{
    BlendingState a = blendingStateForMode(2);
    EXPECT_TRUE(a.equals(blendingStateForMode(2)));
    EXPECT_FALSE(a.differs(blendingStateForMode(2)));
    for (std::size_t byte = 0; byte < sizeof(BlendingState); ++byte) {
        BlendingState b = a;
        // Mode 2 is 5, 6, 1, 5, 6, 1, so writing 3 changes the value at whichever position it
        // lands; a byte left out of the comparison would show up.
        reinterpret_cast<std::uint8_t*>(&b)[byte] = 3;
        EXPECT_TRUE(a.differs(b));
        EXPECT_FALSE(a.equals(b));
    }
}

TEST(BlendingStateTest, HashFoldsTheByteHashesByExclusiveOr)
{
    using Basl::hashMix32;
    BlendingState alphaAdded = blendingStateForMode(4);
    // Mode 4 is 5, 6, 1, 2, 2, 1: the two 1s and the two 2s cancel under exclusive or, which
    // leaves the hashes of 5 and 6.
    EXPECT_EQ(alphaAdded.hash(), hashMix32(5) ^ hashMix32(6));
    EXPECT_EQ(blendingStateForMode(0).hash(), 0u) << "equal bytes cancel";
    BlendingState subtracting = alphaAdded;
    // This breaks up the pair of equal operations, so their hashes no longer cancel.
    subtracting.alphaOperation = BlendOperation::Subtract;
    EXPECT_NE(subtracting.hash(), alphaAdded.hash());
}

TEST(BlendingStateTest, AlphaBlendOfRedOverBlue)
{
    Float4 result = blendingStateForMode(2).blendColors({1, 0, 0, 0.25f}, {0, 0, 1, 1}, {}, {});
    // Red is 1 · 0.25, blue is 1 · 0.75, and alpha is 0.25 · 0.25 + 1 · 0.75 = 0.8125, since alpha
    // is weighted by the same factors as colour.
    EXPECT_TRUE(nearColor(result, {0.25f, 0, 0.75f, 0.8125f}));
}

// Each factor alone on the source term (destination factor zero, add): colour = S · factor
// vector, alpha = S.a · alpha factor.
TEST(BlendingStateTest, EveryFactorNumber)
{
    const Float4 s{0.5f, 0.25f, 0.75f, 0.4f};
    const Float4 d{0.1f, 0.2f, 0.3f, 0.9f};
    const Float4 k{0.6f, 0.7f, 0.8f, 0.3f};
    const Float4 t{0.9f, 0.8f, 0.7f, 0.2f};
    const Float4 one = Float4::ones();
    auto splat = [](float v) { return Float4{v, v, v, v}; };
    // Colour and alpha factors are separate because they can differ: factor 11 gives 1 - 0.9 = 0.1
    // for colour but 1 for alpha. The last three rows, 12, 0 and 200, must act like factor 3.
    struct Case {
        int factor;
        Float4 colorFactor;
        float alphaFactor;
    } cases[] = {
        {1, {}, 0},
        {2, one, 1},
        {3, s, s.w},
        {4, one - s, 1 - s.w},
        {5, splat(s.w), s.w},
        {6, splat(1 - s.w), 1 - s.w},
        {7, splat(d.w), d.w},
        {8, splat(1 - d.w), 1 - d.w},
        {9, d, d.w},
        {10, one - d, 1 - d.w},
        {11, splat(1 - d.w), 1},
        {14, k, k.w},
        {15, one - k, 1 - k.w},
        {16, t, t.w},
        {17, one - t, 1 - t.w},
        {18, splat(t.w), t.w},
        {19, splat(1 - t.w), 1 - t.w},
        {12, s, s.w},
        {0, s, s.w},
        {200, s, s.w},
    };
    for (const Case& c : cases) {
        std::uint8_t f = std::uint8_t(c.factor);
        BlendingState state = fromBytes({f, 1, 1, f, 1, 1});
        Float4 expected = s * c.colorFactor;
        // The product above put the colour factor into w as well, so alpha is worked out again
        // with its own factor.
        expected.w = s.w * c.alphaFactor;
        EXPECT_TRUE(nearColor(state.blendColors(s, d, k, t), expected)) << "factor " << c.factor;
    }
}

TEST(BlendingStateTest, EveryOperationActsOnWeightedTerms)
{
    const Float4 s{0.5f, 0.2f, 0.9f, 0.4f};
    const Float4 d{0.1f, 0.6f, 0.3f, 0.8f};
    // Source weighted by one, destination by its own colour and alpha (factor 9).
    const Float4 ws = s;
    const Float4 wd = d * d;
    // The weighted destination is {0.01, 0.36, 0.09, 0.64}. Operations 4 and 5 take the smaller
    // and larger of the weighted terms: red gives 0.01 under 4, where the unweighted destination
    // would give 0.1. Numbers 0 and 9 must return the source term alone.
    struct Case {
        int operation;
        Float4 expected;
    } cases[] = {
        {1, ws + wd},
        {2, ws - wd},
        {3, wd - ws},
        {4, {0.01f, 0.2f, 0.09f, 0.4f}},
        {5, {0.5f, 0.36f, 0.9f, 0.64f}},
        {0, ws},
        {9, ws},
    };
    for (const Case& c : cases) {
        std::uint8_t op = std::uint8_t(c.operation);
        BlendingState state = fromBytes({2, 9, op, 2, 9, op});
        EXPECT_TRUE(nearColor(state.blendColors(s, d, {}, {}), c.expected)) << "operation " << c.operation;
    }
}

TEST(BlendingStateTest, ResultsAreNotClamped)
{
    // Both terms are weighted by one and added, so 0.8 + 0.5 has to come out as 1.3 and not stop
    // at 1.
    BlendingState additive = fromBytes({2, 2, 1, 2, 2, 1});
    EXPECT_TRUE(nearColor(
        additive.blendColors({0.8f, 0.8f, 0.8f, 0.9f}, {0.5f, 0.5f, 0.5f, 0.5f}, {}, {}), {1.3f, 1.3f, 1.3f, 1.4f}));
}

} // namespace
