// A framebuffer of the Orix device (or one of a swap chain's back buffers).
#pragma once

#include "Korvel.Graphics.Driver.Orix/OrixHandleOwner.hpp"

#include "Korvel.Graphics.Driver.Interface/Framebuffer.hpp"

namespace Korvel::Graphics::Driver::Orix {

class OrixFramebuffer final : public Framebuffer, public OrixHandleOwner<orix_framebuffer> {
    KORVEL_CLASS(OrixFramebuffer, Framebuffer)
};

} // namespace Korvel::Graphics::Driver::Orix
