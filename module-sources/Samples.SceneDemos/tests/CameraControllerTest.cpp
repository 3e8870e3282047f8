// The scene demos' camera controller, driven with events by hand on an application whose default
// scene has a camera (no engine, no window).
#include "SampleApplication.hpp"
#include "SampleApplicationView.hpp"

#include "Brevon.Runtime.Core/Camera.hpp"

#include "Korvel.Graphics.WindowSystem/GameControllerEvents.hpp"
#include "Korvel.Graphics.WindowSystem/KeyboardEvents.hpp"
#include "Korvel.Graphics.WindowSystem/MouseEvents.hpp"
#include "Korvel.Graphics.WindowSystem/TickEvent.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace Samples::SceneDemos {
namespace {

namespace Core = Korvel::Core;
using View = SampleApplicationView;
using WindowSystem::KeyDownEvent;
using WindowSystem::KeyUpEvent;

// An absolute bound, far below the smallest movement or turn expected here, about 0.0045.
constexpr float tolerance = 1e-6f;

// The view is driven through dispatch, and results are read from its public fields or from the
// camera's transform, so no frame has to be drawn.
class CameraControllerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // This is what gives the application a camera. Without it camera() would have nothing to
        // dereference, which is the case the last test sets up on its own.
        application->createDefaultScene();
        view->setApplication(application);
    }

    Runtime::Camera& camera() { return *application->getCamera(); }
    Math::Float3 position() { return camera().getTransform().translation(); }
    void down(std::int32_t key, bool repeat = false) { view->dispatch(KeyDownEvent(key, 0, repeat)); }
    void up(std::int32_t key, bool repeat = false) { view->dispatch(KeyUpEvent(key, 0, repeat)); }
    // One tick event of a 10 ms fixed step, whatever its real delta.
    void tick()
    {
        WindowSystem::TickEvent event;
        // The step is in microseconds: 10000 is 10 ms. The delta is about twelve times as long, so
        // a controller that moved by the real time would miss the expected positions clearly.
        event.step = 10000;
        event.delta = 123456;
        view->dispatch(event);
    }
    // The buttons are a bit mask, 1 for left, 2 for middle and 4 for right. The last pair is the
    // movement since the previous event; the absolute position stays at zero.
    void mouse(std::uint32_t buttons, int dx, int dy)
    {
        view->dispatch(WindowSystem::MouseMoveEvent(0, {0, 0}, 0, buttons, {dx, dy}));
    }

    Core::SharedPointer<SampleApplication> application = Core::makeSharedObject<SampleApplication>();
    Core::SharedPointer<View> view = Core::makeSharedObject<View>();
};

