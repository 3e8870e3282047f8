// The box scene on the engine's whole road, on the GPU driver over the real driver library, in a
// real window on the display (skipped without one), soaked: the process's resident memory stays
// within bounds over 600 frames, before and after the window is resized.
#include "Brevon.Runtime.Core/testing/BoxSceneApplication.hpp"
#include "Brevon.Runtime.Core/testing/MemorySoak.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/testing/SdlTestSupport.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's quarantine keeps up to 256 MiB of freed blocks resident: none here, so that
// resident memory is what the program holds.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=0";
}
#endif

namespace Korvel::Graphics::Driver::Orix {
namespace {

namespace Runtime = Brevon::Runtime;
namespace Sdl = WindowSystem::SDL2;

// The box scene with the soak's script in place of the window test's.
class SoakedBoxApplication : public Runtime::Testing::BoxSceneApplication {
    KORVEL_CLASS(SoakedBoxApplication, Runtime::Testing::BoxSceneApplication)

public:
    void onTick(const WindowSystem::TickEvent& tick) override
    {
        updateViews(tick);
        soak->tick(*this);
    }
    bool readWindow(Runtime::ViewWindow&, Runtime::Testing::Snapshot&) override { return true; }

    Runtime::Testing::MemorySoak* soak = nullptr;
};

TEST(BoxSceneSoakOnOrix, ResidentMemoryStaysFlatOverItsFramesBeforeAndAfterAResize)
{
    const Runtime::Testing::MemorySoak soak =
        Runtime::Testing::soakInChildProcess([](Runtime::Testing::MemorySoak& soak) {
            setenv("ORIX_DRIVER_PATH", ORIX_DRIVER_LIBRARY, 1);
            if (!Sdl::openWindowSystem("x11"))
                return Runtime::Testing::MemorySoak::noDisplay;
            Runtime::Testing::registerBoxSceneRenderer();
            auto application = Core::makeSharedObject<SoakedBoxApplication>();
            application->soak = &soak;
            if (!application->run(0, nullptr) || !application->openMainView())
                return 1;
            return int(application->runAndShutdown());
        });
    if (soak.roadResult == Runtime::Testing::MemorySoak::noDisplay)
        GTEST_SKIP() << "no display";
    soak.expectFlat();
}

} // namespace
} // namespace Korvel::Graphics::Driver::Orix
