// The engine's whole road in a real window (skipped without a display), on the GPU driver over
// the real driver library: the box scene renderer draws the mesh-builder box with the SPIR-V
// builds of its shaders and the statistics overlay through the driver's overlay renderer, the view
// follows a resize with a new swap chain and a scaled overlay, and closing the window ends the
// loop with 0. Other programs' windows on the same display may cover it for a while, so the
// window is raised and read again on later ticks until it shows the scene.
#include "Korvel.Graphics.Driver.Orix/OrixGraphicsDriver.hpp"
#include "Korvel.Graphics.Driver.Orix/testing/CapturedDescriptorTwo.hpp"

#include "Brevon.Runtime.Core/testing/BoxSceneApplication.hpp"

#include "Brevon.Runtime.Core/Engine.hpp"
#include "Brevon.Runtime.Core/ResourceCache.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/testing/SdlTestSupport.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// Last: Xlib's macros (None, Always, ...) would stand for names in the headers above.
#include "Korvel.Graphics.WindowSystem.SDL2/testing/XWindowPicture.hpp"

namespace Korvel::Graphics::Driver::Orix {
namespace {

namespace Runtime = Brevon::Runtime;
namespace Sdl = WindowSystem::SDL2;
using Runtime::Testing::Snapshot;

// Reads the window from the X server: what the swap chain presented last.
class OrixBoxApplication : public Runtime::Testing::BoxSceneApplication {
    KORVEL_CLASS(OrixBoxApplication, Runtime::Testing::BoxSceneApplication)

public:
    static constexpr int readLimit = 20;

    bool readWindow(Runtime::ViewWindow& window, Snapshot& shot) override
    {
        SDL_Window* handle = static_cast<Sdl::SdlWindow&>(*window.window()).sdlWindow();
        // Grown to 800 x 600 where it opened, the window would reach past a small screen.
        Sdl::moveToScreenCorner(handle);
        const Runtime::ViewExtent extent = window.getExtent();
        shot = {};
        for (std::uint32_t pixel : Sdl::readXWindowPixels(handle, int(extent.width), int(extent.height)))
            shot.pixels.push_back({int(pixel >> 16 & 0xff), int(pixel >> 8 & 0xff), int(pixel & 0xff)});
        if (!shot.pixels.empty()) {
            shot.width = extent.width;
            shot.height = extent.height;
        }
        if (shot.showsTheScene() || ++failedReads >= readLimit)
            return true;
        Sdl::raiseXWindow(handle);
        shot = {};
        return false;
    }

    int failedReads = 0;
};

TEST(BoxSceneWindowOnOrix, ABoxAndTheOverlayAreShownResizedAndTheWindowCloses)
{
    setenv("ORIX_DRIVER_PATH", ORIX_DRIVER_LIBRARY, 1);
    setenv("ORIX_DEBUG", "1", 1);
    if (!Sdl::openWindowSystem("x11"))
        GTEST_SKIP() << "no display: " << SDL_GetError();
    Runtime::Testing::registerBoxSceneRenderer();
    Testing::CapturedDescriptorTwo captured;
    {
        auto application = Core::makeSharedObject<OrixBoxApplication>();
        ASSERT_TRUE(application->run(0, nullptr));
        ASSERT_FALSE(application->engine->getDevice()->isSoftRenderer()) << "the engine runs on the GPU driver";
        ASSERT_TRUE(application->openMainView());
        ASSERT_TRUE(
            dynamic_cast<Runtime::Testing::BoxSceneRenderingPipeline*>(application->getSceneRenderingPipeline().get()));
        const Core::SharedPointer<Runtime::Engine> engine = application->engine;

        EXPECT_EQ(application->runAndShutdown(), 0u);
        EXPECT_TRUE(application->views.isEmpty());
        EXPECT_FALSE(application->engine);
        EXPECT_FALSE(engine->getResourceCache());
        Runtime::Testing::expectShownResizedAndClosed(*application);
        EXPECT_LT(application->failedReads, OrixBoxApplication::readLimit) << "the window never showed the scene";
    }
    const std::string errors = captured.text();
    EXPECT_EQ(errors.find("validation error"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("D3D12 ERROR"), std::string::npos) << errors;
}

} // namespace
} // namespace Korvel::Graphics::Driver::Orix
