// A window's device, its GPU swap chains with their native handles, its canvas renderer on the
// GPU device and its cursor.
#include "Korvel.Graphics.WindowSystem.SDL2/testing/SdlTestSupport.hpp"
#include "SdlTestDevices.hpp"

#include "Korvel.Core/GrowableMemoryStream.hpp"
#include "Korvel.Core/StandardStreams.hpp"

#include <gmock/gmock.h>

namespace Korvel::Graphics::WindowSystem::SDL2 {
namespace {

using testing::ElementsAre;

using SdlGpuWindowTest = DisplayFixture;

// A canvas that does nothing; the test only compares which object it gets back.
class FakeCanvas : public CanvasRenderer {
    KORVEL_CLASS(FakeCanvas, CanvasRenderer)

public:
    void releaseResources() override { }
    Core::SharedPointer<Driver::TextureImageFactory> getTextureImageFactory() override { return {}; }
    void setClearColor(Math::Color) override { }
    void render(const Core::SharedPointer<Scene2D::Scene2DNode>&) override { }
    void present() override { }
};

// Follows one window through two swap chains and its end, reading the order of the calls from the
// device's log.
TEST_F(SdlGpuWindowTest, ReplacingASwapChainDrainsTheDeviceAndReleasesTheOldOneAfterwards)
{
    auto window = openWindow(*system, {800, 600});
    ASSERT_TRUE(window);
    auto device = Core::makeSharedObject<TestGpuDevice>();
    window->setDevice(device);

    Driver::SwapChainCreateInfo info;
    info.colorFormat = 87;
    info.bufferCount = 3;
    auto first = window->createSwapChain(info, {});
    ASSERT_TRUE(first);
    // Refers to the info inside the chain object, not to a vector element, so it stays valid when
    // chains grows.
    const Driver::SwapChainCreateInfo& asked = device->chains[0]->info;
    // The test set only the format and the buffer count. The window system name, both handles and
    // the size were filled in by the window.
    EXPECT_EQ(asked.windowSystemName.view(), "xlib");
    EXPECT_NE(asked.displayHandle, 0u);
    EXPECT_NE(asked.windowHandle, 0u);
    EXPECT_EQ(asked.width, 800u);
    EXPECT_EQ(asked.height, 600u);
    EXPECT_FALSE(asked.oldSwapChain);
    EXPECT_THAT(device->log, ElementsAre("createSwapChain chain0"));

    // Emptied so that the next check sees only the calls of the second creation.
    device->log.clear();
    auto second = window->createSwapChain(info, {});
    ASSERT_TRUE(second);
    EXPECT_EQ(device->chains[1]->info.oldSwapChain, first);
    // The device finishes its work before anything is replaced, and the old chain is released last
    // because the new one is created with it as oldSwapChain.
    EXPECT_THAT(device->log, ElementsAre("finishExecution", "createSwapChain chain1", "chain0.releaseNativeSwapChain"));
    EXPECT_EQ(window->swapChain(), second);

    device->log.clear();
    window->destroy();
    // Only the current chain is released at the end; chain0 was released when it was replaced and
    // does not appear again.
    EXPECT_THAT(device->log, ElementsAre("finishExecution", "chain1.releaseNativeSwapChain"));
    // A destroyed window makes no more chains, though its device is still there.
    EXPECT_FALSE(window->createSwapChain(info, {}));
}

TEST_F(SdlGpuWindowTest, OnTheGpuDeviceTheCanvasComesFromTheGpuDriverAndIsNotKept)
{
    auto window = openWindow(*system);
    ASSERT_TRUE(window);
    window->setDevice(Core::makeSharedObject<TestGpuDevice>());
    EXPECT_FALSE(window->createCanvasRenderer()); // no GPU driver installed

    // Static, so the lambda can use them without a capture.
    static Core::SharedPointer<CanvasRenderer> made;
    static SdlWindow* askedFor = nullptr;
    installGpuCanvasRendererFactory([](const Core::SharedPointer<SdlWindow>& forWindow) {
        askedFor = forWindow.get();
        return made;
    });
    made = Core::makeSharedObject<FakeCanvas>();
    auto canvas = window->createCanvasRenderer();
    // The factory is installed for the whole process, so it is taken out again before later tests
    // run.
    installGpuCanvasRendererFactory(nullptr);
    EXPECT_EQ(canvas, made);
    EXPECT_EQ(askedFor, window.get());
    // The window hands the canvas over without keeping it, so its own canvasRenderer stays empty.
    EXPECT_FALSE(window->canvasRenderer());
    // A static pointer would otherwise hold the canvas until the process ends.
    made.reset();
}

// A cursor kind past the standard table.
class OddCursor : public Raster::StandardCursor {
    KORVEL_CLASS(OddCursor, Raster::StandardCursor)

public:
    bool isHidden() const override { return false; }
    std::uint32_t index() const override { return 20; }
};

TEST_F(SdlGpuWindowTest, CursorsShowTheirSystemShape)
{
    auto window = openWindow(*system, {64, 48}, false);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->cursor(), Raster::StandardCursor::arrow());

    window->setCursor(Raster::StandardCursor::forIndex(12));
    // cursorFor gives the same pointer for the same index, so comparing pointers is enough.
    EXPECT_EQ(SDL_GetCursor(), system->cursorFor(12));
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);

    window->setCursor(Raster::StandardCursor::forIndex(0));
    // Index 0 is the hidden cursor. SDL_QUERY reads the state without changing it.
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);

    // A cursor past the standard kinds shows the arrow.
    window->setCursor(Core::makeSharedObject<OddCursor>());
    // The previous cursor was hidden, so this also checks that setting a visible one turns showing
    // back on.
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    EXPECT_EQ(SDL_GetCursor(), system->cursorFor(1));
}

// A window on SDL's dummy video driver, which has no native window behind it. If a step of SetUp
// fails fatally, the test body is not run.
class SdlWindowWithoutDisplayTest : public testing::Test {
protected:
    void SetUp() override
    {
        system = openWindowSystem("dummy");
        ASSERT_TRUE(system);
        window = openWindow(*system);
        ASSERT_TRUE(window);
    }
    Core::SharedPointer<SdlWindowSystem> system;
    // Declared after system, so this reference is dropped first.
    Core::SharedPointer<SdlWindow> window;
};

TEST_F(SdlWindowWithoutDisplayTest, WithoutADeviceThereIsNothingToDrawWith)
{
    // No graphics driver is linked into this test.
    EXPECT_FALSE(window->getDevice());
    EXPECT_FALSE(window->createSwapChain({}, {}));
    EXPECT_FALSE(window->createCanvasRenderer());
}

// The window has a device here, so the empty result comes from the window system and not from a
// missing device.
TEST_F(SdlWindowWithoutDisplayTest, AWindowSystemWithoutNativeHandlesIsReported)
{
    auto device = Core::makeSharedObject<TestGpuDevice>();
    window->setDevice(device);
    Core::GrowableMemoryStream captured;
    Core::Stream& previous = Core::replaceStandardErrorStream(captured);
    auto chain = window->createSwapChain({}, {});
    // Put back right after the call, before any check: captured is a local and must not stay
    // installed once the test is over.
    Core::replaceStandardErrorStream(previous);

    EXPECT_FALSE(chain);
    const auto& bytes = captured.bytes();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "Unsupported window system\r\n");
    // The device was not asked at all; the window gave up before reaching it.
    EXPECT_TRUE(device->chains.empty());
}

} // namespace
} // namespace Korvel::Graphics::WindowSystem::SDL2
