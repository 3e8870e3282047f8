/*
 * Joins the game's rules to a window, its input and its sound. Key and button events are first
 * turned into actions, which call the world directly; a tick then advances the world, measures the
 * time taken and draws a frame from the world's state. Opening creates the window and renderer
 * before the program object, so a failure there yields no program. The world can also be driven
 * without a window, in which case ticks still run the rules and drawing is skipped.
 */
#include "GameSample.hpp"

#include "Samples.Audio/AudioDriver.hpp"
#include "Samples.Audio/NoiseSound.hpp"
#include "Samples.Audio/SquareWaveSound.hpp"

#include "Korvel.Graphics.WindowSystem/WindowSystemRegistry.hpp"

#include "Korvel.Graphics.Core.Raster/Fonts/FontCache.hpp"

#include "Korvel.Core/MonotonicClock.hpp"

namespace GameSample {
namespace {

constexpr std::int32_t escapeKey = 27;
constexpr std::int32_t spaceKey = 32;
constexpr std::int32_t leftShiftKey = 0x400000E1;
constexpr std::uint8_t buttonA = 0;
constexpr std::uint8_t buttonX = 2;
constexpr std::uint8_t rightShoulderButton = 10;
constexpr std::uint8_t dpadLeftButton = 13;
constexpr std::uint8_t dpadRightButton = 14;
constexpr std::uint32_t fontSize = 12;
constexpr std::int64_t framesPerSecond = 60;
constexpr Math::Color clearColor{0.1f, 0.1f, 0.1f, 1.0f};

float secondsSince(std::int64_t startMicroseconds)
{
    return float(Core::microsecondsToSeconds(Core::monotonicMicroseconds() - startMicroseconds));
}

// Filled by position in createGameSounds, so the order of the fields matters: the shot's 0.35f is
// its sustain level and its last value, 0.3f, the release.
struct Envelope {
    float gain, attack, decay, sustainLevel, sustainTime, release;
};

template <class Sound>
Core::SharedPointer<Sound> shaped(const Envelope& envelope)
{
    Core::SharedPointer<Sound> sound = Core::makeSharedObject<Sound>();
    sound->gain = envelope.gain;
    sound->attack = envelope.attack;
    sound->decay = envelope.decay;
    sound->sustainLevel = envelope.sustainLevel;
    sound->sustainTime = envelope.sustainTime;
    sound->release = envelope.release;
    return sound;
}

} // namespace

GameAction actionForKey(std::int32_t keyCode)
{
    switch (keyCode) {
    case escapeKey: return GameAction::quit;
    case 'a': return GameAction::left;
    case 'd': return GameAction::right;
    case 'w': return GameAction::jump;
    case leftShiftKey: return GameAction::dash;
    case spaceKey: return GameAction::shoot;
    default: return GameAction::none;
    }
}

GameAction actionForControllerButton(std::uint8_t button)
{
    switch (button) {
    case dpadLeftButton: return GameAction::left;
    case dpadRightButton: return GameAction::right;
    case buttonA: return GameAction::jump;
    case rightShoulderButton: return GameAction::dash;
    case buttonX: return GameAction::shoot;
    default: return GameAction::none;
    }
}

GameSounds createGameSounds(Audio::AudioDevice& device)
{
    GameSounds sounds;
    Core::SharedPointer<Audio::SquareWaveSound> shot =
        shaped<Audio::SquareWaveSound>({0.1f, 0.05f, 0.05f, 0.35f, 0.1f, 0.3f});
    shot->frequency = 150.0f;
    shot->duty = 0.15f;
    sounds.shot = device.createSourcePlayback(shot);
    sounds.jump = device.createSourcePlayback(shaped<Audio::NoiseSound>({0.1f, 0.015f, 0.015f, 0.2f, 0.05f, 0.1f}));
    sounds.dash = device.createSourcePlayback(shaped<Audio::NoiseSound>({0.1f, 0.05f, 0.02f, 0.2f, 0.1f, 0.2f}));
    return sounds;
}

// The handler gets a reference to this program, whose address must therefore stay the same for its
// whole life; open keeps it behind a unique_ptr.
GameSampleProgram::GameSampleProgram(std::unique_ptr<GameWorld> world)
    : world_(std::move(world)), handler_(Core::makeSharedObject<GameEventHandler>(*this))
{
}

GameSampleProgram::~GameSampleProgram()
{
    // The window shares the handler and may outlive the program, so the handler is cut off before
    // the members it would reach are destroyed.
    handler_->forget(window_.get());
}

std::unique_ptr<GameSampleProgram> GameSampleProgram::open(WindowSystem::WindowSystem& windowSystem)
{
    WindowSystem::WindowCreateInfo info;
    info.title = Basl::String::fromCString("Sample Native Game");
    info.extent = {640, 480};
    info.resizable = true;
    Core::SharedPointer<WindowSystem::Window> window = windowSystem.createWindow(info);
    if (!window)
        return nullptr;
    Core::SharedPointer<WindowSystem::CanvasRenderer> renderer = window->createCanvasRenderer();
    if (!renderer) {
        window->destroy();
        return nullptr;
    }
    auto game = std::make_unique<GameSampleProgram>(GameWorld::createLevel());
    game->window_ = std::move(window);
    game->renderer_ = std::move(renderer);
    // Without a usable default font the game still opens; font_ stays empty and the overlay shows
    // no times.
    if (Core::SharedPointer<Korvel::Graphics::Raster::FontFamily> family =
            Korvel::Graphics::Raster::defaultFontFamily();
        family && family->regular)
        game->font_ = family->regular->faceForSize(fontSize);
    // Set after window, renderer and font are stored, since an exposure event can lead straight to
    // renderFrame, which uses them.
    game->window_->setEventHandler(game->handler_);
    game->audio_ = Audio::createBestAudioDevice();
    game->world_->sounds = createGameSounds(*game->audio_);
    return game;
}

void GameSampleProgram::tick(const WindowSystem::TickEvent& tick)
{
    const std::int64_t start = Core::monotonicMicroseconds();
    // A tick with a stepCount of 0 leaves the world as it was and only draws a frame.
    world_->step(float(tick.stepSeconds()), tick.stepCount);
    timings_.updateSeconds = secondsSince(start);
    renderFrame();
}

void GameSampleProgram::renderFrame()
{
    if (!renderer_ || !window_)
        return;
    const std::int64_t start = Core::monotonicMicroseconds();
    renderer_->setClearColor(clearColor);
    const float height = float(window_->getSize().y);
    renderer_->render(buildWorldNode(*world_, height)->add(buildOverlayNode(*world_, height, font_, timings_)));
    renderer_->present();
    // Known only after the frame is presented, so the overlay shows the previous frame's rendering
    // time beside the current tick's update time.
    timings_.renderingSeconds = secondsSince(start);
}

void GameSampleProgram::keyDown(std::int32_t keyCode)
{
    perform(actionForKey(keyCode));
}

void GameSampleProgram::keyUp(std::int32_t keyCode)
{
    release(actionForKey(keyCode));
}

void GameSampleProgram::perform(GameAction action)
{
    switch (action) {
    case GameAction::none: return;
    case GameAction::quit: quit(); return;
    case GameAction::left: world_->moveLeft(); return;
    case GameAction::right: world_->moveRight(); return;
    case GameAction::jump: world_->jump(); return;
    case GameAction::dash: world_->dash(); return;
    case GameAction::shoot: world_->fireBullet(); return;
    }
}

// Only running lasts as long as its key is held; the other actions happen once on the press, so
// their release is ignored.
void GameSampleProgram::release(GameAction action)
{
    if (action == GameAction::left)
        world_->stopMovingLeft();
    else if (action == GameAction::right)
        world_->stopMovingRight();
}

void GameSampleProgram::quit()
{
    if (window_)
        window_->destroy();
}

void GameSampleProgram::onKeyDown(const WindowSystem::KeyDownEvent& event)
{
    // Key repeat would otherwise make a held space bar fire again and again, and a held w jump
    // anew after a landing.
    if (!event.isRepeat)
        keyDown(event.keyCode);
}

void GameSampleProgram::onKeyUp(const WindowSystem::KeyUpEvent& event)
{
    if (!event.isRepeat)
        keyUp(event.keyCode);
}

void GameSampleProgram::onGameControllerButtonDown(const WindowSystem::GameControllerButtonDownEvent& event)
{
    perform(actionForControllerButton(event.button));
}

void GameSampleProgram::onGameControllerButtonUp(const WindowSystem::GameControllerButtonUpEvent& event)
{
    release(actionForControllerButton(event.button));
}

int runGameSample()
{
    Core::SharedPointer<WindowSystem::WindowSystem> windowSystem =
        WindowSystem::WindowSystemRegistry::instance().createDefaultWindowSystem();
    if (!windowSystem)
        return 0;
    windowSystem->setTargetFrameRate(framesPerSecond);
    // Declared after windowSystem, so on return the game lets go of its window before the window
    // system is released.
    std::unique_ptr<GameSampleProgram> game = GameSampleProgram::open(*windowSystem);
    if (!game)
        return 0;
    // The sounds were made by open, so they are ready when the device starts. runMainLoop returns
    // once the window is closed, and the device is closed while the game still holds it.
    game->audioDevice()->resume();
    windowSystem->runMainLoop();
    game->audioDevice()->close();
    return 0;
}

} // namespace GameSample
