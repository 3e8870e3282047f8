// The software road of a window on the real software renderer: back buffers cleared by render
// passes on the device are shown in the window in turn.
#include "Korvel.Graphics.WindowSystem.SDL2/testing/SdlTestSupport.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/SdlRendererSwapChain.hpp"

#include "Korvel.Graphics.Driver.Interface/CommandList.hpp"
#include "Korvel.Graphics.Driver.Interface/CommandQueue.hpp"
#include "Korvel.Graphics.Driver.Interface/RenderPass.hpp"

#include <gmock/gmock.h>

namespace Korvel::Graphics::WindowSystem::SDL2 {
namespace {

// The swap chain and the render pass attachment below both use this format number, so the pass
// matches the buffers it clears.
constexpr std::uint32_t B8G8R8A8_UNORM = 87;

using SdlSoftwareDeviceTest = DisplayFixture;

// Nothing is drawn here: the clear is the begin action of the pass, so an empty pass fills the
// whole buffer. The ASSERT inside leaves only this helper when it fails, and the calling test
// still goes on to swapBuffers.
void clearBackBuffer(Driver::RenderingDevice& device, Driver::SwapChain& chain, Math::Color color)
{
    Driver::RenderPassAttachmentDescription attachment;
    attachment.format = B8G8R8A8_UNORM;
    attachment.sampleCount = 1;
    attachment.beginAction = Driver::AttachmentAction::Clear;
    attachment.clearValue = color;
    auto pass = device.createRenderPass({&attachment, 1}, nullptr);
    const auto& queue = device.getDefaultCommandQueue();
    auto list = device.createCommandList(
        Driver::CommandListType::Direct, device.createCommandAllocator(Driver::CommandListType::Direct, queue), {});
    ASSERT_TRUE(pass && list);
    list->beginRenderPass(pass, chain.getCurrentBackBuffer(), false);
    list->endRenderPass();
    // The list is closed once its pass has ended and before the queue gets it.
    list->close();
    queue->addCommandList(list);
}

TEST_F(SdlSoftwareDeviceTest, ClearedBackBuffersAreShownInTurn)
{
    auto window = openWindow(*system, {64, 48}, false);
    ASSERT_TRUE(window);
    auto device = window->getDevice();
    ASSERT_TRUE(device);
    ASSERT_TRUE(device->isSoftRenderer());

    Driver::SwapChainCreateInfo info;
    info.colorFormat = B8G8R8A8_UNORM;
    info.bufferCount = 2;
    auto chain = dynamicPointerCast<SdlRendererSwapChain>(window->createSwapChain(info, {}));
    ASSERT_TRUE(chain) << SDL_GetError();

    const Math::Color colors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    // The expected pixels read as alpha, red, green, blue from the top byte down: opaque red {1,
    // 0, 0, 1} becomes 0xFFFF0000.
    const std::uint32_t shown[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    // Three frames on two buffers, so the last frame clears and shows a buffer that was used
    // before. The index after each swap is 1, 0, 1.
    for (int frame = 0; frame < 3; ++frame) {
        clearBackBuffer(*device, *chain, colors[frame]);
        chain->swapBuffers();
        // The middle of the 64 by 48 window.
        EXPECT_EQ(readPixel(chain->sdlRenderer(), 32, 24), shown[frame]) << frame;
        EXPECT_EQ(chain->getCurrentBackBufferIndex(), std::uint32_t((frame + 1) % 2));
    }
}

} // namespace
} // namespace Korvel::Graphics::WindowSystem::SDL2