TEST_F(CameraControllerTest, KeysAndButtonsSetTheirLanesAndReleaseOnlyTheirOwnSign)
{
    // Pointers to members let one loop cover both request vectors: request picks the vector in the
    // view, lane the component in it, and sign is the value the key must write.
    struct Case {
        std::int32_t key;
        Math::Float3 View::*request;
        float Math::Float3::*lane;
        float sign;
    };
    const Case keys[] = {
        {View::spaceKey, &View::movementDirection, &Math::Float3::y, 1},
        {View::leftControlKey, &View::movementDirection, &Math::Float3::y, -1},
        {'a', &View::movementDirection, &Math::Float3::x, -1},
        {'d', &View::movementDirection, &Math::Float3::x, 1},
        {'w', &View::movementDirection, &Math::Float3::z, -1},
        {'s', &View::movementDirection, &Math::Float3::z, 1},
        {View::upKey, &View::rotationDirection, &Math::Float3::x, 1},
        {View::downKey, &View::rotationDirection, &Math::Float3::x, -1},
        {View::leftKey, &View::rotationDirection, &Math::Float3::y, 1},
        {View::rightKey, &View::rotationDirection, &Math::Float3::y, -1},
    };
    for (const Case& c : keys) {
        float& lane = ((*view).*c.request).*c.lane;
        down(c.key);
        EXPECT_EQ(lane, c.sign) << c.key;
        // Written directly instead of by pressing the other key, so each row needs no partner. The
        // release must leave this value alone, because its sign isn't the key's own.
        lane = -c.sign; // the opposite key took over meanwhile
        up(c.key);
        EXPECT_EQ(lane, -c.sign) << c.key;
        // With the key's own sign back in the lane, the same release must clear it. This also
        // leaves the lane at 0 for the next row.
        lane = c.sign;
        up(c.key);
        EXPECT_EQ(lane, 0.0f) << c.key;
    }

    // Holding 'a', pressing 'd', then releasing 'a' leaves x at +1.
    down('a');
    down('d');
    up('a');
    // 'a' sets -1, 'd' overwrites it with +1, and the release of 'a' finds a sign that isn't its
    // own.
    EXPECT_EQ(view->movementDirection.x, 1.0f);

    down(View::leftShiftKey);
    EXPECT_EQ(view->speedFactor, 2.0f);
    up(View::leftShiftKey);
    EXPECT_EQ(view->speedFactor, 1.0f);

    // Pairs of button index and the whole movement vector expected while the button is down.
    const std::pair<std::uint8_t, Math::Float3> buttons[] = {
        {0, {0, 1, 0}}, {9, {0, -1, 0}}, {11, {0, 0, -1}}, {12, {0, 0, 1}}, {13, {-1, 0, 0}}, {14, {1, 0, 0}}};
    for (const auto& [button, direction] : buttons) {
        // Starting from zero lets the comparison cover all three lanes, so a button that also
        // touched a neighbouring lane would fail.
        view->movementDirection = {};
        view->dispatch(WindowSystem::GameControllerButtonDownEvent(0, 0, button));
        EXPECT_TRUE(Math::Float3::closeTo(view->movementDirection, direction)) << int(button);
        view->dispatch(WindowSystem::GameControllerButtonUpEvent(0, 0, button));
        EXPECT_TRUE(Math::Float3::closeTo(view->movementDirection, {})) << int(button);
    }
    // Button 10 changes the speed and not a lane, so it is checked apart from the table.
    view->dispatch(WindowSystem::GameControllerButtonDownEvent(0, 0, 10));
    EXPECT_EQ(view->speedFactor, 2.0f);
    view->dispatch(WindowSystem::GameControllerButtonUpEvent(0, 0, 10));
    EXPECT_EQ(view->speedFactor, 1.0f);
}

TEST_F(CameraControllerTest, RepeatedKeyEventsChangeNothing)
{
    // No real press came before these, so a repeat that was acted on would show as -1 in z and as
    // a factor of 2.
    down('w', true);
    down(View::leftShiftKey, true);
    EXPECT_EQ(view->movementDirection.z, 0.0f);
    EXPECT_EQ(view->speedFactor, 1.0f);
    down('w');
    // A release marked as a repeat is ignored too: the lane keeps the -1 of the real press.
    up('w', true);
    EXPECT_EQ(view->movementDirection.z, -1.0f);
}

TEST_F(CameraControllerTest, EachTickMovesOneStepAlongTheNormalisedDirectionInCameraSpace)
{
    down('w');
    down('d');
    tick();
    // The request (1, 0, -1) has length √2. At one unit per second a 10 ms step covers 0.01, so
    // each lane gets 0.01 / 1.414, about 0.00707, and a diagonal is no faster than a straight
    // move.
    const float step = 0.01f / std::sqrt(2.0f);
    EXPECT_NEAR(position().x, step, tolerance);
    EXPECT_NEAR(position().z, -step, tolerance);

    // Turned a quarter to the left, 'w' moves along world -x; the speed key doubles the step.
    camera().setTransform(Math::ReversibleAffineTransform::identity());
    // 'w' is still held from above, so the request is now (0, 0, -1) with length 1, and the
    // doubled step is 0.02.
    up('d');
    down(View::leftShiftKey);
    // No update() comes between this and the tick: the movement direction follows the controller's
    // angles, not the orientation last written to the camera.
    view->angles = {0.0f, View::pi / 2.0f, 0.0f};
    tick();
    EXPECT_NEAR(position().x, -0.02f, tolerance);
    EXPECT_NEAR(position().z, 0.0f, tolerance);
}

