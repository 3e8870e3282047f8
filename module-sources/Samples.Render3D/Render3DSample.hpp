// The 3D sample program: the explicit 3D path of the rendering device without the engine. Each
// frame draws the checkerboard floor and cube into the scene's off-screen target, waits for it,
// and shows it through the window's canvas renderer with three timing lines over it. Dragging
// with the left mouse button turns the camera, with the right button pans it; the wheel moves
// it forward and back.
#pragma once

#include "Sample3DScene.hpp"

#include "Korvel.Graphics.WindowSystem/EventForwarder.hpp"
#include "Korvel.Graphics.WindowSystem/Events.hpp"
#include "Korvel.Graphics.WindowSystem/WindowSystem.hpp"

#include "Korvel.Graphics.Core.Raster/Fonts/FontFace.hpp"

namespace Render3DSample {

namespace WindowSystem = Korvel::Graphics::WindowSystem;

// "Current time <s>\r\nRendering 3D time <ms> ms\r\nRendering time <ms> ms\r\n".
Basl::String timingText(float currentTime, float render3DSeconds, float renderingSeconds);

class Render3DSampleProgram {
public:
    // The window "Test Window" (640 x 480, resizable), its device, canvas renderer and the scene;
    // empty when there is no window or canvas renderer, or the device refuses a scene object.
    static std::unique_ptr<Render3DSampleProgram> open(WindowSystem::WindowSystem& windowSystem);
    ~Render3DSampleProgram();

    // Takes the tick's time and the camera's new orientation, then renders a frame.
    void tick(const WindowSystem::TickEvent& tick);
    // The 3D frame, then the canvas with the scene image and the timing text.
    void renderFrame();
    void mouseMoved(const WindowSystem::MouseMoveEvent& event);
    void wheelTurned(const WindowSystem::MouseWheelEvent& event);
    void close();

    // The window's events, which its event handler passes on while the program lives.
    void onTick(const WindowSystem::TickEvent& event) { tick(event); }
    void onMouseMove(const WindowSystem::MouseMoveEvent& event) { mouseMoved(event); }
    void onMouseWheel(const WindowSystem::MouseWheelEvent& event) { wheelTurned(event); }
    void onWindowExposed(const WindowSystem::WindowExposedEvent&) { renderFrame(); }
    void onWindowClose(const WindowSystem::WindowCloseEvent&) { close(); }

    SampleCamera& camera() { return camera_; }
    Sample3DScene& scene() { return *scene_; }
    const Core::SharedPointer<WindowSystem::Window>& window() const { return window_; }
    const Core::SharedPointer<WindowSystem::CanvasRenderer>& canvasRenderer() const { return canvasRenderer_; }
    float renderingTime() const { return renderingTime_; }

private:
    Render3DSampleProgram() = default;

    Core::SharedPointer<WindowSystem::Window> window_;
    Core::SharedPointer<WindowSystem::CanvasRenderer> canvasRenderer_;
    Core::SharedPointer<Korvel::Graphics::Raster::FontFace> font_;
    std::unique_ptr<Sample3DScene> scene_;
    Core::SharedPointer<WindowSystem::EventForwarder<Render3DSampleProgram>> handler_;
    SampleCamera camera_;
    float currentTime_ = 0.0f;
    float renderingTime_ = 0.0f;
};

// The program: the default window system at 60 frames per second until the window is closed;
// the main loop's result, 0 when there is no window or canvas renderer.
int runRender3DSample();

} // namespace Render3DSample
