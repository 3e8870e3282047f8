#include "Korvel.Graphics.WindowSystem/WindowSystem.hpp"

#include "Korvel.Graphics.WindowSystem/TickEvent.hpp"

#include "Korvel.Core/Raise.hpp"

namespace Korvel::Graphics::WindowSystem {
namespace {

constexpr std::int64_t microsecondsPerSecond = 1000000;
// A stall of this many steps or more counts as exactly one step.
constexpr std::int64_t stallSteps = 10;

Core::SharedPointer<WindowSystem> theCurrentWindowSystem;

void clearCurrentIf(const WindowSystem* system)
{
    if (theCurrentWindowSystem.get() == system)
        theCurrentWindowSystem.reset();
}

} // namespace

Core::SharedPointer<WindowSystem> currentWindowSystem()
{
    return theCurrentWindowSystem;
}

void releaseCurrentWindowSystem()
{
    theCurrentWindowSystem.reset();
}

Core::SharedPointer<Window> WindowSystem::createWindow(const Basl::String& title, Math::Int2 extent)
{
    WindowCreateInfo info;
    info.title = title;
    info.extent = extent;
    return createWindow(info);
}

Core::SharedPointer<Window> WindowSystem::createWindow(
    const Basl::String& title, Math::Int2 position, Math::Int2 extent)
{
    WindowCreateInfo info;
    info.title = title;
    info.position = Math::Optional<Math::Int2>::of(position);
    info.extent = extent;
    return createWindow(info);
}

int WindowSystem::runMainLoop()
{
    if (!theCurrentWindowSystem)
        theCurrentWindowSystem = Core::strongFromSelf(this);
    lastTickTime_ = clock_->now();
    remainder_ = 0;
    startTime_ = clock_->now();
    try {
        while (!isQuitRequested()) {
            frameStep();
            waitForNextFrame();
        }
    } catch (...) {
        clearCurrentIf(this);
        throw;
    }
    clearCurrentIf(this);
    return 0;
}

std::int64_t WindowSystem::stepLength() const
{
    // A rate of zero has no step length: refuse it rather than divide by it.
    if (targetFrameRate_ < 1)
        Core::raiseError("The target frame rate must be at least 1 frame per second.");
    return microsecondsPerSecond / targetFrameRate_;
}

void WindowSystem::frameStep()
{
    const std::int64_t step = stepLength();
    currentTime_ = clock_->now();
    pollEvents();

    std::int64_t delta = currentTime_ - lastTickTime_;
    if (delta >= stallSteps * step)
        delta = step;
    const std::int64_t elapsedInSteps = remainder_ + delta;
    std::int64_t steps = elapsedInSteps / step;
    if (steps < 0)
        steps = 0;
    remainder_ = elapsedInSteps - steps * step;
    total_ += steps * step;

    TickEvent tick;
    tick.elapsed = currentTime_ - startTime_;
    tick.delta = delta;
    tick.total = total_;
    tick.step = step;
    tick.remainder = remainder_;
    tick.stepCount = static_cast<std::int32_t>(steps);
    tick.frameNumber = frameCounter_;
    dispatchToAll(tick);

    ++frameCounter_;
    lastTickTime_ = currentTime_;
}

void WindowSystem::waitForNextFrame()
{
    if (targetFrameRate_ < 1) {
        waitEvent();
        return;
    }
    // Measured from the start of the frame step: the period stays one frame, and a late frame
    // does not sleep.
    clock_->sleepUntil(currentTime_ + stepLength());
}

void WindowSystem::addListener(Core::SharedPointer<EventHandler> listener)
{
    listeners_.add(std::move(listener));
}

void WindowSystem::removeListener(const Core::SharedPointer<EventHandler>& listener)
{
    listeners_.remove(listener);
}

} // namespace Korvel::Graphics::WindowSystem
