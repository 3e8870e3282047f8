// The back buffers of a window and their presentation.
#pragma once

#include "Korvel.Graphics.Driver.Interface/DeviceObjectDeclarations.hpp"

#include "Korvel.Graphics.Core.Math/Int2.hpp"

#include "Korvel.Core/Shareable.hpp"

#include <cstdint>

namespace Korvel::Graphics::Driver {

class SwapChain : public Core::Shareable {
    KORVEL_CLASS(SwapChain, Core::Shareable)

public:
    virtual std::uint32_t getColorBufferFormat() const = 0;
    virtual std::uint32_t getDepthStencilFormat() const = 0;
    // Lets a new swap chain take the window.
    virtual void releaseNativeSwapChain() = 0;
    virtual void swapBuffers() = 0;
    virtual Core::SharedPointer<Framebuffer> getCurrentBackBuffer() = 0;
    virtual std::uint32_t getCurrentBackBufferIndex() const = 0;
    virtual std::uint32_t getFramebufferCount() const = 0;
    virtual void setOverlayPosition(Math::Int2 position) = 0;
    // Software swap chains only.
    virtual void presentBackBuffer() { }
};

} // namespace Korvel::Graphics::Driver
