// The cube scene end to end in a real window on the display (skipped without one), on the
// software device: an application on the engine's whole road with the forward pipeline, chosen
// by the registry, draws a 1 x 1 x 1 box three units in front of the camera, lit by a yellow
// point light, and the statistics overlay over it.
//
// The software device runs the shaders' CPU builds, whose texture lookups all answer 1: the
// tone-mapping pass therefore writes one colour over the whole view (white, for the linear
// operator at exposure 1), and what shows through it is the overlay.
#include "Brevon.SceneRenderingPipeline.Forward/ForwardSceneRenderer.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/ForwardSceneRenderingPipeline.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/testing/CubeSceneApplication.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/SdlRendererSwapChain.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/testing/SdlTestSupport.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace Brevon::Forward {
namespace {

namespace Sdl = Korvel::Graphics::WindowSystem::SDL2;

struct Rgb {
    int r, g, b;
};

class CubeApplication : public Testing::CubeSceneApplication {
    KORVEL_CLASS(CubeApplication, Testing::CubeSceneApplication)

public:
    bool snapshot(Runtime::ViewWindow& window) override
    {
        auto* chain = dynamic_cast<Sdl::SdlRendererSwapChain*>(window.swapChain().get());
        if (chain == nullptr)
            return true;
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(chain->sdlRenderer(), &width, &height);
        std::vector<std::uint32_t> argb(std::size_t(width) * height);
        const SDL_Rect all{0, 0, width, height};
        SDL_RenderReadPixels(chain->sdlRenderer(), &all, SDL_PIXELFORMAT_ARGB8888, argb.data(), width * 4);
        shotWidth = width;
        for (std::uint32_t pixel : argb)
            shot.push_back({int(pixel >> 16 & 0xff), int(pixel >> 8 & 0xff), int(pixel & 0xff)});
        return true;
    }

    Rgb at(int x, int y) const { return shot.at(std::size_t(y) * shotWidth + x); }

    int shotWidth = 0;
    std::vector<Rgb> shot;
};

TEST(ForwardCubeSceneWindow, TheCubeSceneRendersThroughEveryPassWithTheOverlay)
{
    if (!Sdl::openWindowSystem("x11"))
        GTEST_SKIP() << "no display: " << SDL_GetError();
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);

    auto application = Core::makeSharedObject<CubeApplication>();
    ASSERT_TRUE(application->run(0, nullptr));
    ASSERT_TRUE(application->openMainView());
    ASSERT_TRUE(dynamic_cast<ForwardSceneRenderingPipeline*>(application->getSceneRenderingPipeline().get()));
    EXPECT_EQ(application->runAndShutdown(), 0u);
    EXPECT_LT(application->ticks, Testing::CubeSceneApplication::tickLimit) << "the window did not close";

    ASSERT_EQ(application->shot.size(), 640u * 480u);
    EXPECT_EQ(application->renderedObjects, 1u); // the box, in the frame before the snapshot
    const Rgb centre = application->at(320, 240);
    EXPECT_GT(centre.r, 250);
    EXPECT_GT(centre.g, 250);
    EXPECT_GT(centre.b, 250);
    // The statistics text (green) in the top-left corner, drawn after tone mapping.
    int textPixels = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 320; ++x) {
            const Rgb p = application->at(x, y);
            textPixels += p.g > 150 && p.r < 200 && p.b < 200;
        }
    EXPECT_GT(textPixels, 20);
}

} // namespace
} // namespace Brevon::Forward
