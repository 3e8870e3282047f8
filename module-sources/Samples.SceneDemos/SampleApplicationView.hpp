// The scene demos' view: a free-flying camera controller. Keys, controller buttons and the mouse
// set the requested movement, rotation and speed; every tick event moves the camera one fixed
// step, and every frame rebuilds its orientation from the controller's angles (yaw about y, then
// pitch about x). Without a camera every operation does nothing.
#pragma once
#include "Brevon.Runtime.Core/ApplicationView.hpp"

#include "Korvel.Graphics.Core.Math/Float3.hpp"
#include "Korvel.Graphics.Core.Math/Float3x3.hpp"

namespace Samples::SceneDemos {

namespace Runtime = Brevon::Runtime;
namespace Math = Korvel::Graphics::Math;
namespace WindowSystem = Korvel::Graphics::WindowSystem;

class SampleApplicationView : public Runtime::ApplicationView {
    KORVEL_CLASS(SampleApplicationView, Runtime::ApplicationView)

public:
    // Key codes of the platform layer (SDL2's).
    static constexpr std::int32_t spaceKey = 32;
    static constexpr std::int32_t leftControlKey = 0x400000E0;
    static constexpr std::int32_t leftShiftKey = 0x400000E1;
    static constexpr std::int32_t upKey = 0x40000052;
    static constexpr std::int32_t downKey = 0x40000051;
    static constexpr std::int32_t leftKey = 0x40000050;
    static constexpr std::int32_t rightKey = 0x4000004F;

    static constexpr float mouseRadiansPerPixel = 0.01f;
    static constexpr float mousePanPerPixel = 0.01f;
    static constexpr float wheelStep = 0.1f;
    static constexpr float pi = 3.14159265f;

    void onTick(const WindowSystem::TickEvent& tick) override;
    void onKeyDown(const WindowSystem::KeyDownEvent& event) override;
    void onKeyUp(const WindowSystem::KeyUpEvent& event) override;
    void onMouseMove(const WindowSystem::MouseMoveEvent& event) override;
    void onMouseWheel(const WindowSystem::MouseWheelEvent& event) override;
    void onGameControllerButtonDown(const WindowSystem::GameControllerButtonDownEvent& event) override;
    void onGameControllerButtonUp(const WindowSystem::GameControllerButtonUpEvent& event) override;
    void update() override;

    // Yaw about y times pitch about x; roll is integrated but never used.
    Math::Float3x3 orientation() const;

    Math::Float3 movementDirection; // camera space, each lane -1, 0 or +1
    float speedFactor = 1.0f;       // 2 while a speed key or button is held
    Math::Float3 angles;            // pitch, yaw, roll in radians
    Math::Float3 rotationDirection; // pitch, yaw; the third lane stays 0
};

} // namespace Samples::SceneDemos
