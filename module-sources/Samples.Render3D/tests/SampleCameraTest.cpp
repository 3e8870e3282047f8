// The camera the mouse steers: dragging turns and pans, the wheel moves along the view.
#include "Sample3DScene.hpp"

#include <gtest/gtest.h>

namespace Render3DSample {
namespace {

void expectNear(Math::Float3 actual, Math::Float3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(SampleCameraTest, AtTheStartTheCameraLooksDownMinusZFromAboveTheFloor)
{
    SampleCamera camera;
    camera.update();
    EXPECT_EQ(camera.orientation, Math::Float3x3::identity());
    const Math::Float4 cubeCentre = camera.viewMatrix * Math::Float4{0.0f, 1.0f, 0.0f, 1.0f};
    EXPECT_EQ(cubeCentre, (Math::Float4{0.0f, 0.0f, -3.0f, 1.0f}));
}

TEST(SampleCameraTest, TheWheelMovesAlongTheViewAndTheRightButtonPansInTheViewPlane)
{
    SampleCamera camera;
    camera.update();
    camera.dolly(1);
    expectNear(camera.position, {0.0f, 1.0f, 2.9f});
    camera.dolly(-2);
    expectNear(camera.position, {0.0f, 1.0f, 3.1f});
    camera.drag(false, true, 10, 20); // right by 0.1, and up by -0.2 (y grows downward)
    expectNear(camera.position, {0.1f, 0.8f, 3.1f});
    camera.drag(false, false, 100, 100);
    expectNear(camera.position, {0.1f, 0.8f, 3.1f});
}

TEST(SampleCameraTest, TheLeftButtonTurnsAtTheNextUpdateAndBothButtonsPanAlongTheOldOrientation)
{
    SampleCamera camera;
    camera.update();
    const float quarterTurn = 3.14159265f / 2.0f;
    camera.drag(true, true, int(-quarterTurn * 100.0f), 0);
    EXPECT_NEAR(camera.angles.y, quarterTurn, 0.01f);
    // The pan used the orientation of the last update: along +x, not yet along the new right.
    EXPECT_NEAR(camera.position.x, -quarterTurn, 0.01f);
    EXPECT_EQ(camera.orientation, Math::Float3x3::identity());
    camera.update();
    // Yawed a quarter turn to the left, the camera looks down -x; its right is -z.
    EXPECT_NEAR(camera.orientation.c2.x, 1.0f, 1e-3f);
    EXPECT_NEAR(camera.orientation.c0.z, -1.0f, 1e-3f);
    camera.dolly(10);
    EXPECT_NEAR(camera.position.x, -quarterTurn - 1.0f, 0.01f);

    // Pitch is not limited: dragging on turns the camera over.
    SampleCamera over;
    over.drag(true, false, 0, -int(3.14159265f * 100.0f));
    over.update();
    EXPECT_NEAR(over.orientation.c1.y, -1.0f, 1e-3f) << "upside down";
}

} // namespace
} // namespace Render3DSample
