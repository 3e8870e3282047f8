/*
 * Asks the driver for the current back buffer through the held handle and wraps the answer as an
 * OrixFramebuffer.
 */
#include "Korvel.Graphics.Driver.Orix/OrixSwapChain.hpp"

#include "Korvel.Graphics.Driver.Orix/OrixFramebuffer.hpp"

namespace Korvel::Graphics::Driver::Orix {

Core::SharedPointer<Framebuffer> OrixSwapChain::getCurrentBackBuffer()
{
    return wrapCreated<OrixFramebuffer>(orixGetCurrentBackBuffer(handle().get()));
}

} // namespace Korvel::Graphics::Driver::Orix
