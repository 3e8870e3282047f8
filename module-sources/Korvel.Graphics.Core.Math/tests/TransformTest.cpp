/*
 * Tests the 3D transform, which carries its inverse along with the forward map, and the 2D affine
 * transform. The 3D tests build a transform step by step and pass it to a shared check that both
 * halves still undo each other. The two types compose in opposite orders: a later 3D step acts
 * after the existing transform, a later 2D step before it. Both need an identity to start from,
 * which the tests set explicitly.
 */
#include "Korvel.Graphics.Core.Math/AffineTransform2D.hpp"
#include "Korvel.Graphics.Core.Math/ReversibleAffineTransform.hpp"

#include "MathTestSupport.hpp"

#include <functional>
#include <numbers>

namespace MathTest {
namespace {

using Transform = ReversibleAffineTransform;

// The origin isolates the translation; the other points mix signs and magnitudes so that swapped
// or negated axes show up.
const Float3 samplePoints[] = {{0, 0, 0}, {1, 2, 3}, {-4, 0.5f, 2}, {10, -10, 0.25f}};

// Both halves must describe inverse maps, whatever built the transform.
void expectConsistentInverse(const Transform& t)
{
    EXPECT_TRUE(near(t.inverseMatrix() * t.matrix(), Float3x3::identity()));
    // From y = M·x + t follows x = M⁻¹·y − M⁻¹·t, so the stored inverse translation must be M⁻¹ ·
    // (−t).
    EXPECT_TRUE(near(t.inverseTranslation(), t.inverseMatrix() * -t.translation()));
    // Checked separately because Float3 comparison leaves out w.
    EXPECT_EQ(t.translation().w, 1.0f);
    EXPECT_EQ(t.inverseTranslation().w, 1.0f);
    EXPECT_TRUE(near(t.matrix4() * t.inverseMatrix4(), Float4x4::identity()));
    for (Float3 p : samplePoints) {
        EXPECT_TRUE(near(t.inverseTransformPosition(t.transformPosition(p)), p));
        EXPECT_EQ(t.inverseTransformVector(p), t.inverseTransformPosition(p));
        // w = 1 lets the translation column act, so the 4x4 form must agree with
        // transformPosition.
        Float4 viaMatrix = t.matrix4() * Float4{p.x, p.y, p.z, 1.0f};
        EXPECT_TRUE(near(t.transformPosition(p), Float3::fromFloat4(viaMatrix)));
    }
}

TEST(ReversibleAffineTransformTest, FieldInitialiserAndIdentity)
{
    Transform fresh;
    // A default-constructed transform has all-zero matrices and maps every point to the origin;
    // only the w lanes are set. Scaling or rotating it would keep the zeros, hence the need for
    // setIdentity or identity().
    EXPECT_EQ(fresh.matrix(), Float3x3{});
    EXPECT_EQ(fresh.inverseMatrix(), Float3x3{});
    EXPECT_EQ(fresh.translation().w, 1.0f);
    EXPECT_EQ(fresh.inverseTranslation().w, 1.0f);
    fresh.setIdentity();
    EXPECT_EQ(fresh.matrix4(), Float4x4::identity());
    EXPECT_EQ(Transform::identity().inverseMatrix4(), Float4x4::identity());
}

TEST(ReversibleAffineTransformTest, RotationAfterTranslationRotatesTheTranslation)
{
    Transform t = Transform::identity();
    t.translateBy({1, 0, 0});
    t.rotateDegreesOnY(90);
    // The turn takes x to −z, so the earlier shift (1, 0, 0) becomes (0, 0, −1). The inverse turns
    // back first and then needs −1 in x.
    EXPECT_TRUE(near(t.translation(), {0, 0, -1}));
    EXPECT_TRUE(near(t.inverseTranslation(), {-1, 0, 0}));
    expectConsistentInverse(t);
}

TEST(ReversibleAffineTransformTest, ScaleAppliesAfterTheCurrentTransform)
{
    Transform t = Transform::identity();
    t.setTranslationXYZ(1, 2, 3);
    t.scaleBy({2, 2, 2});
    EXPECT_EQ(t.translation(), (Float3{2, 4, 6}));
    // The scale covers the translation as well: (1 + 1) · 2 = 4 in x. The vector below has no
    // translation and gives 2.
    EXPECT_EQ(t.transformPosition({1, 0, 0}), (Float3{4, 4, 6}));
    EXPECT_EQ(t.transformVector({1, 0, 0}), (Float3{2, 0, 0}));
    expectConsistentInverse(t);
}

TEST(ReversibleAffineTransformTest, EveryBuildingStepKeepsTheInverse)
{
    // The order matters: a non-uniform scale comes before the rotations so that the matrix stops
    // being orthonormal early, and the last step mirrors x. An inverse obtained by merely
    // transposing would fail.
    std::function<void(Transform&)> steps[] = {
        [](Transform& t) {
            t.scaleBy({2, 0.5f, 4});
        },
        [](Transform& t) { t.rotateDegreesOnX(30); },
        [](Transform& t) { t.translateByXYZ(1, -2, 3); },
        [](Transform& t) { t.rotateDegreesOnY(-75); },
        [](Transform& t) { t.translateByZ(5); },
        [](Transform& t) {
            t.setTranslation({0.5f, 0.5f, 0.5f});
        },
        [](Transform& t) { t.applyOrthonormalMatrix(Float3x3::xRotation(1.0f) * Float3x3::yRotation(0.5f)); },
        [](Transform& t) {
            t.scaleBy({-1, 3, 1});
        },
    };
    Transform t = Transform::identity();
    // The steps accumulate in one transform, so each is tested on top of the earlier ones and
    // checked at once, which ties a failure to the step that caused it.
    for (const auto& step : steps) {
        step(t);
        expectConsistentInverse(t);
    }

    Transform oriented = t;
    Float3x3 r = Float3x3::yRotation(0.25f);
    // Replaces the rotation and scale but keeps the translation. The inverse translation depends
    // on the matrix, so it has to be recomputed here too.
    oriented.setOrthonormalMatrix(r.c0, r.c1, r.c2);
    EXPECT_EQ(oriented.translation(), t.translation());
    expectConsistentInverse(oriented);
}

TEST(ReversibleAffineTransformTest, MultiplyAppliesTheSecondFactorFirst)
{
    Transform a = Transform::identity();
    a.rotateDegreesOnX(40);
    a.translateBy({1, 2, 3});
    Transform b = Transform::identity();
    b.scaleBy({2, 3, 0.5f});
    b.rotateDegreesOnY(20);
    b.translateBy({-3, 0, 1});

    Transform ab = Transform::multiply(a, b);
    expectConsistentInverse(ab);
    // The product must act like b followed by a. b's non-uniform scale and a's rotation do not
    // commute, so swapped factors would be noticed.
    for (Float3 p : samplePoints)
        EXPECT_TRUE(near(ab.transformPosition(p), a.transformPosition(b.transformPosition(p))));

    Transform inverseOfA = Transform::identity();
    // Allowed only because a consists of a rotation and a translation: its inverse matrix is then
    // orthonormal, as this setter requires. With a scale in a, this construction would not hold.
    inverseOfA.setOrthonormalMatrix(a.inverseMatrix().c0, a.inverseMatrix().c1, a.inverseMatrix().c2);
    inverseOfA.setTranslation(a.inverseTranslation());
    EXPECT_TRUE(near(Transform::multiply(a, inverseOfA).matrix4(), Float4x4::identity()));
    EXPECT_TRUE(near(Transform::multiply(inverseOfA, a).matrix4(), Float4x4::identity()));
}

TEST(ReversibleAffineTransformTest, NormalsStayPerpendicularUnderNonUniformScale)
{
    Transform t = Transform::identity();
    t.scaleBy({2, 1, 1});
    Float3 tangent = t.transformVector({1, 1, 0});
    // Normals go through the inverse transpose, here a scale of (1/2, 1, 1). The tangent becomes
    // (2, 1, 0) and the normal (0.5, −1, 0), with dot product 1 − 1 = 0; scaled like a vector, the
    // normal would be (2, −1, 0) and the product 3. The result is not renormalised.
    Float3 normal = t.transformNormal({1, -1, 0});
    EXPECT_EQ(dot(tangent, normal), 0.0f);
    EXPECT_EQ(normal, (Float3{0.5f, -1, 0}));
}

AffineTransform2D identity2D()
{
    AffineTransform2D t;
    t.setIdentity();
    return t;
}

TEST(AffineTransform2DTest, OperationsComposeOnTheRight)
{
    AffineTransform2D t = identity2D();
    EXPECT_TRUE(t.isTranslationOnly());
    t.applyTranslation({10, 0});
    EXPECT_TRUE(t.isTranslationOnly());
    t.rotateRadians(std::numbers::pi_v<float> / 2);
    EXPECT_FALSE(t.isTranslationOnly());
    t.applyScale({2, 1});
    // Scale first, then rotate, then translate.
    EXPECT_TRUE(near(t.transformPoint({1, 0}), {10, 2}));
    // (0, 1) is unchanged by the x scale, turns to (−1, 0) and moves to (9, 0). In the same way
    // (1, 0) above goes through (2, 0) and (0, 2) to (10, 2).
    EXPECT_TRUE(near(t.transformPoint({0, 1}), {9, 0}));
    EXPECT_TRUE(near(t.inverseTransformPoint(t.transformPoint({3, -7})), {3, -7}));

    AffineTransform2D other{{1, 2}, {-1, 0.5f}, {4, 4}};
    // multiply changes its object in place, so t is copied and stays available for the comparison;
    // other acts on the point before t does.
    AffineTransform2D product = t;
    product.multiply(other);
    for (Float2 p : {Float2{0, 0}, Float2{1, 3}, Float2{-2, 5}})
        EXPECT_TRUE(near(product.transformPoint(p), t.transformPoint(other.transformPoint(p))));
}

} // namespace
} // namespace MathTest
