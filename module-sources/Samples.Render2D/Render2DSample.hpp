// The 2D sample program: the 2D path end to end. Every tick builds a new Scene2D tree of a
// rectangle with a border, a colour triangle and "Hello World" turning about a point, with the
// timing text over it, scaled to the window's height. The rectangle changes colour while the
// mouse pointer is over it.
#pragma once

#include "Korvel.Graphics.WindowSystem/EventForwarder.hpp"
#include "Korvel.Graphics.WindowSystem/Events.hpp"
#include "Korvel.Graphics.WindowSystem/WindowSystem.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DNode.hpp"

#include "Korvel.Graphics.Core.Raster/Fonts/FontFace.hpp"

#include "Korvel.Graphics.Core.Math/AffineTransform2D.hpp"
#include "Korvel.Graphics.Core.Math/Color.hpp"
#include "Korvel.Graphics.Core.Math/Rectangle.hpp"

#include <memory>

namespace Render2DSample {

namespace Core = Korvel::Core;
namespace Math = Korvel::Graphics::Math;
namespace Scene2D = Korvel::Graphics::Scene2D;
namespace WindowSystem = Korvel::Graphics::WindowSystem;

// What a frame shows, and what the pointer is tested against.
struct Sample2DState {
    Math::Rectangle contentRectangle = Math::Rectangle::originExtent({-25.0f, 5.0f}, {200.0f, 100.0f});
    Math::Color outsideColor{0.8f, 0.2f, 0.2f, 1.0f};
    Math::Color insideColor{0.2f, 0.8f, 0.8f, 1.0f};
    Math::Color backgroundColor{0.8f, 0.2f, 0.2f, 1.0f};
    float currentTime = 0.0f;   // seconds
    float renderingTime = 0.0f; // seconds the last frame took
    Math::AffineTransform2D windowScale{};
    Math::AffineTransform2D animationTransform{};

    // At t seconds in a window h pixels high: 480 canvas units fill the height, and the content
    // turns by -t radians about its origin, which stays at the canvas point (100, 0).
    void advance(float t, float windowHeight);
    // The rectangle's colour for a pointer at p (window pixels): inside, borders included, or not.
    void pointerMovedTo(Math::Int2 p);
};

// "Current time <s>\r\nRendering time <ms> ms".
Basl::String timingText(float currentTime, float renderingSeconds);

// The frame's tree; without a font its text nodes are empty.
Core::SharedPointer<Scene2D::Scene2DNode> buildFrameScene(
    const Sample2DState& state, const Core::SharedPointer<Korvel::Graphics::Raster::FontFace>& font);

class Render2DSampleProgram {
public:
    // The window "Sample Native Rendering 2D" (640 x 480, resizable) with its canvas renderer and
    // the font at size 24; empty when there is no window or canvas renderer.
    static std::unique_ptr<Render2DSampleProgram> open(WindowSystem::WindowSystem& windowSystem);
    ~Render2DSampleProgram();

    void tick(const WindowSystem::TickEvent& tick);
    void renderFrame();
    void mouseMoved(const WindowSystem::MouseMoveEvent& event);
    void close();

    // The window's events, which its event handler passes on while the program lives.
    void onTick(const WindowSystem::TickEvent& event) { tick(event); }
    void onMouseMove(const WindowSystem::MouseMoveEvent& event) { mouseMoved(event); }
    void onWindowExposed(const WindowSystem::WindowExposedEvent&) { renderFrame(); }
    void onWindowClose(const WindowSystem::WindowCloseEvent&) { close(); }

    Sample2DState& state() { return state_; }
    const Core::SharedPointer<WindowSystem::Window>& window() const { return window_; }
    const Core::SharedPointer<WindowSystem::CanvasRenderer>& canvasRenderer() const { return canvasRenderer_; }

private:
    Render2DSampleProgram() = default;

    Core::SharedPointer<WindowSystem::Window> window_;
    Core::SharedPointer<WindowSystem::CanvasRenderer> canvasRenderer_;
    Core::SharedPointer<Korvel::Graphics::Raster::FontFace> font_;
    Core::SharedPointer<WindowSystem::EventForwarder<Render2DSampleProgram>> handler_;
    Sample2DState state_;
};

// The program: the default window system at 60 frames per second until the window is closed;
// the main loop's result, 0 when there is no window or canvas renderer.
int runRender2DSample();

} // namespace Render2DSample
