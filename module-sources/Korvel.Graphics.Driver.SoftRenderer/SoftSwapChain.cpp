#include "Korvel.Graphics.Driver.SoftRenderer/SoftSwapChain.hpp"

#include "Korvel.Graphics.Driver.Interface/SwapChainBackBuffer.hpp"

#include "Korvel.Core/Assertion.hpp"

namespace Korvel::Graphics::Driver::SoftRenderer {

void SoftSwapChain::swapBuffers()
{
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
    const SwapChainCreateInfo& info = swapChain.createInfo = backBufferCreateInfo(createInfo);
    swapChain.backBuffers.reserveAdditional(info.bufferCount);
    swapChain.framebuffers.reserveAdditional(info.bufferCount);
    for (std::uint64_t i = 0; i < info.bufferCount; ++i) {
        SwapChainBackBuffer buffer = createSwapChainBackBuffer(device, info);
        if (!buffer.texture)
            return false;
        swapChain.backBuffers.add(std::move(buffer.view));
        if (!buffer.framebuffer)
            return false;
        swapChain.framebuffers.add(std::move(buffer.framebuffer));
    }
    return true;
}

} // namespace Korvel::Graphics::Driver::SoftRenderer
