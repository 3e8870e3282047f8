// A sampler description kept for the interface; software shader code does its own sampling.
#pragma once

#include "Korvel.Graphics.Driver.Interface/ResourceDescriptions.hpp"
#include "Korvel.Graphics.Driver.Interface/Sampler.hpp"

namespace Korvel::Graphics::Driver::SoftRenderer {

class SoftSampler final : public Sampler {
    KORVEL_CLASS(SoftSampler, Sampler)

public:
    SamplerDescription description;
};

} // namespace Korvel::Graphics::Driver::SoftRenderer
