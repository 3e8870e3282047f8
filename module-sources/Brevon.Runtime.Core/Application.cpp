#include "Brevon.Runtime.Core/Application.hpp"

#include "Brevon.Runtime.Core/ApplicationView.hpp"
#include "Brevon.Runtime.Core/Camera.hpp"
#include "Brevon.Runtime.Core/Engine.hpp"
#include "Brevon.Runtime.Core/Scene.hpp"
#include "Brevon.Runtime.Core/SceneRendererRegistry.hpp"
#include "Brevon.Runtime.Core/SceneRenderingPipeline.hpp"

#include "Korvel.Core/Raise.hpp"

namespace Brevon::Runtime {

void Application::prepareViews()
{
    for (std::uint64_t i = 0; i < views.size(); ++i) {
        const Core::SharedPointer<ApplicationView> view = views[i];
        view->prepare();
    }
}

void Application::recordViewCommandLists()
{
    for (std::uint64_t i = 0; i < views.size(); ++i) {
        const Core::SharedPointer<ApplicationView> view = views[i];
        view->recordCommandList();
    }
}

void Application::presentViews()
{
    for (std::uint64_t i = 0; i < views.size(); ++i) {
        const Core::SharedPointer<ApplicationView> view = views[i];
        view->present();
    }
}

bool Application::startEngine()
{
    if (engine)
        return true;
    Core::SharedPointer<Engine> created = Engine::create();
    if (!created->setup())
        return false;
    engine = std::move(created);
    return true;
}

bool Application::run(int argumentCount, char** arguments)
{
    return parseCommandLine(argumentCount, arguments) && startEngine() && setUpScene();
}

Core::SharedPointer<ApplicationView> Application::createMainView()
{
    return ApplicationView::create();
}

bool Application::openMainView()
{
    return openView(createMainView());
}

bool Application::openView(const Core::SharedPointer<ApplicationView>& view)
{
    // Registration below needs the engine; a view would also find no window system without it.
    if (!view || !engine)
        return false;
    if (!view->setApplication(Core::strongFromSelf(this)))
        return false;
    if (!view->open())
        return false;
    const bool first = views.isEmpty();
    views.add(view);
    if (first)
        engine->registerApplication(Core::WeakPointer<Application>(Core::strongFromSelf(this)));
    return true;
}

void Application::viewClosed(const ApplicationView& view)
{
    for (std::uint64_t i = 0; i < views.size(); ++i) {
        if (views[i].get() == &view) {
            // The list may hold the last reference to the view, which is still running.
            const Core::SharedPointer<ApplicationView> closing = views[i];
            for (std::uint64_t j = i; j + 1 < views.size(); ++j)
                views[j] = std::move(views[j + 1]);
            views.resize(views.size() - 1);
            if (views.isEmpty() && engine)
                engine->unregisterApplication(Core::WeakPointer<Application>(Core::strongFromSelf(this)));
            return;
        }
    }
    Core::raiseError("Failed to find element in Vector");
}

std::uint32_t Application::runMainLoop()
{
    return engine ? engine->runMainLoop() : 1;
}

void Application::shutdown()
{
    if (engine) {
        engine->releaseResourceCache();
        engine.reset();
    }
}

std::uint32_t Application::runAndShutdown()
{
    const std::uint32_t result = runMainLoop();
    shutdown();
    return result;
}

Core::SharedPointer<Scene> Application::createDefaultScene()
{
    Core::SharedPointer<Scene> created = Scene::create();
    created->engine = engine;
    camera = Camera::create();
    created->add(camera);
    scene = created;
    if (sceneRenderingPipeline)
        sceneRenderingPipeline->setScene(created);
    return created;
}

bool Application::createEmptyScene()
{
    scene = Scene::create();
    return true;
}

Core::SharedPointer<SceneRenderingPipeline> Application::getSceneRendererFor()
{
    return SceneRendererRegistry::instance().createPipelineFor(engine);
}

const Core::SharedPointer<SceneRenderingPipeline>& Application::getSceneRenderingPipeline()
{
    if (!sceneRenderingPipeline) {
        sceneRenderingPipeline = getSceneRendererFor();
        sceneRenderingPipeline->setScene(scene);
    }
    return sceneRenderingPipeline;
}

void Application::updateViews(const WindowSystem::TickEvent& tick)
{
    if (scene)
        scene->currentTime = static_cast<float>(tick.elapsedSeconds());
    for (std::uint64_t i = 0; i < views.size(); ++i) {
        const Core::SharedPointer<ApplicationView> view = views[i];
        view->updateForTick(tick);
    }
}

} // namespace Brevon::Runtime
