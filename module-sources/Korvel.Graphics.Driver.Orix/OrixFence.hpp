// A fence of the Orix device.
#pragma once

#include "Korvel.Graphics.Driver.Orix/OrixHandleOwner.hpp"

#include "Korvel.Graphics.Driver.Interface/Fence.hpp"

namespace Korvel::Graphics::Driver::Orix {

class OrixFence final : public Fence, public OrixHandleOwner<orix_fence> {
    KORVEL_CLASS(OrixFence, Fence)

public:
    void waitOnClient() override { orixWaitOnClient(handle().get()); }
};

} // namespace Korvel::Graphics::Driver::Orix
