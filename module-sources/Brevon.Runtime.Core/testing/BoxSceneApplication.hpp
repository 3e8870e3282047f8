// The box scene on the engine's whole road, for the tests that run it in a real window on some
// device: a red mesh-builder box in front of the camera on a dark blue background, the view's
// statistics overlay on top. Its ticks drive the script: from the fourth tick on the window is
// read (readWindow may ask to try again a tick later), then resized to 800 x 600 and, three
// frames after the view has taken the new size, read again and closed, which ends the loop.
// After 200 ticks it gives up and asks the loop to quit.
#pragma once
#include "Brevon.Runtime.Core/testing/BoxSceneRenderer.hpp"

#include "Brevon.Runtime.Core/Application.hpp"
#include "Brevon.Runtime.Core/ApplicationView.hpp"
#include "Brevon.Runtime.Core/Camera.hpp"
#include "Brevon.Runtime.Core/MeshBuilder.hpp"
#include "Brevon.Runtime.Core/Scene.hpp"
#include "Brevon.Runtime.Core/SceneNode.hpp"
#include "Brevon.Runtime.Core/SceneNodeRenderState.hpp"
#include "Brevon.Runtime.Core/ViewWindow.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/SdlWindow.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DTransformNode.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Brevon::Runtime::Testing {

struct Rgb {
    int r, g, b;
};

// What the window shows at one moment.
struct Snapshot {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<Rgb> pixels;

    Rgb at(std::uint32_t x, std::uint32_t y) const { return pixels.at(std::size_t(y) * width + x); }
    static bool isBox(Rgb p) { return p.r > 120 && p.g < 110 && p.b < 110; }
    static bool isText(Rgb p) { return p.g > 150 && p.r < 120 && p.b < 120; }
    static bool isBackground(Rgb p) { return p.r < 40 && p.g < 40 && p.b > 60; }
    // The first row, from the top, that holds overlay text in the top-left corner; -1 for none.
    int firstTextRow() const
    {
        for (std::uint32_t y = 0; y < height / 4; ++y)
            for (std::uint32_t x = 0; x < width / 2; ++x)
                if (isText(at(x, y)))
                    return int(y);
        return -1;
    }
    // The box in the middle, the background in the corner and text in the top-left quarter.
    bool showsTheScene() const
    {
        return !pixels.empty() && isBox(at(width / 2, height / 2)) && isBackground(at(width - 2, height - 2)) &&
               firstTextRow() >= 0;
    }
};

class BoxSceneApplication : public Application {
    KORVEL_CLASS(BoxSceneApplication, Application)

public:
    static constexpr int firstReadTick = 4;
    static constexpr int tickLimit = 200;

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
        if (views.isEmpty() || ++ticks > tickLimit) {
            engine->getWindowSystem()->requestQuit(); // never hang: the script went wrong
            return;
        }
        ViewWindow& window = *views[0]->window();
        SDL_Window* native =
            static_cast<Korvel::Graphics::WindowSystem::SDL2::SdlWindow&>(*window.window()).sdlWindow();
        if (ticks < firstReadTick || !window.swapChain())
            return;
        if (before.pixels.empty()) {
            if (!readWindow(window, before))
                return;
            beforeScale = overlayScale();
            firstSwapChain = window.swapChain().get();
            SDL_SetWindowSize(native, 800, 600);
        } else if (after.pixels.empty() && window.getExtent() == ViewExtent{800, 600} && ++framesAtNewSize >= 3) {
            if (!readWindow(window, after))
                return;
            afterScale = overlayScale();
            resizedSwapChain = window.swapChain().get();
            resizedBufferCount = window.swapChain()->getFramebufferCount();
            SDL_Event close{};
            close.type = SDL_WINDOWEVENT;
            close.window.event = SDL_WINDOWEVENT_CLOSE;
            close.window.windowID = SDL_GetWindowID(native);
            SDL_PushEvent(&close);
        }
    }

    // What the window shows after the frames before this tick; false to try again a tick later.
    virtual bool readWindow(ViewWindow& window, Snapshot& shot) = 0;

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
    // Identities only: the first is gone once the resize has replaced it.
    const void* firstSwapChain = nullptr;
    const void* resizedSwapChain = nullptr;
    std::uint32_t resizedBufferCount = 0;
};

// After runAndShutdown: both pictures show the scene at their sizes, the resize replaced the
// swap chain (of 3 back buffers) and scaled the overlay by 1.25, and the window closed in time.
inline void expectShownResizedAndClosed(const BoxSceneApplication& application)
{
    EXPECT_LT(application.ticks, BoxSceneApplication::tickLimit) << "the window did not close";
    for (const Snapshot* shot : {&application.before, &application.after}) {
        SCOPED_TRACE(std::to_string(shot->width) + "x" + std::to_string(shot->height));
        ASSERT_FALSE(shot->pixels.empty());
        const Rgb centre = shot->at(shot->width / 2, shot->height / 2);
        EXPECT_TRUE(Snapshot::isBox(centre)) << centre.r << "," << centre.g << "," << centre.b;
        const Rgb corner = shot->at(shot->width - 2, shot->height - 2);
        EXPECT_TRUE(Snapshot::isBackground(corner)) << corner.r << "," << corner.g << "," << corner.b;
        EXPECT_GE(shot->firstTextRow(), 8);
    }
    EXPECT_EQ(application.before.width, 640u);
    EXPECT_EQ(application.before.height, 480u);
    EXPECT_EQ(application.after.width, 800u);
    EXPECT_EQ(application.after.height, 600u);
    EXPECT_NE(application.resizedSwapChain, application.firstSwapChain);
    EXPECT_EQ(application.resizedBufferCount, 3u);
    EXPECT_EQ(application.beforeScale, 1.0f);
    EXPECT_EQ(application.afterScale, 1.25f);
    // The text starts lower by the scale: its first baseline moves from 10 + ascent to 1.25 times that.
    EXPECT_GT(application.after.firstTextRow(), application.before.firstTextRow());
}

} // namespace Brevon::Runtime::Testing
