// The base of programs built on the engine. It owns the engine, the scene with its camera, the
// scene-rendering pipeline and the open views, and fixes the road of a program: start the engine
// and set up the scene (run), open the main view (which enters the engine's frame road), run the
// main loop, shut down (runAndShutdown). A program supplies the content: setUpScene,
// createMainView and what it does every tick.
#pragma once
#include "Brevon.Runtime.Core/RuntimeNamespaces.hpp"

#include "Korvel.Graphics.WindowSystem/TickEvent.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"
#include "Korvel.Core/Shareable.hpp"

#include <cstdint>

namespace Brevon::Runtime {

class ApplicationView;
class Camera;
class Engine;
class Scene;
class SceneRenderingPipeline;

class Application : public Core::Shareable {
    KORVEL_CLASS(Application, Core::Shareable)

public:
    // The frame road's calls. Inactive applications get their ticks but render nothing.
    virtual bool isActive() { return true; }
    virtual void onTick(const WindowSystem::TickEvent&) { }
    virtual void prepareViews();
    virtual void recordViewCommandLists();
    virtual void presentViews();

    // A new engine, kept when it sets up; true at once when there is one.
    virtual bool startEngine();
    virtual bool setUpScene() { return true; }
    virtual bool parseCommandLine(int, char**) { return true; }
    // Parses the command line, starts the engine, sets up the scene; the first false stops.
    virtual bool run(int argumentCount, char** arguments);
    virtual Core::SharedPointer<ApplicationView> createMainView();
    virtual bool openMainView();
    // Opens the view's window; the first open view registers the application with the engine.
    // False without an engine or when the window cannot be opened.
    virtual bool openView(const Core::SharedPointer<ApplicationView>& view);
    // The engine's loop; 1 without an engine.
    virtual std::uint32_t runMainLoop();
    // Breaks the engine's cycle with its resource cache and lets the engine go.
    virtual void shutdown();
    virtual std::uint32_t runAndShutdown();
    // A scene bound to the engine with a camera, kept as the application's scene and camera.
    virtual Core::SharedPointer<Scene> createDefaultScene();
    virtual Core::SharedPointer<SceneRenderingPipeline> getSceneRendererFor();

    // A scene without engine or camera, for a program's own set-up.
    bool createEmptyScene();
    // Made on first use, for the application's scene.
    const Core::SharedPointer<SceneRenderingPipeline>& getSceneRenderingPipeline();
    // The scene's time, then every view's tick update.
    void updateViews(const WindowSystem::TickEvent& tick);
    // Takes the view out of the open views; the last one leaving unregisters the application.
    // Raises "Failed to find element in Vector" for a view that is not open.
    void viewClosed(const ApplicationView& view);

    const Core::SharedPointer<Camera>& getCamera() const { return camera; }

    Core::SharedPointer<Engine> engine;
    Basl::Vector<Core::SharedPointer<ApplicationView>> views;
    Core::SharedPointer<Scene> scene;
    Core::SharedPointer<Camera> camera;
    Core::SharedPointer<SceneRenderingPipeline> sceneRenderingPipeline;
};

} // namespace Brevon::Runtime
