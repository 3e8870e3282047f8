// A swap chain of the Orix device with a copy of what it was made from; the copy names no
// previous swap chain, so a new swap chain never keeps the one it replaced alive.
#pragma once

#include "Korvel.Graphics.Driver.Orix/OrixHandleOwner.hpp"

#include "Korvel.Graphics.Driver.Interface/SwapChain.hpp"
#include "Korvel.Graphics.Driver.Interface/SwapChainCreateInfo.hpp"

namespace Korvel::Graphics::Driver::Orix {

class OrixSwapChain final : public SwapChain, public OrixHandleOwner<orix_swap_chain> {
    KORVEL_CLASS(OrixSwapChain, SwapChain)

public:
    OrixSwapChain() = default;
    explicit OrixSwapChain(const SwapChainCreateInfo& info) : createInfo(info) { createInfo.oldSwapChain.reset(); }

    std::uint32_t getColorBufferFormat() const override { return createInfo.colorFormat; }
    std::uint32_t getDepthStencilFormat() const override { return createInfo.depthStencilFormat; }
    // Releases the Orix swap chain at once; the wrapper then holds nothing.
    void releaseNativeSwapChain() override { releaseHandle(); }
    void swapBuffers() override { orixSwapBuffers(handle().get()); }
    // A new wrapper at every call; empty when the driver answers none.
    Core::SharedPointer<Framebuffer> getCurrentBackBuffer() override;
    std::uint32_t getCurrentBackBufferIndex() const override { return orixGetCurrentBackBufferIndex(handle().get()); }
    std::uint32_t getFramebufferCount() const override { return orixGetFramebufferCount(handle().get()); }
    void setOverlayPosition(Math::Int2 position) override
    {
        orixSetSwapChainOverlayPosition(handle().get(), position.x, position.y);
    }

private:
    SwapChainCreateInfo createInfo;
};

} // namespace Korvel::Graphics::Driver::Orix
