/*
 * Pins down the conventions of the projection matrices and of Frustum: the view looks down −z,
 * depth runs from 1 at the near plane to 0 at the far plane, and frustum planes face outwards. The
 * projection tests push view-space points through a matrix and divide by w. The frustum tests
 * compare corners and planes with hand-computed values, then reuse one shared check after
 * building, splitting and moving a frustum. The last test covers the box rejection that relies on
 * those outward planes.
 */
#include "Korvel.Graphics.Core.Math/Frustum.hpp"
#include "Korvel.Graphics.Core.Math/Projection.hpp"

#include "MathTestSupport.hpp"

#include <limits>

namespace MathTest {
namespace {

constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// Clip coordinates after the division by w.
Float3 project(const Float4x4& projection, Float3 viewPoint)
{
    // w = 1 makes the point a position, so the matrix's translation column takes part. The caller
    // must keep viewPoint off the plane where clip.w is 0, since the division is unguarded.
    Float4 clip = projection * Float4{viewPoint.x, viewPoint.y, viewPoint.z, 1.0f};
    return {clip.x / clip.w, clip.y / clip.w, clip.z / clip.w};
}

TEST(ProjectionTest, PerspectiveHasReversedDepth)
{
    Float4x4 projection = perspectiveProjection(90, 1, 0.1f, 100, false);
    // Depth follows near · (far − d) / (d · (far − near)) for a point at distance d. At d = 50
    // that is 0.1 · 50 / (50 · 99.9) = 0.1 / 99.9, as the last case expects.
    struct Case {
        Float3 view;
        Float3 ndc;
    } cases[] = {
        {{0, 0, -0.1f}, {0, 0, 1}},
        {{0, 0, -100}, {0, 0, 0}},
        {{0.1f, 0.1f, -0.1f}, {1, 1, 1}}, // the near plane's top right corner (tan 45° = 1)
        {{-50, 25, -50}, {-1, 0.5f, 0.1f / 99.9f}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(near(project(projection, c.view), c.ndc)) << c.view.z;
    // Clip w must equal the distance in front of the camera, so that dividing by it gives the
    // perspective.
    EXPECT_EQ((projection * Float4{0, 0, -7, 1}).w, 7.0f);
}

TEST(ProjectionTest, FlipYNegatesOnlyTheYRow)
{
    Float4x4 plain = perspectiveProjection(60, 1.5f, 0.5f, 50, false);
    Float4x4 flipped = perspectiveProjection(60, 1.5f, 0.5f, 50, true);
    Float4 point{0.3f, -0.7f, -4, 1};
    Float4 a = plain * point;
    Float4 b = flipped * point;
    // Equality is exact because flipping may only change the sign of y; x, depth and w must come
    // out the same.
    EXPECT_EQ(b, (Float4{a.x, -a.y, a.z, a.w}));

    Float4x4 ortho = orthographicProjection(-2, 4, -1, 3, 1, 9, false);
    Float4x4 orthoFlipped = orthographicProjection(-2, 4, -1, 3, 1, 9, true);
    a = ortho * point;
    b = orthoFlipped * point;
    EXPECT_EQ(b, (Float4{a.x, -a.y, a.z, a.w}));
}

TEST(ProjectionTest, OrthographicMapsTheBoxToTheClipVolume)
{
    Float4x4 projection = orthographicProjection(-1, 1, -1, 1, 0, 10, false);
    EXPECT_EQ(project(projection, {0, 0, 0}), (Float3{0, 0, 1}));
    EXPECT_EQ(project(projection, {0, 0, -10}), (Float3{0, 0, 0}));
    // The arguments are left, right, bottom, top, near, far. An off-centre box catches a missing
    // offset term, which the symmetric box above cannot: x = 2 must land on −1 and x = 6 on 1.
    Float4x4 offCentre = orthographicProjection(2, 6, -3, -1, 1, 9, false);
    EXPECT_TRUE(near(project(offCentre, {2, -1, -9}), {-1, 1, 0}));
    EXPECT_TRUE(near(project(offCentre, {6, -3, -1}), {1, -1, 1}));

    Box box = Box::minMax({-1, -1, -10}, {1, 1, -2});
    // Near and far are distances along −z, so the box's z range of −10 to −2 becomes near 2 and
    // far 10.
    EXPECT_EQ(frustumOrthographicProjection(box, true), orthographicProjection(-1, 1, -1, 1, 2, 10, true));
}

// Every corner lies inside (or on) every plane, and the centre lies strictly inside.
void expectPlanesFaceOutwards(const Frustum& frustum)
{
    // The mean of the eight corners (0.125 each) is strictly inside any frustum with volume, so a
    // plane with a flipped normal gives it a positive distance and fails.
    auto corners = frustum.corners();
    Float3 centre{};
    for (Float3 c : corners)
        centre = centre + c * 0.125f;
    for (const Plane& plane : frustum.planes()) {
        EXPECT_NEAR(dot(plane.normal(), plane.normal()), 1.0f, 1e-5f);
        EXPECT_LT(plane.signedDistance(centre), 0.0f);
        // Each corner lies on some of the planes itself, where rounding may leave a tiny positive
        // distance; hence the 1e-4 allowance.
        for (Float3 c : corners)
            EXPECT_LE(plane.signedDistance(c), 1e-4f);
    }
}

TEST(FrustumTest, PerspectiveCornersAndPlanes)
{
    // The 90 degree angle is vertical and the aspect ratio 2 widens x: at distance 1 the half
    // height is tan 45° = 1 and the half width 2, and at distance 10 they are 10 and 20. In the
    // corner index, bit 0 selects right, bit 1 top and bit 2 far.
    Frustum frustum = Frustum::makePerspective(90, 2, 1, 10);
    auto corners = frustum.corners();
    EXPECT_TRUE(near(corners[0], {-2, -1, -1}));
    EXPECT_TRUE(near(corners[3], {2, 1, -1}));
    EXPECT_TRUE(near(corners[4], {-20, -10, -10}));
    EXPECT_TRUE(near(corners[7], {20, 10, -10}));
    auto planes = frustum.planes();
    EXPECT_TRUE(near(planes[0].normal(), {0, 0, 1}));  // near
    EXPECT_TRUE(near(planes[1].normal(), {0, 0, -1})); // far
    EXPECT_LT(planes[2].x, 0.0f);                      // left
    EXPECT_GT(planes[3].x, 0.0f);                      // right
    EXPECT_LT(planes[4].y, 0.0f);                      // bottom
    EXPECT_GT(planes[5].y, 0.0f);                      // top
    // The stored distance is the normal's dot product with a point on the plane: (0, 0, 1) · (0,
    // 0, −1) = −1 for near, (0, 0, −1) · (0, 0, −10) = 10 for far.
    EXPECT_NEAR(planes[0].distance, -1.0f, 1e-6f);
    EXPECT_NEAR(planes[1].distance, 10.0f, 1e-5f);
    expectPlanesFaceOutwards(frustum);
}

TEST(FrustumTest, OrthographicSplitAndTransformKeepPlanesOutwards)
{
    Frustum ortho = Frustum::makeOrthographic(Box::minMax({-1, -2, -10}, {1, 2, -2}));
    EXPECT_EQ(ortho.corners()[0], (Float3{-1, -2, -2}));
    EXPECT_EQ(ortho.corners()[5], (Float3{1, -2, -10}));
    expectPlanesFaceOutwards(ortho);

    Frustum perspective = Frustum::makePerspective(60, 1, 1, 9);
    Frustum whole = perspective.split(0, 1);
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(near(whole.corners()[i], perspective.corners()[i]));
    // Split fractions interpolate linearly along the edges from near to far corners, so 0.5 puts
    // the new near corners at the edge midpoints and leaves the far corners in place.
    Frustum farHalf = perspective.split(0.5f, 1);
    EXPECT_TRUE(near(farHalf.corners()[0], (perspective.corners()[0] + perspective.corners()[4]) * 0.5f));
    EXPECT_TRUE(near(farHalf.corners()[4], perspective.corners()[4]));
    expectPlanesFaceOutwards(farHalf);

    ReversibleAffineTransform camera = ReversibleAffineTransform::identity();
    // The quarter turn about y takes −z to −x, and the translation, applied after it, moves the
    // apex to (0, 0, 5).
    camera.rotateDegreesOnY(90);
    camera.translateBy({0, 0, 5});
    Frustum moved = perspective.transformedBy(camera);
    EXPECT_TRUE(near(moved.corners()[0], camera.transformPosition(perspective.corners()[0])));
    expectPlanesFaceOutwards(moved);
    // Looking down −x from (0, 0, 5) now.
    EXPECT_TRUE(moved.intersectsBox(Box::minMax({-5, -0.5f, 4.5f}, {-4, 0.5f, 5.5f})));
    // The mirror image of the box above, now behind the camera, so a wrong turning direction fails
    // both checks.
    EXPECT_FALSE(moved.intersectsBox(Box::minMax({4, -0.5f, 4.5f}, {5, 0.5f, 5.5f})));
}

TEST(FrustumTest, IntersectsBoxRejectsBoxesOutsideAnyPlane)
{
    Frustum frustum = Frustum::makePerspective(90, 1, 1, 100);
    // At depth 11 the frustum reaches only 11 units sideways and upwards, so boxes starting at 12
    // are outside. The enclosing box has no corner inside the frustum and must still count as
    // intersecting. A NaN bound must lead to rejection, although comparisons with NaN are false.
    struct Case {
        const char* what;
        Box box;
        bool expected;
    } cases[] = {
        {"behind the near plane", Box::minMax({-1, -1, -0.9f}, {1, 1, 5}), false},
        {"beyond the far plane", Box::minMax({-1, -1, -200}, {1, 1, -101}), false},
        {"left of the frustum", Box::minMax({-30, -1, -11}, {-12, 1, -10}), false},
        {"above the frustum", Box::minMax({-1, 12, -11}, {1, 30, -10}), false},
        {"inside", Box::minMax({-1, -1, -11}, {1, 1, -10}), true},
        {"straddling the near plane", Box::minMax({-0.5f, -0.5f, -2}, {0.5f, 0.5f, 0}), true},
        {"containing the whole frustum", Box::minMax({-1000, -1000, -1000}, {1000, 1000, 1000}), true},
        {"with a NaN bound", Box::minMax({-1, -1, nan}, {1, 1, -10}), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frustum.intersectsBox(c.box), c.expected) << c.what;
}

} // namespace
} // namespace MathTest
