// Software render passes, framebuffers and swap chains.
#include "Korvel.Graphics.Driver.SoftRenderer/SoftSwapChain.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftFramebuffer.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftRenderPass.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftRenderingDevice.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace Korvel::Graphics::Driver::SoftRenderer {
namespace {

// Remembers which back buffers it was asked to show.
class RecordingSwapChain final : public SoftSwapChain {
    KORVEL_CLASS(RecordingSwapChain, SoftSwapChain)

public:
    void presentBackBufferView(const Core::SharedPointer<TextureView>& view) override
    {
        // Keeps bare pointers for comparison by identity. They own nothing, so they are meaningful
        // only while the chain still holds its back buffers.
        presented.push_back(view.get());
    }

    std::vector<TextureView*> presented;
};

SwapChainCreateInfo createInfo(std::uint32_t width, std::uint32_t height, std::uint64_t buffers)
{
    SwapChainCreateInfo info;
    info.width = width;
    info.height = height;
    info.bufferCount = buffers;
    info.colorFormat = Raster::PixelFormat::B8G8R8A8_UNORM;
    info.depthStencilFormat = Raster::PixelFormat::D32_FLOAT;
    return info;
}

class SoftSwapChainTest : public testing::Test {
protected:
    Core::SharedPointer<SoftRenderingDevice> device = Core::makeSharedObject<SoftRenderingDevice>();
};

TEST_F(SoftSwapChainTest, ThreeBuffersCycleAndEachSwapPresentsTheBufferThatWasCurrent)
{
    Core::SharedPointer<RecordingSwapChain> chain = Core::makeSharedObject<RecordingSwapChain>();
    // The device would create its own kind of swap chain, so the test makes the recording one
    // itself and has setUpSoftSwapChain fill it. The result must be checked, because the buffers
    // may fail to be created.
    ASSERT_TRUE(setUpSoftSwapChain(*chain, createInfo(8, 4, 3), *device));
    EXPECT_EQ(chain->getFramebufferCount(), 3u);
    // The index is read once before the loop and once after each swap, so three swaps give four
    // readings and show the step from 2 back to 0.
    std::vector<std::uint32_t> indices{chain->getCurrentBackBufferIndex()};
    for (int i = 0; i < 3; ++i) {
        chain->swapBuffers();
        indices.push_back(chain->getCurrentBackBufferIndex());
    }
    EXPECT_THAT(indices, testing::ElementsAre(0, 1, 2, 0));
    // A swap shows the buffer that was current before the index moves on. If it moved first, the
    // order would be 1, 2, 0.
    EXPECT_THAT(chain->presented, testing::ElementsAre(chain->backBuffers.at(0).get(), chain->backBuffers.at(1).get(),
                                      chain->backBuffers.at(2).get()));
    EXPECT_EQ(chain->getCurrentBackBuffer(), chain->framebuffers.at(0));
    EXPECT_EQ(chain->getColorBufferFormat(), Raster::PixelFormat::B8G8R8A8_UNORM);
    EXPECT_EQ(chain->getDepthStencilFormat(), Raster::PixelFormat::D32_FLOAT);
}

TEST_F(SoftSwapChainTest, ZeroSizesAndCountsBecomeOne)
{
    SwapChainCreateInfo info = createInfo(0, 0, 0);
    // A real chain as the old one, so that the check for an empty oldSwapChain below has something
    // to lose. Were it kept, each replacement would keep its predecessor alive, and with it the
    // whole line of earlier chains.
    info.oldSwapChain = device->createSwapChain(createInfo(2, 2, 1), {});
    Core::SharedPointer<SwapChain> chain = device->createSwapChain(info, {});
    ASSERT_TRUE(chain);
    auto& soft = static_cast<SoftSwapChain&>(*chain);
    EXPECT_EQ(chain->getFramebufferCount(), 1u);
    EXPECT_EQ(static_cast<SoftTextureView&>(*soft.backBuffers.at(0)).surface.extent, (Math::Int2{1, 1}));
    EXPECT_FALSE(soft.createInfo.oldSwapChain); // the replaced swap chain is not kept
    // With a single buffer the next index wraps at once, so the chain stays at 0.
    chain->swapBuffers();
    EXPECT_EQ(chain->getCurrentBackBufferIndex(), 0u);
}

TEST_F(SoftSwapChainTest, ASwapChainWhoseBuffersCannotBeMadeIsEmpty)
{
    // At 16 bytes per pixel the size of one back buffer exceeds 64 bits, so its texture is
    // refused. The failure must make the whole chain empty, not leave one with missing buffers.
    SwapChainCreateInfo info = createInfo(0xffffffffu, 0xffffffffu, 2);
    info.colorFormat = Raster::PixelFormat::R32G32B32A32_FLOAT;
    EXPECT_FALSE(device->createSwapChain(info, {}));
}

TEST_F(SoftSwapChainTest, FramebuffersKeepTheTexturesOfTheirViewsAlive)
{
    TextureDescription description;
    description.type = TextureType::TwoDimensional;
    description.width = description.height = 4;
    description.depth = description.layers = description.mipLevels = 1;
    description.format = Raster::PixelFormat::R8G8B8A8_UNORM;
    Core::SharedPointer<Texture> texture = device->createTexture(description);
    Core::SharedPointer<TextureView> view = texture->getOrCreateFullView();
    Core::SharedPointer<Framebuffer> framebuffer = device->createFramebuffer({4, 4}, {&view, 1}, {});
    const Core::WeakPointer<Texture> watch(texture);
    // The view refers to its texture only weakly, so from here on the framebuffer is what keeps
    // the texture alive.
    texture.reset();
    EXPECT_TRUE(watch.lock());
    framebuffer.reset();
    // The view is released as well before the last check; the texture must then be gone. The
    // pointer that lock() returned above was a temporary and holds nothing any more.
    view.reset();
    EXPECT_FALSE(watch.lock());

    // One attachment whose pointer is empty, which is not the same as having no attachments: the
    // framebuffer is refused.
    const Core::SharedPointer<TextureView> noView;
    EXPECT_FALSE(device->createFramebuffer({4, 4}, {&noView, 1}, {}));
}

TEST_F(SoftSwapChainTest, RenderPassesAnswerTheirFormatsAndClearColours)
{
    RenderPassAttachmentDescription color;
    color.format = Raster::PixelFormat::R8G8B8A8_UNORM;
    Core::SharedPointer<RenderPass> plain = device->createRenderPass({&color, 1}, nullptr);
    // Without a depth-stencil description the format is answered as 0, so callers can tell that
    // there is no such attachment.
    EXPECT_EQ(plain->getDepthStencilAttachmentFormat(), 0u);
    EXPECT_THAT(plain->getColorAttachmentFormats(), testing::ElementsAre(Raster::PixelFormat::R8G8B8A8_UNORM));

    plain->setColorClearValue(0, {0.5f, 0.25f, 0.0f, 1.0f});
    // An index past the attachments is ignored. The list must not grow to make room for it, which
    // the size check below confirms.
    plain->setColorClearValue(1, {1.0f, 1.0f, 1.0f, 1.0f}); // no second attachment: nothing
    const auto& soft = static_cast<SoftRenderPass&>(*plain);
    EXPECT_EQ(soft.colorAttachments.size(), 1u);
    EXPECT_EQ(soft.colorAttachments.at(0).clearValue, (Math::Float4{0.5f, 0.25f, 0.0f, 1.0f}));

    RenderPassDepthStencilDescription depth;
    depth.format = Raster::PixelFormat::D32_FLOAT;
    EXPECT_EQ(device->createRenderPass({&color, 1}, &depth)->getDepthStencilAttachmentFormat(),
        std::uint32_t(Raster::PixelFormat::D32_FLOAT));
}

} // namespace
} // namespace Korvel::Graphics::Driver::SoftRenderer
