// Back buffers of swap chains that live in process memory (the software road): per buffer one
// colour texture of the chain's extent and format, its full view and a framebuffer over it; no
// depth buffer.
#pragma once

#include "Korvel.Graphics.Driver.Interface/DeviceObjectDeclarations.hpp"
#include "Korvel.Graphics.Driver.Interface/SwapChainCreateInfo.hpp"

#include "Korvel.Core/SharedPointer.hpp"

namespace Korvel::Graphics::Driver {

class RenderingDevice;

// The create info such a swap chain keeps: without the swap chain it replaces (the new one must
// not hold it), zero sizes and a zero buffer count taken as 1.
SwapChainCreateInfo backBufferCreateInfo(const SwapChainCreateInfo& createInfo);

struct SwapChainBackBuffer {
    Core::SharedPointer<Texture> texture; // empty when the device refused it
    Core::SharedPointer<TextureView> view;
    Core::SharedPointer<Framebuffer> framebuffer; // empty when the device refused it
};

// One buffer for a create info that backBufferCreateInfo has made.
SwapChainBackBuffer createSwapChainBackBuffer(RenderingDevice& device, const SwapChainCreateInfo& info);

} // namespace Korvel::Graphics::Driver
