// The engine's whole road in a real window on the display (skipped without one): an application
// starts the engine on the best window system and graphics driver, opens its view, draws a
// mesh-builder box through a scene renderer of the test's own with the statistics overlay on
// top, follows a resize, and ends its loop with 0 when the window is closed.
#include "BoxSceneRenderer.hpp"

#include "Brevon.Runtime.Core/Application.hpp"
#include "Brevon.Runtime.Core/ApplicationView.hpp"
#include "Brevon.Runtime.Core/Camera.hpp"
#include "Brevon.Runtime.Core/Engine.hpp"
#include "Brevon.Runtime.Core/MeshBuilder.hpp"
#include "Brevon.Runtime.Core/ResourceCache.hpp"
#include "Brevon.Runtime.Core/Scene.hpp"
#include "Brevon.Runtime.Core/SceneNode.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/SdlRendererSwapChain.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/testing/SdlTestSupport.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DTransformNode.hpp"

#include <gtest/gtest.h>

#include <string>

namespace Brevon::Runtime::Testing {
namespace {

namespace Sdl = Korvel::Graphics::WindowSystem::SDL2;

struct Rgb {
    int r, g, b;
};

// What the window shows at one moment.
struct Snapshot {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<Rgb> pixels;

    Rgb at(std::uint32_t x, std::uint32_t y) const { return pixels.at(std::size_t(y) * width + x); }
    bool isBox(Rgb p) const { return p.r > 120 && p.g < 110 && p.b < 110; }
    bool isText(Rgb p) const { return p.g > 150 && p.r < 120 && p.b < 120; }
    bool isBackground(Rgb p) const { return p.r < 40 && p.g < 40 && p.b > 60; }
    // The first row, from the top, that holds overlay text in the top-left corner; -1 for none.
    int firstTextRow() const
    {
        for (std::uint32_t y = 0; y < height / 4; ++y)
            for (std::uint32_t x = 0; x < width / 2; ++x)
                if (isText(at(x, y)))
                    return int(y);
        return -1;
    }
};

Snapshot snapshotOf(Sdl::SdlRendererSwapChain& chain)
{
    Snapshot shot;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(chain.sdlRenderer(), &width, &height);
    shot.width = std::uint32_t(width);
    shot.height = std::uint32_t(height);
    std::vector<std::uint32_t> argb(std::size_t(width) * height);
    SDL_Rect all{0, 0, width, height};
    if (SDL_RenderReadPixels(chain.sdlRenderer(), &all, SDL_PIXELFORMAT_ARGB8888, argb.data(), width * 4) != 0)
        ADD_FAILURE() << SDL_GetError();
    for (std::uint32_t pixel : argb)
        shot.pixels.push_back({int(pixel >> 16 & 0xff), int(pixel >> 8 & 0xff), int(pixel & 0xff)});
    return shot;
}

// A box in front of the camera; ticks drive the script: look, resize, look again, close.
class BoxApplication : public Application {
    KORVEL_CLASS(BoxApplication, Application)

public:
    bool setUpScene() override
    {
        createDefaultScene();
        scene->backgroundColor = {0.0f, 0.0f, 0.3f, 1.0f};
        auto builder = MeshBuilder::createAndBind(engine);
        builder->addBox(1, 1, 1);
        box = SceneNode::create();
        box->setRenderable(builder->finish());
        box->rotateYDegrees(30.0f);
        box->rotateXDegrees(20.0f);
        box->renderState()->objectStateData.color = {0.9f, 0.1f, 0.1f, 1.0f}; // the test shaders' colour
        scene->add(box);
        camera->setPosition(0.0f, 0.0f, 3.0f);
        return true;
    }

    void onTick(const Korvel::Graphics::WindowSystem::TickEvent& tick) override
    {
        updateViews(tick);
        ++ticks;
        if (views.isEmpty() || ticks > 200) {
            engine->getWindowSystem()->requestQuit(); // never hang: the script went wrong
            return;
        }
        ViewWindow& window = *views[0]->window();
        auto* chain = dynamic_cast<Sdl::SdlRendererSwapChain*>(window.swapChain().get());
        if (chain == nullptr)
            return;
        SDL_Window* native = static_cast<Sdl::SdlWindow&>(*window.window()).sdlWindow();
        if (ticks == 4) {
            before = snapshotOf(*chain);
            beforeScale = overlayScale();
            SDL_SetWindowSize(native, 800, 600);
        } else if (ticks > 4 && !after.width && window.getExtent() == ViewExtent{800, 600} && ++framesAtNewSize == 3) {
            after = snapshotOf(*chain);
            afterScale = overlayScale();
            SDL_Event close{};
            close.type = SDL_WINDOWEVENT;
            close.window.event = SDL_WINDOWEVENT_CLOSE;
            close.window.windowID = SDL_GetWindowID(native);
            SDL_PushEvent(&close);
        }
    }

    float overlayScale() const
    {
        auto& renderer = static_cast<BoxSceneRenderer&>(*views[0]->sceneRenderer());
        auto* node = dynamic_cast<Scene2D::Scene2DTransformNode*>(renderer.overlay.get());
        return node ? node->transform.column0.x : 0.0f;
    }

    Core::SharedPointer<SceneNode> box;
    int ticks = 0;
    int framesAtNewSize = 0;
    Snapshot before;
    Snapshot after;
    float beforeScale = 0.0f;
    float afterScale = 0.0f;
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
    auto application = Core::makeSharedObject<BoxApplication>();
    ASSERT_TRUE(application->run(0, nullptr));
    ASSERT_TRUE(application->openMainView());
    ASSERT_TRUE(dynamic_cast<BoxSceneRenderingPipeline*>(application->getSceneRenderingPipeline().get()));
    const Core::SharedPointer<Engine> engine = application->engine;

    EXPECT_EQ(application->runAndShutdown(), 0u);
    EXPECT_TRUE(application->views.isEmpty());
    EXPECT_FALSE(application->engine);
    EXPECT_FALSE(engine->getResourceCache());
    EXPECT_LT(application->ticks, 200) << "the window did not close";

    for (const Snapshot* shot : {&application->before, &application->after}) {
        SCOPED_TRACE(std::to_string(shot->width) + "x" + std::to_string(shot->height));
        ASSERT_FALSE(shot->pixels.empty());
        const Rgb centre = shot->at(shot->width / 2, shot->height / 2);
        EXPECT_TRUE(shot->isBox(centre)) << centre.r << "," << centre.g << "," << centre.b;
        const Rgb corner = shot->at(shot->width - 2, shot->height - 2);
        EXPECT_TRUE(shot->isBackground(corner)) << corner.r << "," << corner.g << "," << corner.b;
        EXPECT_GE(shot->firstTextRow(), 8);
    }
    EXPECT_EQ(application->before.width, 640u);
    EXPECT_EQ(application->before.height, 480u);
    EXPECT_EQ(application->after.width, 800u);
    EXPECT_EQ(application->after.height, 600u);
    EXPECT_EQ(application->beforeScale, 1.0f);
    EXPECT_EQ(application->afterScale, 1.25f);
    // The text starts lower by the scale: its first baseline moves from 10 + ascent to 1.25 times that.
    EXPECT_GT(application->after.firstTextRow(), application->before.firstTextRow());
}

} // namespace
} // namespace Brevon::Runtime::Testing
