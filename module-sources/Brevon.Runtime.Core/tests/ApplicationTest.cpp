// The application's road and its views, on a window system and device of fakes: opening views
// and entering the frame road, a frame's prepare, record and present, resizes, the overlay and
// closing.
#include "Brevon.Runtime.Core/testing/EngineTestDevice.hpp"
#include "Brevon.Runtime.Core/testing/FakeWindowSystem.hpp"
#include "Brevon.Runtime.Core/testing/RecordingSceneRenderer.hpp"

#include "Brevon.Runtime.Core/Application.hpp"
#include "Brevon.Runtime.Core/ApplicationView.hpp"
#include "Brevon.Runtime.Core/Camera.hpp"
#include "Brevon.Runtime.Core/Engine.hpp"
#include "Brevon.Runtime.Core/NullSceneRenderingPipeline.hpp"
#include "Brevon.Runtime.Core/ResourceCache.hpp"
#include "Brevon.Runtime.Core/Scene.hpp"

#include "Korvel.Graphics.WindowSystem/WindowEvents.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DTextNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTransformNode.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Brevon::Runtime::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Logs its road; its pipeline is a recording one.
class ScriptedApplication : public Application {
    KORVEL_CLASS(ScriptedApplication, Application)

public:
    explicit ScriptedApplication(WindowLog* log = nullptr) : log(log) { }
    bool parseCommandLine(int, char**) override
    {
        log->push_back("parse");
        return commandLineValid;
    }
    bool startEngine() override
    {
        // Logged before the real start runs, so the step appears in the log whether or not it
        // succeeds.
        log->push_back("start engine");
        return Application::startEngine();
    }
    bool setUpScene() override
    {
        log->push_back("set up scene");
        return true;
    }
    Core::SharedPointer<SceneRenderingPipeline> getSceneRendererFor() override
    {
        // Each call makes a new pipeline and replaces the field, through which the tests reach its
        // renderers. It writes to the application's log, so scene rendering and window calls share
        // one sequence.
        pipeline = Core::makeSharedObject<RecordingPipeline>(log);
        pipeline->initializeWithEngine(engine);
        return pipeline;
    }

    WindowLog* log;
    bool commandLineValid = true;
    Core::SharedPointer<RecordingPipeline> pipeline;
};

// Sets up the engine by hand on the fake window system and the test device and gives it to the
// application, so a test can open views without going through run. The application, the windows
// and the scene renderers write to one log, while the device keeps its own.
class ApplicationTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine->setupWith(system, device));
        // The engine is handed over before the scene is made, because the default scene is
        // expected to carry the application's engine.
        application->engine = engine;
        application->createDefaultScene();
        // Drops what the set-up logged on the device, so a test sees only what came after it.
        device->takeLog();
    }
    void TearDown() override
    {
        // Walks a copy, because closing a view takes it out of application->views and would
        // disturb a loop over the collection itself.
        for (const auto& view : std::vector(application->views.begin(), application->views.end()))
            view->close();
        application->shutdown();
    }

    // Empties the log as it hands it out, so each call gives only the lines since the one before.
    WindowLog take() { return std::exchange(log, {}); }
    // Ticks the engine directly, past the window system's loop and listeners, so one call is one
    // frame.
    void frame() { engine->onTick(Korvel::Graphics::WindowSystem::TickEvent()); }
    // The first view's renderer is created during its first frame, so this works only after
    // frame() has run on an open view.
    RecordingSceneRenderer& renderer() { return *application->pipeline->renderers.at(0); }
    // The window's log, then the device's.
    WindowLog takeBoth()
    {
        // The two logs are joined, not interleaved: the order holds within each, but nothing is
        // said about a device line relative to a window line.
        WindowLog both = take();
        for (std::string& line : device->takeLog())
            both.push_back("device: " + line);
        return both;
    }

    // Declared first and so destroyed last, because the window system, the application and the
    // objects they make hold pointers to it.
    WindowLog log;
    Core::SharedPointer<FakeWindowSystem> system = Core::makeSharedObject<FakeWindowSystem>(&log);
    Core::SharedPointer<EngineTestDevice> device = Core::makeSharedObject<EngineTestDevice>();
    Core::SharedPointer<Engine> engine = Engine::create();
    Core::SharedPointer<ScriptedApplication> application = Core::makeSharedObject<ScriptedApplication>(&log);
};

