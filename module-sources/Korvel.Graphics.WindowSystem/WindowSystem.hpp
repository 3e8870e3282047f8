// The owner of the program's windows: it pumps their events and drives the frame with a
// fixed-step main loop that sends one tick per iteration to every listener and every window.
#pragma once

#include "Korvel.Graphics.WindowSystem/FrameClock.hpp"
#include "Korvel.Graphics.WindowSystem/Window.hpp"
#include "Korvel.Graphics.WindowSystem/WindowCreateInfo.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"

#include <cstdint>

namespace Korvel::Graphics::WindowSystem {

class WindowSystem : public Core::Shareable {
    KORVEL_CLASS(WindowSystem, Core::Shareable)

public:
    // Empty when the platform refuses the window.
    virtual Core::SharedPointer<Window> createWindow(const WindowCreateInfo& info) = 0;
    virtual Core::SharedPointer<Window> createWindow(const Basl::String& title, Math::Int2 extent);
    virtual Core::SharedPointer<Window> createWindow(const Basl::String& title, Math::Int2 position, Math::Int2 extent);
    virtual bool isQuitRequested() = 0;
    // Ticks until isQuitRequested answers true, then answers 0.
    virtual int runMainLoop();
    // Sleeps until one frame after the start of the last frame step; below one frame per
    // second waits for one platform event instead.
    virtual void waitForNextFrame();
    // Pumps the platform events and sends one tick. A target rate below 1 raises an Error.
    virtual void frameStep();
    virtual void pollEvents() = 0;
    virtual void waitEvent() = 0;
    // Every listener in registration order, then every open window.
    virtual void dispatchToAll(const Event& event) = 0;

    void addListener(Core::SharedPointer<EventHandler> listener);
    // Removes the first registration of the same object; raises when there is none.
    void removeListener(const Core::SharedPointer<EventHandler>& listener);
    const Basl::Vector<Core::SharedPointer<EventHandler>>& listeners() const { return listeners_; }

    std::int64_t targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(std::int64_t framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    std::uint32_t openWindowCount() const { return openWindowCount_; }
    std::uint32_t frameCounter() const { return frameCounter_; }
    void requestQuit() { quitRequested_ = true; }

    // The clock stays the caller's; it must outlive the window system's use of it.
    void setFrameClock(FrameClock& clock) { clock_ = &clock; }

protected:
    std::int64_t stepLength() const;

    std::int64_t targetFrameRate_ = 0;
    Basl::Vector<Core::SharedPointer<EventHandler>> listeners_;
    std::int64_t lastTickTime_ = 0;
    std::int64_t remainder_ = 0;
    std::int64_t currentTime_ = 0;
    std::int64_t startTime_ = 0;
    std::int64_t total_ = 0;
    std::uint32_t frameCounter_ = 0;
    std::uint32_t openWindowCount_ = 0;
    bool quitRequested_ = false;
    FrameClock* clock_ = &monotonicFrameClock();
};

// The window system whose main loop runs, or empty.
Core::SharedPointer<WindowSystem> currentWindowSystem();
// The at-exit clean-up of the current window system.
void releaseCurrentWindowSystem();

} // namespace Korvel::Graphics::WindowSystem
