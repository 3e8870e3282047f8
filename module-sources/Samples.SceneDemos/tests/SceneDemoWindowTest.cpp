// The scene demos' road in a real window on the display (skipped without one), on the software
// device with the forward pipeline: each demo's content is built, its view opens, the main loop
// draws frames with the camera controller's updates until the window is closed, and the road
// answers 0.
#include "SampleApplication.hpp"
#include "SceneContent.hpp"
#include "SceneDemoRoad.hpp"

#include "Brevon.Runtime.Core/ApplicationView.hpp"
#include "Brevon.Runtime.Core/TimedObject.hpp"
#include "Brevon.Runtime.Core/ViewWindow.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/SdlWindow.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/testing/SdlTestSupport.hpp"

#include <gtest/gtest.h>

namespace Samples::SceneDemos {
namespace {

namespace Core = Korvel::Core;
namespace Sdl = Korvel::Graphics::WindowSystem::SDL2;

// Closes the main view's window after a few ticks, noting what the view drew by then.
class WindowCloser : public Runtime::TimedObject {
    KORVEL_CLASS(WindowCloser, Runtime::TimedObject)

public:
    bool update(float) override
    {
        if (application->views.isEmpty() || ++ticks < 6)
            return true;
        Runtime::ApplicationView& view = *application->views[0];
        renderedObjects = view.renderedObjectCount();
        SDL_Event close{};
        close.type = SDL_WINDOWEVENT;
        close.window.event = SDL_WINDOWEVENT_CLOSE;
        close.window.windowID = SDL_GetWindowID(static_cast<Sdl::SdlWindow&>(*view.window()->window()).sdlWindow());
        SDL_PushEvent(&close);
        return false;
    }

    SampleApplication* application = nullptr;
    int ticks = 0;
    static inline std::uint64_t renderedObjects = 0;
};

// A demo's content, and a closer among the application's timed objects.
template <SceneBuilder content>
void thenCloseSoon(SampleApplication& application, const Core::SharedPointer<Runtime::Scene>& scene)
{
    content(application, scene);
    auto closer = Core::makeSharedObject<WindowCloser>();
    closer->application = &application;
    application.timedObjects->add(closer);
}

TEST(SceneDemoWindow, EveryDemoRunsItsRoadUntilItsWindowCloses)
{
    // Held for the whole test: SDL stays started between the demos, so its drivers load once.
    const auto windowSystem = Sdl::openWindowSystem("x11");
    if (!windowSystem)
        GTEST_SKIP() << "no display: " << SDL_GetError();
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);

    const struct {
        const char* name;
        SceneBuilder content;
        // Drawn in the three layers. The pool scene's camera starts at z = -4 looking down -z, so
        // the box and the water behind it are culled: the deck and the sky remain.
        std::uint64_t objects;
    } demos[] = {
        {"pool", thenCloseSoon<poolSceneContent>, 2},
        {"cube", thenCloseSoon<cubeSceneContent>, 1},
        {"textured cube", thenCloseSoon<texturedCubeSceneContent>, 1},
    };
    for (const auto& demo : demos) {
        WindowCloser::renderedObjects = 0;
        EXPECT_EQ(runSceneDemo(demo.content), 0) << demo.name;
        EXPECT_EQ(WindowCloser::renderedObjects, demo.objects) << demo.name;
    }
}

} // namespace
} // namespace Samples::SceneDemos
