// The compute pipeline key: a signature and a stage, both compared by owner.
#pragma once

#include "Korvel.Graphics.Driver.Interface/DescriptionHashing.hpp"
#include "Korvel.Graphics.Driver.Interface/DeviceObjectDeclarations.hpp"

#include "Korvel.Core/SharedPointer.hpp"

namespace Korvel::Graphics::Driver {

struct ComputePipelineDescription {
    Core::SharedPointer<ShaderSignature> shaderSignature;
    Core::SharedPointer<ShaderStageHandle> computeStage;

    bool equals(const ComputePipelineDescription& other) const
    {
        return shaderSignature == other.shaderSignature && computeStage == other.computeStage;
    }
    std::uint64_t hash() const { return pointerHash(shaderSignature) ^ pointerHash(computeStage); }
};

} // namespace Korvel::Graphics::Driver
