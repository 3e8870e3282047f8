// A graphics pipeline of the software device: its description and the native vertex and
// fragment functions picked from its stages.
#pragma once

#include "Korvel.Graphics.Driver.Interface/PipelineState.hpp"
#include "Korvel.Graphics.Driver.Interface/PipelineStateDescription.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderEntryPoint.hpp"

namespace Korvel::Graphics::Driver::SoftRenderer {

class SoftPipelineState final : public PipelineState {
    KORVEL_CLASS(SoftPipelineState, PipelineState)

public:
    // Nothing is validated; a stage that is absent leaves its function null.
    static Core::SharedPointer<SoftPipelineState> create(const PipelineStateDescription& description);

    bool isGraphicsPipelineState() const override { return true; }
    bool isComputePipelineState() const override { return false; }

    PipelineStateDescription description;
    NativeShaderFunction vertexFunction = nullptr;
    NativeShaderFunction fragmentFunction = nullptr;
};

} // namespace Korvel::Graphics::Driver::SoftRenderer
