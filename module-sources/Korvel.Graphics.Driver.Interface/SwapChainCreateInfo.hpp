// What a swap chain is made for: the native window, its formats and extent, the buffer count
// and the swap chain it replaces.
#pragma once

#include "Korvel.Graphics.Driver.Interface/DeviceObjectDeclarations.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Core/SharedPointer.hpp"

#include <cstdint>

namespace Korvel::Graphics::Driver {

struct SwapChainCreateInfo {
    // Bit of flags: the driver creates an overlay window.
    static constexpr std::uint32_t overlayWindowFlag = 1;

    std::uint64_t displayHandle = 0; // native display (X11 only)
    std::uint64_t windowHandle = 0;
    Basl::String windowSystemName;      // "win32", "xlib" or "cocoa"; empty for the software path
    std::uint64_t nativeHandleWord = 0; // passed through
    std::uint32_t colorFormat = 0;
    std::uint32_t depthStencilFormat = 0;
    std::uint32_t width = 0; // width and height both 0: the window's size
    std::uint32_t height = 0;
    std::uint64_t bufferCount = 0;
    std::uint32_t flags = 0;
    std::int32_t overlayX = 0;
    std::int32_t overlayY = 0;
    Core::SharedPointer<SwapChain> oldSwapChain; // the one being replaced, or empty
};

} // namespace Korvel::Graphics::Driver
