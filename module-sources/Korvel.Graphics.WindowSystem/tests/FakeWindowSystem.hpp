// A window system without a platform: its frames end after a set number of ticks, and it
// counts how often the loop asks it for platform events.
#pragma once

#include "Korvel.Graphics.WindowSystem/WindowSystem.hpp"

#include <cstdint>
#include <vector>

namespace Korvel::Graphics::WindowSystem {

class FakeWindowSystem : public WindowSystem {
    KORVEL_CLASS(FakeWindowSystem, WindowSystem)

public:
    using WindowSystem::createWindow;
    Core::SharedPointer<Window> createWindow(const WindowCreateInfo&) override { return {}; }
    bool isQuitRequested() override { return quitRequested_ || frameCounter_ >= frameLimit; }
    void pollEvents() override { ++polls; }
    void waitEvent() override { ++waits; }
    void dispatchToAll(const Event& event) override
    {
        for (const auto& listener : listeners_)
            listener->dispatch(event);
    }

    std::uint32_t frameLimit = 0;
    int polls = 0;
    int waits = 0;
};

// Answers the given times in order; records every sleep deadline.
class ScriptedClock final : public FrameClock {
public:
    explicit ScriptedClock(std::vector<std::int64_t> times) : times(std::move(times)) { }

    std::int64_t now() override { return reads < times.size() ? times[reads++] : times.back(); }
    void sleepUntil(std::int64_t deadline) override { deadlines.push_back(deadline); }

    std::vector<std::int64_t> times;
    std::size_t reads = 0;
    std::vector<std::int64_t> deadlines;
};

} // namespace Korvel::Graphics::WindowSystem
