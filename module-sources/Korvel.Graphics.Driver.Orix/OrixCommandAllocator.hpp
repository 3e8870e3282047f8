// A command allocator of the Orix device.
#pragma once

#include "Korvel.Graphics.Driver.Orix/OrixHandleOwner.hpp"

#include "Korvel.Graphics.Driver.Interface/CommandAllocator.hpp"

namespace Korvel::Graphics::Driver::Orix {

class OrixCommandAllocator final : public CommandAllocator, public OrixHandleOwner<orix_command_allocator> {
    KORVEL_CLASS(OrixCommandAllocator, CommandAllocator)

public:
    // Comes after the GPU has finished the commands recorded from this allocator, and before the
    // list using it is reset; FrameBufferedCanvasRenderer::render waits on the image's fence first
    // for that reason.
    void reset() override { orixResetCommandAllocator(handle().get()); }
};

} // namespace Korvel::Graphics::Driver::Orix
