/*
 * Turns keyboard, game controller and mouse input into a camera that flies through the scene. Key
 * and button presses only record requests in shared direction vectors and a speed factor, which
 * onTick turns into steps for as long as they are held. Mouse events act at once on the angles or
 * the camera's position. The position lives in the camera's transform, while the orientation is
 * kept as angles here and written to the camera in update().
 */
#include "SampleApplicationView.hpp"

#include "Brevon.Runtime.Core/Camera.hpp"

#include "Korvel.Graphics.WindowSystem/GameControllerEvents.hpp"
#include "Korvel.Graphics.WindowSystem/KeyboardEvents.hpp"
#include "Korvel.Graphics.WindowSystem/MouseEvents.hpp"
#include "Korvel.Graphics.WindowSystem/TickEvent.hpp"

#include <cmath>

namespace Samples::SceneDemos {

namespace {

// What a key or controller button asks for while it is held: one lane of the movement or the
// rotation request set to a sign. Releasing it clears the lane only while the lane still holds
// that sign, so that the opposite key pressed meanwhile keeps its request.
struct DirectionBinding {
    std::int32_t code;
    // Pointers to members let one table row name both the vector and its component, so press and
    // release need no case for each key.
    Math::Float3 SampleApplicationView::*request;
    float Math::Float3::*lane;
    float sign;
};

using View = SampleApplicationView;

// Several keys share a lane with opposite signs; in each lane the latest press wins. The
// controller buttons below write to the same movement lanes.
constexpr DirectionBinding keyBindings[] = {
    {View::spaceKey, &View::movementDirection, &Math::Float3::y, 1.0f},
    {View::leftControlKey, &View::movementDirection, &Math::Float3::y, -1.0f},
    {'a', &View::movementDirection, &Math::Float3::x, -1.0f},
    {'d', &View::movementDirection, &Math::Float3::x, 1.0f},
    {'w', &View::movementDirection, &Math::Float3::z, -1.0f},
    {'s', &View::movementDirection, &Math::Float3::z, 1.0f},
    {View::upKey, &View::rotationDirection, &Math::Float3::x, 1.0f},
    {View::downKey, &View::rotationDirection, &Math::Float3::x, -1.0f},
    {View::leftKey, &View::rotationDirection, &Math::Float3::y, 1.0f},
    {View::rightKey, &View::rotationDirection, &Math::Float3::y, -1.0f},
};

// Game-controller buttons: A, left shoulder, d-pad up, down, left, right.
constexpr DirectionBinding buttonBindings[] = {
    {0, &View::movementDirection, &Math::Float3::y, 1.0f},
    {9, &View::movementDirection, &Math::Float3::y, -1.0f},
    {11, &View::movementDirection, &Math::Float3::z, -1.0f},
    {12, &View::movementDirection, &Math::Float3::z, 1.0f},
    {13, &View::movementDirection, &Math::Float3::x, -1.0f},
    {14, &View::movementDirection, &Math::Float3::x, 1.0f},
};
constexpr std::int32_t speedButton = 10; // right shoulder

// The table's length is deduced from the array, so both tables go through the same code; a code
// without a row changes nothing.
template <std::size_t count>
void press(View& view, const DirectionBinding (&bindings)[count], std::int32_t code)
{
    for (const DirectionBinding& binding : bindings)
        if (binding.code == code)
            (view.*binding.request).*binding.lane = binding.sign;
}

template <std::size_t count>
void release(View& view, const DirectionBinding (&bindings)[count], std::int32_t code)
{
    for (const DirectionBinding& binding : bindings) {
        if (binding.code != code)
            continue;
        float& lane = (view.*binding.request).*binding.lane;
        // The product is positive only when the lane still has this binding's sign. Hold a (x =
        // -1), press d (x = 1), release a: 1 * -1 is negative and the move to the right goes on.
        // Releasing d then clears the lane.
        if (lane * binding.sign > 0.0f)
            lane = 0.0f;
    }
}

// A NaN lane counts as zero.
bool isNonZero(float lane)
{
    return lane > 0.0f || lane < 0.0f;
}

// Guards the normalisation in onTick, as a zero vector has no direction.
bool anyLaneNonZero(Math::Float3 v)
{
    return isNonZero(v.x) || isNonZero(v.y) || isNonZero(v.z);
}

} // namespace

// Pitch about x acts first and yaw about the upright y axis second, so yaw never tilts the
// horizon. A yaw of a quarter turn takes the view direction from -z to -x. The z angle is not
// used.
Math::Float3x3 SampleApplicationView::orientation() const
{
    return Math::Float3x3::yRotation(angles.y) * Math::Float3x3::xRotation(angles.x);
}

void SampleApplicationView::onTick(const WindowSystem::TickEvent& tick)
{
    const auto camera = getCamera();
    if (!camera)
        return;
    // One fixed step per tick event, whatever the frame's real delta.
    const float step = static_cast<float>(tick.stepSeconds());
    // Rotation comes before movement, so a step taken in the same tick already follows the new
    // angles.
    if (anyLaneNonZero(rotationDirection)) {
        // Two keys together turn no faster than one. The rate is 2 / pi, about 0.64 radians per
        // second of step time.
        const Math::Float3 turn = Math::normalized(rotationDirection) * (2.0f * step) / pi;
        angles = {angles.x + turn.x, angles.y + turn.y, angles.z + turn.z};
    }
    // Normalising keeps diagonals at the same speed: w and d together give about (0.71, 0, -0.71).
    // With a speed factor of 1 that is one unit per second of step time.
    if (anyLaneNonZero(movementDirection))
        camera->translateBy(orientation() * (Math::normalized(movementDirection) * speedFactor * step));
}

void SampleApplicationView::onKeyDown(const WindowSystem::KeyDownEvent& event)
{
    // A repeat from a key held down would take the lane back from an opposite key pressed after
    // it.
    if (event.isRepeat)
        return;
    if (event.keyCode == leftShiftKey)
        speedFactor = 2.0f;
    press(*this, keyBindings, event.keyCode);
}

void SampleApplicationView::onKeyUp(const WindowSystem::KeyUpEvent& event)
{
    if (event.isRepeat)
        return;
    if (event.keyCode == leftShiftKey)
        speedFactor = 1.0f;
    release(*this, keyBindings, event.keyCode);
}

void SampleApplicationView::onGameControllerButtonDown(const WindowSystem::GameControllerButtonDownEvent& event)
{
    if (event.button == speedButton)
        speedFactor = 2.0f;
    press(*this, buttonBindings, event.button);
}

void SampleApplicationView::onGameControllerButtonUp(const WindowSystem::GameControllerButtonUpEvent& event)
{
    if (event.button == speedButton)
        speedFactor = 1.0f;
    release(*this, buttonBindings, event.button);
}

void SampleApplicationView::onMouseMove(const WindowSystem::MouseMoveEvent& event)
{
    const auto camera = getCamera();
    if (!camera)
        return;
    const float dx = static_cast<float>(event.delta.x);
    const float dy = static_cast<float>(event.delta.y);
    if (event.isLeftButtonPressed()) {
        // Dragging right lowers the yaw and so turns the view to the right. The pitch has no limit
        // here.
        angles.x += -dy * mouseRadiansPerPixel;
        angles.y += -dx * mouseRadiansPerPixel;
    }
    // After the rotation: with both buttons held the pan follows the new angles.
    if (event.isRightButtonPressed())
        camera->translateBy(orientation() * (Math::Float3{dx, -dy, 0.0f} * mousePanPerPixel));
}

void SampleApplicationView::onMouseWheel(const WindowSystem::MouseWheelEvent& event)
{
    const auto camera = getCamera();
    if (!camera)
        return;
    // The camera looks along its own -z, so a positive scroll moves it forward.
    camera->translateBy(orientation() * Math::Float3{0.0f, 0.0f, static_cast<float>(event.scrollDelta.y) * -wheelStep});
}

void SampleApplicationView::update()
{
    const auto camera = getCamera();
    if (camera) {
        // The translation stays; the orientation is the controller's, whatever the scene set.
        Math::ReversibleAffineTransform transform = camera->getTransform();
        const Math::Float3x3 rotation = orientation();
        // The three columns must be perpendicular and of unit length, which a product of two
        // rotations gives.
        transform.setOrthonormalMatrix(rotation.c0, rotation.c1, rotation.c2);
        camera->setTransform(transform);
    }
    // Runs with or without a camera, and after the transform is set, so the base class finds the
    // new orientation in place.
    ApplicationView::update();
}

} // namespace Samples::SceneDemos
