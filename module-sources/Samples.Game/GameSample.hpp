// The game sample: a window in which the player's box runs, jumps, dashes and shoots at two
// enemy boxes, with generated sound effects. Each tick runs the world's fixed steps and draws
// a frame through the window's canvas renderer.
#pragma once

#include "GameScene.hpp"

#include "Samples.Audio/AudioDevice.hpp"

#include "Korvel.Graphics.WindowSystem/EventForwarder.hpp"
#include "Korvel.Graphics.WindowSystem/Events.hpp"
#include "Korvel.Graphics.WindowSystem/WindowSystem.hpp"

namespace GameSample {

namespace WindowSystem = Korvel::Graphics::WindowSystem;

// What a key or controller button does.
enum class GameAction { none, quit, left, right, jump, dash, shoot };

// Escape quits; a and d run left and right, w jumps, left shift dashes and space shoots.
GameAction actionForKey(std::int32_t keyCode);
// The d-pad runs, A jumps, the right shoulder dashes and X shoots.
GameAction actionForControllerButton(std::uint8_t button);

// The three sound effects as playbacks of the device: a square-wave shot and two noise bursts.
GameSounds createGameSounds(Audio::AudioDevice& device);

class GameSampleProgram;
using GameEventHandler = WindowSystem::EventForwarder<GameSampleProgram>;

class GameSampleProgram {
public:
    // The window "Sample Native Game" (640 x 480, resizable) with its canvas renderer, the game
    // font, the best audio device and the level; empty when the window system gives no window or
    // the window no canvas renderer.
    static std::unique_ptr<GameSampleProgram> open(WindowSystem::WindowSystem& windowSystem);
    // Without window, font or sound: the rules and controls alone.
    explicit GameSampleProgram(std::unique_ptr<GameWorld> world);
    ~GameSampleProgram();

    // The world's steps of the tick, then a frame.
    void tick(const WindowSystem::TickEvent& tick);
    void renderFrame();
    void keyDown(std::int32_t keyCode);
    void keyUp(std::int32_t keyCode);
    void perform(GameAction action);
    void release(GameAction action);
    // Closes the window, which ends the main loop.
    void quit();

    // The window's events, which its event handler passes on while the program lives: ticks,
    // keys, controller buttons, exposure and closing.
    void onTick(const WindowSystem::TickEvent& event) { tick(event); }
    void onKeyDown(const WindowSystem::KeyDownEvent& event);
    void onKeyUp(const WindowSystem::KeyUpEvent& event);
    void onWindowExposed(const WindowSystem::WindowExposedEvent&) { renderFrame(); }
    void onWindowClose(const WindowSystem::WindowCloseEvent&) { quit(); }
    void onGameControllerButtonDown(const WindowSystem::GameControllerButtonDownEvent& event);
    void onGameControllerButtonUp(const WindowSystem::GameControllerButtonUpEvent& event);

    GameWorld& world() { return *world_; }
    const Core::SharedPointer<WindowSystem::Window>& window() const { return window_; }
    const Core::SharedPointer<WindowSystem::CanvasRenderer>& canvasRenderer() const { return renderer_; }
    const Core::SharedPointer<Audio::AudioDevice>& audioDevice() const { return audio_; }
    GameTimings timings() const { return timings_; }
    // The handler that the window has; it forwards to this program while the program lives.
    const Core::SharedPointer<GameEventHandler>& eventHandler() const { return handler_; }

private:
    std::unique_ptr<GameWorld> world_;
    Core::SharedPointer<WindowSystem::Window> window_;
    Core::SharedPointer<WindowSystem::CanvasRenderer> renderer_;
    Core::SharedPointer<Korvel::Graphics::Raster::FontFace> font_;
    Core::SharedPointer<Audio::AudioDevice> audio_;
    Core::SharedPointer<GameEventHandler> handler_;
    GameTimings timings_;
};

// The program: the default window system at 60 frames per second and the game until its
// window is closed; 0 in every case, also when there is no window.
int runGameSample();

} // namespace GameSample
