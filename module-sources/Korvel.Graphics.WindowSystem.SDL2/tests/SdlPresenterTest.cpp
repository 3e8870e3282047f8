// The two software presenters on real windows: what they show is read back from the window.
#include "Korvel.Graphics.WindowSystem.SDL2/testing/SdlTestSupport.hpp"
#include "SdlTestDevices.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/SdlCanvasRenderer.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/SdlRendererSwapChain.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DContainerNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DRectangleNode.hpp"

#include <gmock/gmock.h>

namespace Korvel::Graphics::WindowSystem::SDL2 {
namespace {

// Packed ARGB, the form in which readPixel returns a pixel.
constexpr std::uint32_t blue = 0xFF0000FF;
constexpr std::uint32_t red = 0xFFFF0000;
constexpr std::uint32_t green = 0xFF00FF00;
constexpr std::uint32_t R8G8B8A8_UNORM = 28;

class SdlPresenterTest : public DisplayFixture {
protected:
    void SetUp() override
    {
        DisplayFixture::SetUp();
        // A skip in the base SetUp returns only from there. Without this test the next line would
        // dereference an empty system.
        if (IsSkipped())
            return;
        // Shown, not hidden, because the tests read back what was presented.
        window = openWindow(*system, {64, 48}, false);
        ASSERT_TRUE(window) << SDL_GetError();
        device = Core::makeSharedObject<TestSoftDevice>();
        // Has to come before any swap chain is made: its buffers are textures of this device,
        // which the tests fill and count through the device's lists.
        window->setDevice(device);
    }

    void resizeTo(int width, int height)
    {
        SDL_SetWindowSize(window->sdlWindow(), width, height);
        // Lets the window system take in the events of the resize before the test goes on. The
        // assertion below leaves only this helper, so the calling test continues after a failure.
        system->pollEvents();
        ASSERT_EQ(window->getSize(), (Math::Int2{width, height}));
    }

    Core::SharedPointer<Scene2D::Scene2DNode> rectangle(Math::Float2 min, Math::Float2 max, Math::Color color)
    {
        return Scene2D::Scene2DRectangleNode::create({min, max}, color);
    }

    // Leaves width and height unset, so the buffers take the window's current size. The result is
    // empty if the window makes another kind of swap chain, which is why callers check it.
    Core::SharedPointer<SdlRendererSwapChain> softwareSwapChain(std::uint64_t bufferCount)
    {
        Driver::SwapChainCreateInfo info;
        info.colorFormat = R8G8B8A8_UNORM;
        info.bufferCount = bufferCount;
        return dynamicPointerCast<SdlRendererSwapChain>(window->createSwapChain(info, {}));
    }