TEST_F(CameraControllerTest, RotationKeysTurnAtTwoOverPiRadiansPerSecondAndRollNeverChanges)
{
    down(View::upKey);
    down(View::leftKey);
    tick();
    // Two lanes are set, so the rotation request is normalised like the movement: 2/π · 0.01 is
    // about 0.00637 radians, and divided by √2 about 0.0045 for each angle.
    const float turn = 2.0f * 0.01f / View::pi / std::sqrt(2.0f);
    EXPECT_NEAR(view->angles.x, turn, tolerance);
    EXPECT_NEAR(view->angles.y, turn, tolerance);
    EXPECT_EQ(view->angles.z, 0.0f);
    EXPECT_TRUE(Math::Float3::closeTo(position(), {})); // turning does not move
}

TEST_F(CameraControllerTest, MouseRotatesWithTheLeftButtonPansWithTheRightAndTheWheelMovesAlongZ)
{
    mouse(1 | 4, 10, 20); // both buttons: rotate first, then pan with the new angles
    // At 0.01 radians per pixel, 20 pixels down give a pitch of -0.2 and 10 pixels right a yaw of
    // -0.1.
    EXPECT_NEAR(view->angles.x, -0.2f, tolerance);
    EXPECT_NEAR(view->angles.y, -0.1f, tolerance);
    // The pan is (10, -20) pixels times 0.01, with y negated because window coordinates grow
    // downwards. The angles read here are those after the rotation, so panning before rotating
    // would give another position.
    const Math::Float3 pan = view->orientation() * Math::Float3{0.1f, -0.2f, 0.0f};
    EXPECT_TRUE(Math::Float3::closeTo(position(), pan));

    // Position and angles are both reset, so the wheel's movement lies purely along world z: two
    // notches of 0.1 towards -z.
    camera().setTransform(Math::ReversibleAffineTransform::identity());
    view->angles = {};
    view->dispatch(WindowSystem::MouseWheelEvent(0, {0, 0}, 0, {0, 2}, false));
    EXPECT_NEAR(position().z, -0.2f, tolerance);
    mouse(2, 50, 50); // the middle button does nothing
    EXPECT_NEAR(position().z, -0.2f, tolerance);
    EXPECT_EQ(view->angles.x, 0.0f);
}

TEST_F(CameraControllerTest, EveryFrameTheOrientationIsTheControllersAndTheTranslationStays)
{
    camera().translate(1.0f, 2.0f, 3.0f);
    // A rotation the controller knows nothing of; update() must replace it and not add to it.
    camera().rotateXDegrees(30.0f);
    const Math::Float3 place = position();
    view->angles = {0.25f, -0.5f, 0.0f};
    view->update();
    const Math::ReversibleAffineTransform transform = camera().getTransform();
    // The order matters: with pitch and yaw swapped, the first column would gain a y part, which
    // the comparison of c0 would catch.
    const Math::Float3x3 expected = Math::Float3x3::yRotation(-0.5f) * Math::Float3x3::xRotation(0.25f);
    // Two columns are enough, since in a rotation matrix they determine the third.
    EXPECT_TRUE(Math::Float3::closeTo(transform.matrix().c0, expected.c0));
    EXPECT_TRUE(Math::Float3::closeTo(transform.matrix().c2, expected.c2));
    EXPECT_TRUE(Math::Float3::closeTo(transform.translation(), place));
}

TEST(CameraControllerWithoutCamera, EventsTicksAndUpdatesChangeNothing)
{
    // No default scene is created here, so the application has no camera.
    auto application = Core::makeSharedObject<SampleApplication>();
    auto view = Core::makeSharedObject<View>();
    view->setApplication(application);
    view->dispatch(KeyDownEvent('w', 0, false));
    WindowSystem::TickEvent tick;
    tick.step = 10000;
    view->dispatch(tick);
    // Mask 5 is left plus right, so one event asks for both the rotation and the pan.
    view->dispatch(WindowSystem::MouseMoveEvent(0, {0, 0}, 0, 5, {3, 4}));
    view->dispatch(WindowSystem::MouseWheelEvent(0, {0, 0}, 0, {0, 1}, false));
    view->update();
    // The key's request is recorded even without a camera, while the mouse rotation leaves the
    // angles at 0.
    EXPECT_EQ(view->movementDirection.z, -1.0f);
    EXPECT_EQ(view->angles.x, 0.0f);
}

} // namespace
} // namespace Samples::SceneDemos
