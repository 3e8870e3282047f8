// The graphics and the compute pipeline states of the Orix device.
#pragma once

#include "Korvel.Graphics.Driver.Orix/OrixHandleOwner.hpp"

#include "Korvel.Graphics.Driver.Interface/PipelineState.hpp"

namespace Korvel::Graphics::Driver::Orix {

// Holds the one handle type that both kinds share, so code that needs only the handle can cast to
// this class without knowing the kind.
class OrixPipelineState : public PipelineState, public OrixHandleOwner<orix_pipeline_state> {
    KORVEL_CLASS(OrixPipelineState, PipelineState)
};

class OrixGraphicsPipelineState final : public OrixPipelineState {
    KORVEL_CLASS(OrixGraphicsPipelineState, OrixPipelineState)

public:
    bool isGraphicsPipelineState() const override { return true; }
    bool isComputePipelineState() const override { return false; }
};

// The handle's type does not tell a compute pipeline from a graphics one, so the wrapper class
// chosen at creation has to match how the pipeline was built.
class OrixComputePipelineState final : public OrixPipelineState {
    KORVEL_CLASS(OrixComputePipelineState, OrixPipelineState)

public:
    bool isGraphicsPipelineState() const override { return false; }
    bool isComputePipelineState() const override { return true; }
};

} // namespace Korvel::Graphics::Driver::Orix