TEST_F(ApplicationTest, RunStopsAtTheFirstStepThatFails)
{
    application->commandLineValid = false;
    // No arguments are needed, since the overridden parseCommandLine does not look at them.
    EXPECT_FALSE(application->run(0, nullptr));
    EXPECT_THAT(take(), ElementsAre("parse"));
    application->commandLineValid = true;
    EXPECT_TRUE(application->run(0, nullptr));
    // The same application runs again after the failed attempt, and this time each step follows
    // once the one before has succeeded.
    EXPECT_THAT(take(), ElementsAre("parse", "start engine", "set up scene"));
    EXPECT_EQ(application->engine, engine); // started already: kept
}

TEST_F(ApplicationTest, OpeningTheMainViewMakesItsWindowAndEntersTheFrameRoad)
{
    ASSERT_TRUE(application->openMainView());
    EXPECT_THAT(take(), ElementsAre("create window \"Test Window\" 640x480 resizable",
                            "swap chain 640x480 buffers 3 formats 91,0 on a queue"));
    EXPECT_EQ(application->pipeline->scene, application->scene);
    EXPECT_EQ(application->pipeline->engine, engine);
    ASSERT_EQ(application->views.size(), 1u);
    const Core::SharedPointer<ViewWindow>& window = application->views[0]->window();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->getExtent(), (ViewExtent{640, 480}));
    EXPECT_EQ(system->lastWindow->device, device);
    // This handler is what turns a close event on the window into a closed view, which
    // ClosingTheLastViewTakesTheApplicationOutOfTheFrameRoad relies on.
    EXPECT_TRUE(dynamic_cast<ViewWindowEventHandler*>(system->lastWindow->eventHandler().get()));
    EXPECT_EQ(engine->registeredApplications().size(), 1u);

    // A second view does not register the application again.
    ASSERT_TRUE(application->openView(ApplicationView::create()));
    EXPECT_EQ(engine->registeredApplications().size(), 1u);
}

TEST_F(ApplicationTest, AViewThatCannotOpenLeavesNothingOpenAndNothingRegistered)
{
    // Two failures at different depths: first no window comes at all, then a window comes but its
    // swap chain is refused. Only the second has something to undo, so the log holds a single
    // "destroy window".
    system->refuseWindows = true;
    EXPECT_FALSE(application->openMainView());
    system->refuseWindows = false;
    system->windowsRefuseSwapChains = true;
    EXPECT_FALSE(application->openMainView());
    EXPECT_THAT(take(), ElementsAre("create window \"Test Window\" 640x480 resizable",
                            "create window \"Test Window\" 640x480 resizable",
                            "swap chain 640x480 buffers 3 formats 91,0 on a queue", "destroy window"));
    EXPECT_TRUE(application->views.isEmpty());
    EXPECT_TRUE(engine->registeredApplications().isEmpty());

    // Without a started engine there is nothing to register with.
    auto unstarted = Core::makeSharedObject<ScriptedApplication>(&log);
    EXPECT_FALSE(unstarted->openView(ApplicationView::create()));
    EXPECT_FALSE(application->openView({}));

    // An engine whose frames are driven by hand has no window system to open windows on.
    auto windowless = Core::makeSharedObject<ScriptedApplication>(&log);
    windowless->engine = Engine::create();
    ASSERT_TRUE(windowless->engine->setupWith({}, device));
    windowless->createDefaultScene();
    EXPECT_FALSE(windowless->openView(ApplicationView::create()));
    EXPECT_TRUE(windowless->views.isEmpty());
    // TearDown shuts down only the fixture's own application, so this one is shut down here.
    windowless->shutdown();
}

