// A soak of an application's main view in a real SDL window, driven by the application's ticks:
// it counts the frames the loop draws, takes the process's resident memory after 100 and after
// 600 of them, resizes the window to 800 x 600 and takes it again after 100 and 600 frames at
// the new size, then asks the loop to quit. Frames are counted, not timed, and the loop's rate
// is raised so that they follow one another as fast as the device draws them. Each soak runs in
// a child process of its own (soakInChildProcess), so that it starts without the devices,
// windows and caches of the runs before it and measures only its own.
#pragma once
#include "Brevon.Runtime.Core/Application.hpp"
#include "Brevon.Runtime.Core/ApplicationView.hpp"
#include "Brevon.Runtime.Core/Engine.hpp"
#include "Brevon.Runtime.Core/ViewWindow.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/SdlWindow.hpp"

#include "ChildProcess.hpp"
#include "ResidentMemory.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>

namespace Brevon::Runtime::Testing {

class MemorySoak {
public:
    static constexpr int settledFrames = 100;
    static constexpr int soakedFrames = 600;
    static constexpr std::int64_t allowedGrowth = std::int64_t(32) << 20;
    static constexpr ViewExtent resizedExtent{800, 600};
    // Never hang: the script went wrong when the frames take this many ticks.
    static constexpr int tickLimit = 4 * soakedFrames;

    // Called by the application once per tick, after its views' updates.
    void tick(Application& application)
    {
        if (application.views.isEmpty())
            return;
        WindowSystem::WindowSystem& windowSystem = *application.engine->getWindowSystem();
        if (++ticks > tickLimit) {
            windowSystem.requestQuit();
            return;
        }
        windowSystem.setTargetFrameRate(fastFrameRate);
        onGpu = onGpu || !application.engine->getDevice()->isSoftRenderer();
        ViewWindow& window = *application.views[0]->window();
        if (resized && !(window.getExtent() == resizedExtent))
            return;
        Phase& phase = phases[resized ? 1 : 0];
        ++frames;
        if (frames == settledFrames)
            phase.settled = KorvelTest::residentBytes();
        if (frames < soakedFrames)
            return;
        phase.soaked = KorvelTest::residentBytes();
        frames = 0;
        if (resized) {
            windowSystem.requestQuit();
            return;
        }
        resized = true;
        SDL_SetWindowSize(static_cast<WindowSystem::SDL2::SdlWindow&>(*window.window()).sdlWindow(),
            int(resizedExtent.width), int(resizedExtent.height));
    }

    // After the loop: the road ended well on the GPU driver, both phases ran their frames, and
    // neither grew by more than allowed.
    void expectFlat() const
    {
        EXPECT_EQ(roadResult, 0);
        EXPECT_TRUE(onGpu) << "the application runs on the GPU driver";
        EXPECT_LE(ticks, tickLimit) << "the frames did not come";
        const char* names[] = {"640 x 480", "800 x 600"};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(names[i]);
            ASSERT_GT(phases[i].settled, 0);
            ASSERT_GT(phases[i].soaked, 0);
            EXPECT_LE(phases[i].soaked - phases[i].settled, allowedGrowth)
                << "resident " << (phases[i].settled >> 20) << " MiB after " << settledFrames << " frames, "
                << (phases[i].soaked >> 20) << " MiB after " << soakedFrames;
        }
    }

    struct Phase {
        std::int64_t settled = 0; // bytes resident after settledFrames frames
        std::int64_t soaked = 0;  // and after soakedFrames
    };
    Phase phases[2]; // at the first size and after the resize
    int ticks = 0;
    int frames = 0;
    bool resized = false;
    bool onGpu = false;
    int roadResult = -1; // what the road answered, noDisplay when it found none

    static constexpr int noDisplay = -2;

private:
    static constexpr std::int64_t fastFrameRate = 10000;
};

// Runs the road, which runs an application handing its ticks to the soak and answers the
// program's exit code (or MemorySoak::noDisplay), in a child process, and gives back what the
// child measured. A child that ends without its figures fails the test.
inline MemorySoak soakInChildProcess(const std::function<int(MemorySoak&)>& road)
{
    static_assert(std::is_trivially_copyable_v<MemorySoak>);
    const ChildOutcome outcome = runInChildProcess([&] {
        MemorySoak soak;
        soak.roadResult = road(soak);
        return std::string(reinterpret_cast<const char*>(&soak), sizeof soak);
    });
    const bool received = outcome.exitedCleanly && outcome.answer.size() == sizeof(MemorySoak);
    EXPECT_TRUE(received) << "the soak's process ended without its figures; it printed:\n" << outcome.printed;
    MemorySoak measured;
    if (received)
        std::memcpy(&measured, outcome.answer.data(), sizeof measured);
    return measured;
}

} // namespace Brevon::Runtime::Testing
