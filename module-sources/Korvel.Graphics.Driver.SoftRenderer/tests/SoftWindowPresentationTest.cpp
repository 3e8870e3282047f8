// Software swap chains presented in a real SDL window (skipped without a display): what the
// rasteriser drew into each back buffer is read back from the window.
#include "Korvel.Graphics.Driver.SoftRenderer/testing/SoftDrawFixture.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/testing/SdlTestSupport.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/SdlRendererSwapChain.hpp"

#include <gmock/gmock.h>

namespace Korvel::Graphics::Driver::SoftRenderer::Testing {
namespace {

using WindowSystem::SDL2::DisplayFixture;
using WindowSystem::SDL2::readPixel;

using SoftWindowPresentationTest = DisplayFixture;

TEST_F(SoftWindowPresentationTest, ThreeBackBuffersCycleAndShowWhatWasDrawnIntoThem)
{
    Core::SharedPointer<WindowSystem::SDL2::SdlWindow> window =
        WindowSystem::SDL2::openWindow(*system, {64, 64}, false);
    ASSERT_TRUE(window);
    Core::SharedPointer<RenderingDevice> device = window->getDevice();
    ASSERT_TRUE(device && device->isSoftRenderer());

    SwapChainCreateInfo info;
    info.colorFormat = Raster::PixelFormat::B8G8R8A8_UNORM;
    info.bufferCount = 3;
    Core::SharedPointer<WindowSystem::SDL2::SdlRendererSwapChain> chain =
        Core::dynamicPointerCast<WindowSystem::SDL2::SdlRendererSwapChain>(window->createSwapChain(info, {}));
    ASSERT_TRUE(chain) << SDL_GetError();
    ASSERT_EQ(chain->getFramebufferCount(), 3u);

    // A white triangle over the upper left half, on a clear colour that changes every frame.
    SoftDrawFixture scene(64, 64);
    const Math::Float4 white{1, 1, 1, 1};
    const TestVertex vertices[] = {{scene.at(0, 0), white}, {scene.at(64, 0), white}, {scene.at(0, 64), white}};
    Core::SharedPointer<Buffer> vertexData = scene.vertexBuffer(vertices);
    Core::SharedPointer<VertexBinding> binding = scene.bind(vertexData);
    PipelineStateDescription description = scene.pipelineDescription();
    description.depthTestEnabled = true; // the back buffers have no depth buffer: no test
    const Math::Float4 clearColors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 0, 1, 1}};
    const std::uint32_t shownClear[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFF00FF};

    std::vector<std::uint32_t> indices;
    for (int frame = 0; frame < 4; ++frame) {
        indices.push_back(chain->getCurrentBackBufferIndex());
        scene.drawTriangleInto(chain->getCurrentBackBuffer(), scene.renderPass({true, clearColors[frame], true, 0.0f}),
            description, binding);
        chain->swapBuffers();
        EXPECT_EQ(readPixel(chain->sdlRenderer(), 2, 2), 0xFFFFFFFFu) << frame;
        EXPECT_EQ(readPixel(chain->sdlRenderer(), 31, 32), 0xFFFFFFFFu) << frame; // on the diagonal edge
        EXPECT_EQ(readPixel(chain->sdlRenderer(), 33, 32), shownClear[frame]) << frame;
        EXPECT_EQ(readPixel(chain->sdlRenderer(), 63, 63), shownClear[frame]) << frame;
    }
    EXPECT_THAT(indices, testing::ElementsAre(0, 1, 2, 0));
}

} // namespace
} // namespace Korvel::Graphics::Driver::SoftRenderer::Testing