TEST_F(ApplicationTest, AFramePreparesRecordsAndPresentsThroughTheSceneRenderer)
{
    ASSERT_TRUE(application->openMainView());
    // Empties only the shared log. The device's log still runs from the end of SetUp, so the
    // device lines expected after the first frame cover the opening of the view too.
    take();
    frame();
    EXPECT_THAT(takeBoth(),
        ElementsAre("create scene renderer", "extent 640x480", "camera", "prepare", "framebuffer and render pass",
            "record", "swap 0", "device: create render pass 1 colour without depth", "device: create fence 1",
            "device: signal fence 1"));
    frame();
    // The scene renderer and the render pass are kept from before and not made again, while a new
    // fence is created and signalled for this frame.
    EXPECT_THAT(takeBoth(), ElementsAre("extent 640x480", "camera", "prepare", "framebuffer and render pass", "record",
                                "swap 1", "device: create fence 2", "device: signal fence 2"));
    EXPECT_EQ(renderer().camera, application->getCamera());
    // The first frame used buffer 0 and the second buffer 1. The swap has already moved the chain
    // on to 2, so the current back buffer would be the wrong one to compare with.
    EXPECT_EQ(renderer().framebuffer, system->lastWindow->lastSwapChain->backBuffers[1]);
}

TEST_F(ApplicationTest, AResizeMakesANewSwapChainAndScalesTheOverlay)
{
    ASSERT_TRUE(application->openMainView());
    frame();
    take();
    // No resize event is sent; the view has to notice the new size by itself during the next
    // frame.
    system->lastWindow->size = {800, 600};
    frame();
    // The new chain is made before the renderer gets its extent, so the whole frame runs at the
    // new size. The swap is number 0 again because the new chain starts at its first buffer.
    EXPECT_THAT(take(), ElementsAre("swap chain 800x600 buffers 3 formats 91,0 on a queue", "extent 800x600", "camera",
                            "prepare", "framebuffer and render pass", "record", "swap 0"));
    auto* overlay = dynamic_cast<Scene2D::Scene2DTransformNode*>(renderer().overlay.get());
    ASSERT_TRUE(overlay);
    // The overlay is scaled relative to the first size: 800 / 640 and 600 / 480 are both 1.25.
    EXPECT_EQ(overlay->transform.column0, (Math::Float2{1.25f, 0.0f}));
    EXPECT_EQ(overlay->transform.column1, (Math::Float2{0.0f, 1.25f}));
    EXPECT_EQ(application->views[0]->extent(), (ViewExtent{800, 600}));
}

TEST_F(ApplicationTest, ASwapChainThatCouldNotBeMadeIsTriedAgainNextFrame)
{
    ASSERT_TRUE(application->openMainView());
    frame();
    take();
    system->lastWindow->size = {800, 600};
    // Set on the window after its first chain was made, so only the replacement is refused and the
    // view still has its 640 x 480 extent to fall back on.
    system->lastWindow->refuseSwapChains = true;
    // Kept for comparison: an unchanged time after the next frame shows that the recording step
    // was not timed again.
    const float recordTime = application->views[0]->commandListTime();
    frame();
    // No back buffer: nothing is recorded or presented, and the extent stays the last one made.
    EXPECT_THAT(take(),
        ElementsAre("swap chain 800x600 buffers 3 formats 91,0 on a queue", "extent 640x480", "camera", "prepare"));
    EXPECT_EQ(application->views[0]->commandListTime(), recordTime);
    system->lastWindow->refuseSwapChains = false;
    frame();
    // The size has not changed since the refusal, so this line shows that the view asks again
    // because its extent still differs from the window's.
    EXPECT_THAT(take(), Contains("swap chain 800x600 buffers 3 formats 91,0 on a queue"));
    EXPECT_EQ(application->views[0]->window()->getExtent(), (ViewExtent{800, 600}));
}