    Core::SharedPointer<SdlWindow> window;
    Core::SharedPointer<TestSoftDevice> device;
};

TEST_F(SdlPresenterTest, TheCanvasPresentsItsClearColourAndTheTree)
{
    auto canvas = staticPointerCast<SdlCanvasRenderer>(window->createCanvasRenderer());
    ASSERT_TRUE(canvas) << SDL_GetError();
    EXPECT_EQ(window->canvasRenderer(), canvas);
    EXPECT_TRUE(canvas->getTextureImageFactory());

    canvas->setClearColor({0, 0, 1, 1});
    // The rectangle covers x from 8 to 23 and y from 8 to 15. The reads below test both of its
    // corners, one pixel past the right edge and the last pixel of the window.
    canvas->render(rectangle({8, 8}, {24, 16}, {1, 0, 0, 1}));
    canvas->present();
    SDL_Renderer* renderer = canvas->sdlRenderer();
    EXPECT_EQ(readPixel(renderer, 2, 2), blue);
    EXPECT_EQ(readPixel(renderer, 8, 8), red);
    EXPECT_EQ(readPixel(renderer, 23, 15), red);
    EXPECT_EQ(readPixel(renderer, 24, 15), blue); // the maximum is outside
    EXPECT_EQ(readPixel(renderer, 63, 47), blue);
    EXPECT_EQ(canvas->textureExtent(), (Math::Int2{64, 48}));

    // Without a tree only the clear colour is shown.
    canvas->setClearColor({0, 1, 0, 1});
    canvas->render({});
    canvas->present();
    EXPECT_EQ(readPixel(renderer, 10, 10), green);
}

TEST_F(SdlPresenterTest, TheCanvasFollowsAResize)
{
    auto canvas = staticPointerCast<SdlCanvasRenderer>(window->createCanvasRenderer());
    ASSERT_TRUE(canvas);
    canvas->setClearColor({0, 0, 1, 1});
    // A first frame at 64 x 48 gives the canvas a texture of the old size, which the resize must
    // then replace.
    canvas->render(Scene2D::Scene2DContainerNode::create());
    canvas->present();

    resizeTo(800, 600);
    // This rectangle lies wholly outside the old extent, so the red pixel at (700,500) can appear
    // only if the texture has grown.
    canvas->render(rectangle({600, 400}, {800, 600}, {1, 0, 0, 1}));
    canvas->present();
    EXPECT_EQ(canvas->textureExtent(), (Math::Int2{800, 600}));
    EXPECT_EQ(readPixel(canvas->sdlRenderer(), 700, 500), red);
    EXPECT_EQ(readPixel(canvas->sdlRenderer(), 100, 100), blue);
}

TEST_F(SdlPresenterTest, ANewCanvasTakesTheWindowFromThePreviousOne)
{
    // Stays referenced for the whole test. It therefore loses its renderer because the second
    // canvas takes over, not because it is destroyed.
    auto first = staticPointerCast<SdlCanvasRenderer>(window->createCanvasRenderer());
    ASSERT_TRUE(first);
    auto second = staticPointerCast<SdlCanvasRenderer>(window->createCanvasRenderer());
    ASSERT_TRUE(second) << SDL_GetError();
    EXPECT_EQ(first->sdlRenderer(), nullptr);
    EXPECT_EQ(window->canvasRenderer(), second);
    // The released one draws nothing and does not fail.
    first->render(rectangle({0, 0}, {10, 10}, {1, 0, 0, 1}));
    first->present();
    EXPECT_FALSE(first->getTextureImageFactory());

    window->destroy();
    // Destroying the window takes the renderer from the current canvas too, although the test
    // still holds that canvas.
    EXPECT_EQ(second->sdlRenderer(), nullptr);
    EXPECT_FALSE(window->canvasRenderer());
}

TEST_F(SdlPresenterTest, SwapBuffersPresentsTheBufferThatWasCurrent)
{
    auto chain = softwareSwapChain(3);
    ASSERT_TRUE(chain) << SDL_GetError();
    // An extent of 0 x 0 is the window's size; the window does not keep this swap chain.
    EXPECT_EQ(chain->createInfo().width, 64u);
    EXPECT_EQ(chain->createInfo().height, 48u);
    EXPECT_FALSE(window->swapChain());
    // One device texture per buffer, in buffer order, which lets the loop below fill buffer i
    // through textures[i].
    ASSERT_EQ(device->textures.size(), 3u);
    EXPECT_EQ(chain->getFramebufferCount(), 3u);
    EXPECT_EQ(chain->getColorBufferFormat(), R8G8B8A8_UNORM);

    // R8G8B8A8 bytes: red, green, blue.
    const std::uint32_t fills[] = {0xFF0000FF, 0xFF00FF00, 0xFFFF0000};
    // The same number means different colours on the two sides: 0xFF0000FF has red in its lowest
    // byte as a texture value, but blue in the packed ARGB that readPixel returns.
    const std::uint32_t shown[] = {red, green, blue};
    for (int i = 0; i < 3; ++i)
        device->textures[i]->fill(fills[i]);
    // The index after each swap: it starts at 0, steps through 1 and 2, and wraps to 0 after the
    // third of the three buffers.
    const std::uint32_t expectedIndex[] = {1, 2, 0, 1};
    for (int call = 0; call < 4; ++call) {
        EXPECT_TRUE(chain->getCurrentBackBuffer());
        chain->swapBuffers();
        EXPECT_EQ(chain->getCurrentBackBufferIndex(), expectedIndex[call]);
        // The first call shows buffer 0 although the index already stands at 1. The fourth shows
        // buffer 0 again, since 3 % 3 is 0.
        EXPECT_EQ(readPixel(chain->sdlRenderer(), 30, 20), shown[call % 3]) << call;
    }
}

TEST_F(SdlPresenterTest, ASwapChainRecreatedAfterAResizeStillPresents)
{
    auto first = softwareSwapChain(2);
    ASSERT_TRUE(first);
    device->textures[0]->fill(0xFF0000FF);
    first->swapBuffers();
    EXPECT_EQ(readPixel(first->sdlRenderer(), 5, 5), red);

    resizeTo(800, 600);
    // The first chain is still alive here, so creating the second has to take the window's
    // renderer away from it.
    auto second = softwareSwapChain(2);
    ASSERT_TRUE(second) << "the window's SDL renderer was not given up: " << SDL_GetError();
    EXPECT_EQ(first->sdlRenderer(), nullptr);
    EXPECT_EQ(second->createInfo().width, 800u);
    EXPECT_EQ(second->createInfo().height, 600u);
    // The device's list keeps growing: textures 0 and 1 belong to the first chain, so 2 is buffer
    // 0 of the second.
    device->textures[2]->fill(0xFF00FF00);
    second->swapBuffers();
    EXPECT_EQ(second->textureExtent(), (Math::Int2{800, 600}));
    EXPECT_EQ(readPixel(second->sdlRenderer(), 700, 500), green);
    // The replaced swap chain presents nothing any more.
    first->swapBuffers();
    // Had the first chain still drawn into the window, its own buffers would have replaced the
    // green.
    EXPECT_EQ(readPixel(second->sdlRenderer(), 700, 500), green);
}

TEST_F(SdlPresenterTest, TheSwapChainPresenterKeepsItsFirstTextureSize)
{
    // With a single buffer, every swap presents the same texture, before the resize and after it.
    auto chain = softwareSwapChain(1);
    ASSERT_TRUE(chain);
    device->textures[0]->fill(0xFF0000FF);
    chain->swapBuffers();
    resizeTo(200, 100);
    chain->swapBuffers();
    // Unlike the canvas, this presenter does not follow the window. A new size needs a new swap
    // chain, as the test before this one makes.
    EXPECT_EQ(chain->textureExtent(), (Math::Int2{64, 48}));
}

TEST_F(SdlPresenterTest, SoftwareBuffersAreMadeAsTheSoftwareRendererMakesThem)
{
    Driver::SwapChainCreateInfo info;
    info.colorFormat = R8G8B8A8_UNORM;
    info.depthStencilFormat = 45;
    info.width = 5; // only a 0 x 0 extent means the window's size
    auto chain = dynamicPointerCast<SdlRendererSwapChain>(window->createSwapChain(info, {}));
    ASSERT_TRUE(chain);
    // The height was left at 0 beside a width of 5, so the window's size is not used and the
    // missing side is raised to 1.
    EXPECT_EQ(chain->createInfo().height, 1u);
    EXPECT_EQ(chain->createInfo().bufferCount, 1u);
    EXPECT_EQ(chain->getDepthStencilFormat(), 45u);
    // Only the colour buffer is made as a device texture, even though a depth format was asked
    // for; the chain merely reports that format.
    ASSERT_EQ(device->textureDescriptions.size(), 1u);
    const Driver::TextureDescription& d = device->textureDescriptions[0];
    EXPECT_EQ(d.type, Driver::TextureType::TwoDimensional);
    EXPECT_EQ(d.width, 5u);
    EXPECT_EQ(d.height, 1u);
    EXPECT_EQ(d.depth, 1u);
    EXPECT_EQ(d.layers, 1u);
    EXPECT_EQ(d.mipLevels, 1u);
    EXPECT_EQ(d.format, R8G8B8A8_UNORM);
    EXPECT_EQ(d.usageModes, 2u);
    EXPECT_EQ(d.mainUsageMode, 2u);
    EXPECT_EQ(d.sampleCount, 1u);
    EXPECT_THAT(device->log, testing::Contains("createFramebuffer 1"));

    chain.reset();
    device->refuseTextures = true;
    // When the device gives no texture, creation returns an empty pointer and not a chain without
    // buffers.
    EXPECT_FALSE(window->createSwapChain(info, {}));
}

} // namespace
} // namespace Korvel::Graphics::WindowSystem::SDL2
