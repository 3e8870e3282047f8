// A sampler of the Orix device.
#pragma once

#include "Korvel.Graphics.Driver.Orix/OrixHandleOwner.hpp"

#include "Korvel.Graphics.Driver.Interface/Sampler.hpp"

namespace Korvel::Graphics::Driver::Orix {

class OrixSampler final : public Sampler, public OrixHandleOwner<orix_sampler> {
    KORVEL_CLASS(OrixSampler, Sampler)
};

} // namespace Korvel::Graphics::Driver::Orix
