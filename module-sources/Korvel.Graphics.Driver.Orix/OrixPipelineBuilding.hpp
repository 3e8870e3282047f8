// Pipeline states built on the Orix device's pipeline builders from the device interface's
// descriptions. The setters are called in one fixed order; their codes are not looked at, and
// a build that fails gives no pipeline (its log is not read).
#pragma once

#include "orix/orix_binding.hpp"

#include "Korvel.Graphics.Driver.Interface/ComputePipelineDescription.hpp"
#include "Korvel.Graphics.Driver.Interface/PipelineStateDescription.hpp"

namespace Korvel::Graphics::Driver::Orix {

OrixOwnedHandle<orix_pipeline_state> buildGraphicsPipelineState(
    orix_device device, const PipelineStateDescription& description);
OrixOwnedHandle<orix_pipeline_state> buildComputePipelineState(
    orix_device device, const ComputePipelineDescription& description);

} // namespace Korvel::Graphics::Driver::Orix
