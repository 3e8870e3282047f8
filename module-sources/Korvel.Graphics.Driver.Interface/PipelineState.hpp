// A built graphics or compute pipeline.
#pragma once

#include "Korvel.Core/Shareable.hpp"

namespace Korvel::Graphics::Driver {

class PipelineState : public Core::Shareable {
    KORVEL_CLASS(PipelineState, Core::Shareable)

public:
    virtual bool isGraphicsPipelineState() const = 0;
    virtual bool isComputePipelineState() const = 0;
};

} // namespace Korvel::Graphics::Driver