TEST_F(ApplicationTest, TheOverlayShowsTheTimesAndTheObjectCountOfTheFrameBefore)
{
    ASSERT_TRUE(application->openMainView());
    frame();
    // Set between the two frames, so the 5 can reach the overlay only in the second.
    renderer().renderedObjectCount = 5;
    frame();
    auto* overlay = dynamic_cast<Scene2D::Scene2DTransformNode*>(renderer().overlay.get());
    ASSERT_TRUE(overlay);
    auto* text = dynamic_cast<Scene2D::Scene2DTextNode*>(overlay->child.get());
    ASSERT_TRUE(text) << "no text: the default font did not load";
    const std::string shown(text->text.view());
    // The times differ from run to run, so only the text around them is checked; the object count
    // is fixed and is compared in full.
    EXPECT_THAT(shown, StartsWith("Preparation time "));
    EXPECT_THAT(shown, testing::HasSubstr(" ms \r\n3D CMDLIST time "));
    EXPECT_THAT(shown, testing::EndsWith(" ms \r\nRendered objects: 5\r\n"));
    EXPECT_EQ(text->color, (Math::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(text->face, application->views[0]->getStatisticsFont());
    // The window still has its first size, so the scale is 640 / 640 = 1.
    EXPECT_EQ(overlay->transform.column0, (Math::Float2{1.0f, 0.0f}));
}

TEST_F(ApplicationTest, ClosingTheLastViewTakesTheApplicationOutOfTheFrameRoad)
{
    ASSERT_TRUE(application->openMainView());
    // Held here because opening the second view replaces system->lastWindow.
    const Core::SharedPointer<FakeWindow> first = system->lastWindow;
    ASSERT_TRUE(application->openView(ApplicationView::create()));
    const Core::SharedPointer<FakeWindow> second = system->lastWindow;
    take();

    // The first view is closed from the window's side, by an event, and the second further down by
    // calling close. Both ways have to remove the view, but the application stays registered until
    // the last one is gone.
    first->dispatchEvent(Korvel::Graphics::WindowSystem::WindowCloseEvent());
    EXPECT_THAT(take(), ElementsAre("destroy window"));
    EXPECT_EQ(application->views.size(), 1u);
    EXPECT_EQ(engine->registeredApplications().size(), 1u);
    first->dispatchEvent(Korvel::Graphics::WindowSystem::WindowCloseEvent()); // nothing left to close
    EXPECT_THAT(take(), IsEmpty());

    // The first view has been removed, so index 0 is now the second one.
    application->views[0]->close();
    EXPECT_TRUE(application->views.isEmpty());
    EXPECT_TRUE(engine->registeredApplications().isEmpty());
    EXPECT_FALSE(second->open);
}

TEST_F(ApplicationTest, RunAndShutdownLetsTheEngineGoEvenWhenTheLoopEndsAtOnce)
{
    // The loop returns without a single tick, so letting go of the engine cannot depend on a frame
    // having run.
    system->ticksPerLoop = 0;
    // 7 is the fake loop's answer, handed on as the result of the run.
    EXPECT_EQ(application->runAndShutdown(), 7u);
    EXPECT_FALSE(application->engine);
    // The test's own pointer keeps the engine alive, which makes it possible to see that its
    // resource cache was released.
    EXPECT_FALSE(engine->getResourceCache());
    // With the engine gone there is no loop to run, and the answer is 1. TearDown still calls
    // shutdown after this, so shutdown has to accept an application without an engine.
    EXPECT_EQ(application->runMainLoop(), 1u);
}

TEST_F(ApplicationTest, ScenesAndTheirTime)
{
    EXPECT_EQ(application->scene->engine, engine);
    ASSERT_TRUE(application->getCamera());
    EXPECT_EQ(application->getCamera()->parent(), application->scene->mainLayer);

    Korvel::Graphics::WindowSystem::TickEvent tick;
    // Elapsed time is given in microseconds and the scene's time in seconds: 1500000 / 1000000 =
    // 1.5, which a float holds exactly, so the comparison below can be exact.
    tick.elapsed = 1500000;
    application->updateViews(tick);
    EXPECT_EQ(application->scene->currentTime, 1.5f);

    const Core::SharedPointer<Camera> camera = application->getCamera();
    EXPECT_TRUE(application->createEmptyScene());
    // Unlike the default scene, an empty one carries no engine and has nothing under its main
    // layer, not even a camera.
    EXPECT_FALSE(application->scene->engine);
    EXPECT_TRUE(application->scene->mainLayer->children().isEmpty());
    EXPECT_EQ(application->getCamera(), camera); // the camera field stays
}

TEST(ApplicationPipelineTest, WithoutARegisteredPipelineTheNullPipelineDrawsTheScene)
{
    // The plain Application is used without the fixture, so getSceneRendererFor is not overridden
    // and no engine is set; the pipeline must still come and be given the scene.
    auto application = Core::makeSharedObject<Application>();
    application->createEmptyScene();
    const Core::SharedPointer<SceneRenderingPipeline>& pipeline = application->getSceneRenderingPipeline();
    EXPECT_TRUE(dynamic_cast<NullSceneRenderingPipeline*>(pipeline.get()));
    EXPECT_EQ(pipeline->scene, application->scene);
    EXPECT_EQ(application->getSceneRenderingPipeline(), pipeline);
}

} // namespace
} // namespace Brevon::Runtime::Testing
