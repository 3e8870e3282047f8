// The scene demos' road on the GPU driver over the real driver library, in a real window on the
// display (skipped without one), soaked: the process's resident memory stays within bounds over
// 600 frames, before and after the window is resized.
#include "SampleApplication.hpp"
#include "SceneContent.hpp"
#include "SceneDemoRoad.hpp"

#include "Brevon.Runtime.Core/testing/MemorySoak.hpp"

#include "Brevon.Runtime.Core/TimedObject.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/testing/SdlTestSupport.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's quarantine keeps up to 256 MiB of freed blocks resident: none here, so that
// resident memory is what the program holds.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=0";
}
#endif

namespace Samples::SceneDemos {
namespace {

namespace Core = Korvel::Core;
namespace Sdl = Korvel::Graphics::WindowSystem::SDL2;

// Hands every tick of the demo to the soak.
class SoakTicker : public Runtime::TimedObject {
    KORVEL_CLASS(SoakTicker, Runtime::TimedObject)

public:
    bool update(float) override
    {
        soak->tick(*application);
        return true;
    }

    SampleApplication* application = nullptr;
    static inline Runtime::Testing::MemorySoak* soak = nullptr;
};

template <SceneBuilder content>
void soaked(SampleApplication& application, const Core::SharedPointer<Runtime::Scene>& scene)
{
    content(application, scene);
    auto ticker = Core::makeSharedObject<SoakTicker>();
    ticker->application = &application;
    application.timedObjects->add(ticker);
}

struct SoakedDemo {
    const char* name;
    SceneBuilder content;

    friend void PrintTo(const SoakedDemo& demo, std::ostream* out) { *out << demo.name; }
};

class SceneDemoSoak : public testing::TestWithParam<SoakedDemo> { };

TEST_P(SceneDemoSoak, ResidentMemoryStaysFlatOverItsFramesBeforeAndAfterAResize)
{
    const SceneBuilder content = GetParam().content;
    const Runtime::Testing::MemorySoak soak =
        Runtime::Testing::soakInChildProcess([content](Runtime::Testing::MemorySoak& soak) {
            setenv("ORIX_DRIVER_PATH", ORIX_DRIVER_LIBRARY, 1);
            // Held for the whole road: SDL stays started while the demo opens its own window system.
            const auto windowSystem = Sdl::openWindowSystem("x11");
            if (!windowSystem)
                return Runtime::Testing::MemorySoak::noDisplay;
            SoakTicker::soak = &soak;
            return runSceneDemo(content);
        });
    if (soak.roadResult == Runtime::Testing::MemorySoak::noDisplay)
        GTEST_SKIP() << "no display";
    soak.expectFlat();
}

INSTANTIATE_TEST_SUITE_P(Demos, SceneDemoSoak,
    testing::Values(SoakedDemo{"Pool", soaked<poolSceneContent>}, SoakedDemo{"Cube", soaked<cubeSceneContent>},
        SoakedDemo{"TexturedCube", soaked<texturedCubeSceneContent>}),
    [](const testing::TestParamInfo<SoakedDemo>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Samples::SceneDemos
