/*
 * Covers rectangles, boxes, 2D rays and Optional, mostly at their edges: empty and NaN bounds,
 * single points, integer limits and zero-length rays. Bounds are inclusive, so a single point is
 * not empty, while disjoint intersections are. The transform tests check that a turned shape is
 * bounded again by an axis-aligned one. Optional appears both as the result of a ray intersection
 * and in a test of its own.
 */
#include "Korvel.Graphics.Core.Math/Box.hpp"
#include "Korvel.Graphics.Core.Math/Ray2D.hpp"
#include "Korvel.Graphics.Core.Math/Rectangle.hpp"

#include "Korvel.Core/Error.hpp"

#include "MathTestSupport.hpp"

#include <limits>
#include <numbers>

namespace MathTest {
namespace {

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float inf = std::numeric_limits<float>::infinity();

const Rectangle unitSquare = Rectangle::minMax({0, 0}, {1, 1});

TEST(RectangleTest, EmptinessUnionAndIntersection)
{
    EXPECT_TRUE(unitSquare.intersectionWith(Rectangle::minMax({2, 2}, {3, 3})).isEmpty());
    EXPECT_EQ(
        unitSquare.intersectionWith(Rectangle::minMax({0.5f, -1}, {3, 0.5f})), Rectangle::minMax({0.5f, 0}, {1, 0.5f}));
    // The empty rectangle is the neutral element of a union, so bounds can be accumulated from it
    // without a special case for the first item.
    EXPECT_EQ(Rectangle::empty().unionWith(unitSquare), unitSquare);
    EXPECT_EQ(Rectangle::empty().unionWithPoint({2, 3}), Rectangle::point({2, 3}));
    EXPECT_FALSE(Rectangle::point({2, 3}).isEmpty());
    EXPECT_TRUE(Rectangle::empty().isEmpty());
    // One NaN bound is enough to make the whole rectangle count as empty.
    EXPECT_TRUE(Rectangle::minMax({0, 0}, {nan, 1}).isEmpty());
    EXPECT_FALSE(Rectangle::unbounded().isEmpty());
    EXPECT_EQ(Rectangle::originExtent({1, 2}, {3, 4}), Rectangle::minMax({1, 2}, {4, 6}));
    // Centre minus and plus half extent: 1 − 3 = −2 and 1 + 3 = 4 in x, 2 − 4 = −2 and 2 + 4 = 6
    // in y.
    EXPECT_EQ(Rectangle::centerHalfExtent({1, 2}, {3, 4}), Rectangle::minMax({-2, -2}, {4, 6}));
    EXPECT_EQ(Rectangle::extentOnly({3, 4}).translatedBy({1, 1}).extent(), (Float2{3, 4}));
}

TEST(RectangleTest, ContainmentIncludesBothBounds)
{
    EXPECT_TRUE(unitSquare.containsPoint({1, 1}));
    EXPECT_TRUE(unitSquare.containsPoint({0, 0.5f}));
    EXPECT_FALSE(unitSquare.containsPoint({1.01f, 0.5f}));
    IntRectangle pixels = IntRectangle::minMax({0, 0}, {9, 4});
    EXPECT_TRUE(pixels.containsPoint({9, 4}));
    EXPECT_FALSE(pixels.containsPoint({10, 4}));
    // The extent is max − min, not a count of contained integers: x from 0 to 9 holds ten values
    // but has extent 9.
    EXPECT_EQ(pixels.extent(), (Int2{9, 4}));
    EXPECT_TRUE(pixels.intersectionWith(IntRectangle::minMax({10, 0}, {12, 4})).isEmpty());
    EXPECT_EQ(pixels.asRectangle(), Rectangle::minMax({0, 0}, {9, 4}));
    // INT32_MAX − INT32_MIN is 2³² − 1, which wraps to −1 in 32 bits.
    EXPECT_EQ(IntRectangle::minMax({INT32_MIN, 0}, {INT32_MAX, 0}).extent().x, -1) << "wraps, no overflow";
}

TEST(RectangleTest, TruncationToIntegersIsTowardZeroAndDefinedOutOfRange)
{
    EXPECT_EQ(Rectangle::minMax({-1.5f, 0.9f}, {2.9f, 3.1f}).truncatedToIntRectangle(),
        IntRectangle::minMax({-1, 0}, {2, 3}));
    // Bounds beyond the integer range saturate to its limits, and a NaN bound, below, becomes 0.
    EXPECT_EQ(Rectangle::unbounded().truncatedToIntRectangle(),
        IntRectangle::minMax({INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}));
    EXPECT_EQ(Rectangle::minMax({nan, 0}, {0, nan}).truncatedToIntRectangle(), IntRectangle{});
}

TEST(RectangleTest, TransformedByBoundsTheFourCorners)
{
    AffineTransform2D quarterTurn;
    quarterTurn.setIdentity();
    quarterTurn.rotateRadians(std::numbers::pi_v<float> / 2);
    // 2D operations compose on the right, so this later translation acts before the rotation. The
    // rectangle first moves to x 1..3, y 0..1; the quarter turn (x, y) → (−y, x) then gives x
    // −1..0, y 1..3.
    quarterTurn.applyTranslation({1, 0});
    Rectangle r = Rectangle::minMax({0, 0}, {2, 1}).transformedBy(quarterTurn);
    EXPECT_TRUE(near(r.min, {-1, 1}));
    EXPECT_TRUE(near(r.max, {0, 3}));
}

TEST(RectangleTest, DominantSideNormalAndGap)
{
    Rectangle r = Rectangle::minMax({0, 0}, {4, 2});
    // The side is chosen by the offset from the centre (2, 1) divided by the half extent (2, 1).
    // For (3, 1.5) both axes give 0.5 and the tie goes to x, so the gap is 4 − 3 = 1 even though
    // the top is only 0.5 away. At (2.5, 1.8) the ratios are 0.25 and 0.8, so y wins. The exact
    // centre has no side: a zero normal, with gap 2.
    struct Case {
        Float2 point;
        Float2 normal;
        float gap;
    } cases[] = {
        {{5, 1}, {1, 0}, 1},
        {{-3, 1.5f}, {-1, 0}, 3},
        {{2, -1}, {0, -1}, 1},
        {{2.5f, 1.8f}, {0, 1}, 0.2f},
        {{4, 2}, {1, 0}, 0},
        {{3, 1.5f}, {1, 0}, 1},
        {{2, 1}, {0, 0}, 2},
    };
    for (const Case& c : cases) {
        DominantSide side = r.dominantSideNormal(c.point);
        EXPECT_EQ(side.normal, c.normal) << c.point.x << ", " << c.point.y;
        EXPECT_TRUE(near(side.gap, c.gap)) << c.point.x << ", " << c.point.y << ": " << side.gap;
    }
}

TEST(BoxTest, CornersCentreAndSetOperations)
{
    Box box = Box::minMax({0, 0, 0}, {1, 2, 3});
    // Bit 0 of the corner index selects the upper x bound, bit 1 the upper y and bit 2 the upper
    // z.
    auto corners = box.corners();
    EXPECT_EQ(corners[0], (Float3{0, 0, 0}));
    EXPECT_EQ(corners[1], (Float3{1, 0, 0}));
    EXPECT_EQ(corners[2], (Float3{0, 2, 0}));
    EXPECT_EQ(corners[4], (Float3{0, 0, 3}));
    EXPECT_EQ(corners[7], (Float3{1, 2, 3}));
    EXPECT_EQ(box.center(), (Float3{0.5f, 1, 1.5f}));
    EXPECT_TRUE(Box::empty().isEmpty());
    EXPECT_EQ(Box::empty().unionWith(box), box);
    EXPECT_EQ(Box::empty().unionWithPoint({1, 2, 3}), Box::minMax({1, 2, 3}, {1, 2, 3}));
    EXPECT_TRUE(box.intersectionWith(Box::minMax({2, 0, 0}, {3, 1, 1})).isEmpty());
    EXPECT_TRUE(Box::minMax({0, 0, nan}, {1, 1, 1}).isEmpty());

    ReversibleAffineTransform turn = ReversibleAffineTransform::identity();
    turn.rotateDegreesOnY(90);
    // Unlike the 2D transform, the 3D one applies later steps last. The turn maps z to x and x to
    // −z, giving x 0..3 and z −1..0, and the shift then moves x to 10..13.
    turn.translateBy({10, 0, 0});
    Box turned = box.transformedBy(turn);
    EXPECT_TRUE(near(turned.min, {10, 0, -1}));
    EXPECT_TRUE(near(turned.max, {13, 2, 0}));
}

TEST(Ray2DTest, FromPointsHasUnitDirectionAndTheDistanceAsRange)
{
    Ray2D ray = Ray2D::fromPoints({1, 1}, {4, 5});
    EXPECT_EQ(ray.direction, (Float2{0.6f, 0.8f}));
    EXPECT_EQ(ray.inverseDirection, (Float2{1 / 0.6f, 1 / 0.8f}));
    EXPECT_EQ(ray.tMin, 0.0f);
    EXPECT_EQ(ray.tMax, 5.0f);
    EXPECT_TRUE(near(ray.pointAt(5), {4, 5}));

    // Coinciding points have no direction to normalise; the result must be a zero direction and
    // range, not NaN from 0 / 0.
    Ray2D still = Ray2D::fromPoints({2, 2}, {2, 2});
    EXPECT_EQ(still.direction, (Float2{0, 0}));
    EXPECT_EQ(still.tMax, 0.0f);
}

TEST(Ray2DTest, IntersectRectangleBySlabs)
{
    Rectangle target = Rectangle::minMax({2, -1}, {3, 1});
    EXPECT_FLOAT_EQ(Ray2D::fromPoints({0, 0}, {10, 0}).intersectRectangle(target).value(), 2.0f);
    // From inside, the hit is at the ray's start, not at the exit through the far side.
    EXPECT_EQ(Ray2D::fromPoints({2.5f, 0}, {10, 0.5f}).intersectRectangle(target).value(), 0.0f) << "starts inside";
    EXPECT_FALSE(Ray2D::fromPoints({0, 2}, {10, 2}).intersectRectangle(target).hasValue()) << "passes beside";
    // The ray's range is the distance between its points, 1.5 here, so an entry at distance 2 is
    // out of reach.
    EXPECT_FALSE(Ray2D::fromPoints({0, 0}, {1.5f, 0}).intersectRectangle(target).hasValue()) << "ends before";
    EXPECT_FALSE(Ray2D::fromPoints({5, 0}, {10, 0}).intersectRectangle(target).hasValue()) << "points away";
}

TEST(OptionalTest, EmptyValueRaisesAndResetClears)
{
    Optional<float> filled = Optional<float>::of(2.5f);
    EXPECT_EQ(filled.value(), 2.5f);
    filled.reset();
    EXPECT_FALSE(filled.hasValue());
    try {
        filled.value();
        // Reached only if value() returns normally; without this line a missing exception would
        // pass unnoticed.
        ADD_FAILURE() << "no error raised";
    } catch (const Korvel::Core::AssertionFailure& failure) {
        EXPECT_EQ(failure.messageView(), "Assertion  FAILED in generated:0:0");
    }
}

} // namespace
} // namespace MathTest
