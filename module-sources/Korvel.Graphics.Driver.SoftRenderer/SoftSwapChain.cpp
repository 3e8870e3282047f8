/*
 * Builds the ring of back buffers through the device and steps through it on each swap.
 * backBuffers and framebuffers run in parallel, so one index selects the view to present and the
 * framebuffer to draw into.
 */
#include "Korvel.Graphics.Driver.SoftRenderer/SoftSwapChain.hpp"

#include "Korvel.Graphics.Driver.Interface/Texture.hpp"

#include "Korvel.Core/Assertion.hpp"

namespace Korvel::Graphics::Driver::SoftRenderer {

void SoftSwapChain::swapBuffers()
{
    // The finished index is saved first because the current one moves on before presenting. With 3
    // buffers and index 2, the index becomes 0 and view 2 is presented, so a presenter that asks
    // for the current buffer gets the next one.
    const std::uint64_t finished = currentBackBufferIndex;
    currentBackBufferIndex = (finished + 1) % framebuffers.size();
    KORVEL_CHECK(finished < backBuffers.size());
    presentBackBufferView(backBuffers.at(finished));
}

Core::SharedPointer<Framebuffer> SoftSwapChain::getCurrentBackBuffer()
{
    return framebuffers.at(currentBackBufferIndex);
}

bool setUpSoftSwapChain(SoftSwapChain& swapChain, const SwapChainCreateInfo& createInfo, RenderingDevice& device)
{
    SwapChainCreateInfo& info = swapChain.createInfo;
    // info refers to the swap chain's own copy, so the corrections below are what its getters and
    // later readers see, while the caller's structure stays as it was.
    info = createInfo;
    // The new swap chain does not hold the one it replaces.
    info.oldSwapChain.reset();
    if (info.width == 0)
        info.width = 1;
    if (info.height == 0)
        info.height = 1;
    // At least one buffer is needed because swapBuffers takes the index modulo the number of
    // framebuffers.
    if (info.bufferCount == 0)
        info.bufferCount = 1;
    swapChain.backBuffers.reserveAdditional(info.bufferCount);
    swapChain.framebuffers.reserveAdditional(info.bufferCount);

    TextureDescription description;
    description.type = TextureType::TwoDimensional;
    description.width = info.width;
    description.height = info.height;
    description.depth = 1;
    description.layers = 1;
    description.mipLevels = 1;
    description.format = info.colorFormat;
    description.usageModes = TextureUsage::ColorAttachment;
    description.mainUsageMode = TextureUsage::ColorAttachment;
    description.sampleCount = 1;
    const Math::Int2 extent{std::int32_t(info.width), std::int32_t(info.height)};
    for (std::uint64_t i = 0; i < info.bufferCount; ++i) {
        Core::SharedPointer<Texture> texture = device.createTexture(description);
        if (!texture)
            return false;
        const Core::SharedPointer<TextureView>& view = texture->getOrCreateFullView();
        swapChain.backBuffers.add(view);
        Core::SharedPointer<Framebuffer> framebuffer = device.createFramebuffer(extent, {&view, 1}, {});
        if (!framebuffer)
            return false;
        swapChain.framebuffers.add(std::move(framebuffer));
    }
    return true;
}

} // namespace Korvel::Graphics::Driver::SoftRenderer
