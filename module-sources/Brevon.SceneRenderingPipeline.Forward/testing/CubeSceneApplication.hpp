// The cube scene on the engine's whole road, for the tests that run it in a real window: a
// 1 x 1 x 1 box, the camera moved 3 along z, a yellow point light of radius 4. From its fourth
// tick on it hands the window to snapshot until that takes its picture, then keeps the view's
// count of rendered objects and closes the window, which ends the loop; after 100 ticks it
// gives up and asks the loop to quit.
#pragma once
#include "Brevon.SceneRenderingPipeline.Forward/testing/ForwardSceneContent.hpp"

#include "Brevon.Runtime.Core/Application.hpp"
#include "Brevon.Runtime.Core/ApplicationView.hpp"
#include "Brevon.Runtime.Core/Camera.hpp"
#include "Brevon.Runtime.Core/Scene.hpp"
#include "Brevon.Runtime.Core/ViewWindow.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/SdlWindow.hpp"

#include <SDL.h>

#include <cstdint>

namespace Brevon::Forward::Testing {

class CubeSceneApplication : public Runtime::Application {
    KORVEL_CLASS(CubeSceneApplication, Runtime::Application)

public:
    static constexpr int snapshotTick = 4;
    static constexpr int tickLimit = 100;

    bool setUpScene() override
    {
        createDefaultScene();
        addBox(engine, *scene->getMainLayer(), {0, 0, 0});
        const auto light = addLight(*scene->getMainLayer(), {-1.5f, 1.5f, 1.6f});
        light->setRadius(4.0f);
        light->setColor({5.0f, 5.0f, 0.0f, 1.0f});
        camera->translateByZ(3.0f);
        return true;
    }

    void onTick(const Korvel::Graphics::WindowSystem::TickEvent& tick) override
    {
        updateViews(tick);
        if (views.isEmpty() || ++ticks > tickLimit) {
            engine->getWindowSystem()->requestQuit();
            return;
        }
        Runtime::ViewWindow& window = *views[0]->window();
        if (ticks < snapshotTick || !snapshot(window))
            return;
        renderedObjects = views[0]->renderedObjectCount();
        SDL_Event close{};
        close.type = SDL_WINDOWEVENT;
        close.window.event = SDL_WINDOWEVENT_CLOSE;
        close.window.windowID = SDL_GetWindowID(
            static_cast<Korvel::Graphics::WindowSystem::SDL2::SdlWindow&>(*window.window()).sdlWindow());
        SDL_PushEvent(&close);
    }

    // What the window shows after the frames before this tick; false to try again a tick later.
    virtual bool snapshot(Runtime::ViewWindow& window) = 0;

    int ticks = 0;
    std::uint64_t renderedObjects = 0;
};

} // namespace Brevon::Forward::Testing
