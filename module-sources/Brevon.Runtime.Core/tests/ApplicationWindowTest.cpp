// The engine's whole road in a real window on the display (skipped without one): an application
// starts the engine on the best window system and graphics driver, opens its view, draws a
// mesh-builder box through a scene renderer of the test's own with the statistics overlay on
// top, follows a resize, and ends its loop with 0 when the window is closed.
#include "Brevon.Runtime.Core/testing/BoxSceneApplication.hpp"

#include "Brevon.Runtime.Core/Engine.hpp"
#include "Brevon.Runtime.Core/ResourceCache.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/SdlRendererSwapChain.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/testing/SdlTestSupport.hpp"

#include <gtest/gtest.h>

namespace Brevon::Runtime::Testing {
namespace {

namespace Sdl = Korvel::Graphics::WindowSystem::SDL2;

// Reads what SDL's software renderer presented last.
class SoftBoxApplication : public BoxSceneApplication {
    KORVEL_CLASS(SoftBoxApplication, BoxSceneApplication)

public:
    bool readWindow(ViewWindow& window, Snapshot& shot) override
    {
        auto* chain = dynamic_cast<Sdl::SdlRendererSwapChain*>(window.swapChain().get());
        if (chain == nullptr)
            return false;
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(chain->sdlRenderer(), &width, &height);
        shot.width = std::uint32_t(width);
        shot.height = std::uint32_t(height);
        std::vector<std::uint32_t> argb(std::size_t(width) * height);
        SDL_Rect all{0, 0, width, height};
        if (SDL_RenderReadPixels(chain->sdlRenderer(), &all, SDL_PIXELFORMAT_ARGB8888, argb.data(), width * 4) != 0)
            ADD_FAILURE() << SDL_GetError();
        for (std::uint32_t pixel : argb)
            shot.pixels.push_back({int(pixel >> 16 & 0xff), int(pixel >> 8 & 0xff), int(pixel & 0xff)});
        return true;
    }
};

class ApplicationWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!Sdl::openWindowSystem("x11"))
            GTEST_SKIP() << "no display: " << SDL_GetError();
        // SDL's software renderer keeps what was presented where it can be read back.
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
        registerBoxSceneRenderer();
    }
};

TEST_F(ApplicationWindowTest, ABoxAndTheOverlayAreShownResizedAndTheWindowCloses)
{
    auto application = Core::makeSharedObject<SoftBoxApplication>();
    ASSERT_TRUE(application->run(0, nullptr));
    ASSERT_TRUE(application->openMainView());
    ASSERT_TRUE(dynamic_cast<BoxSceneRenderingPipeline*>(application->getSceneRenderingPipeline().get()));
    const Core::SharedPointer<Engine> engine = application->engine;

    EXPECT_EQ(application->runAndShutdown(), 0u);
    EXPECT_TRUE(application->views.isEmpty());
    EXPECT_FALSE(application->engine);
    EXPECT_FALSE(engine->getResourceCache());
    expectShownResizedAndClosed(*application);
}

} // namespace
} // namespace Brevon::Runtime::Testing
