/*
 * Makes pipeline state objects around finished Direct3D 12 pipelines, and sets a graphics
 * pipeline's topology on a command list when it is activated.
 */
#include "Direct3D12/ODXPipelineState.hpp"

#include "CInterface/MakeObject.hpp"

namespace OrixD3D12 {

orix::ref<orix::pipeline_state> ODXGraphicsPipelineState::create(const orix::ref<orix::device>& device,
    ComPointer<ID3D12PipelineState> pipelineState, D3D_PRIMITIVE_TOPOLOGY topology)
{
    orix::ref<orix::pipeline_state> created = orix::makeObject<ODXGraphicsPipelineState>();
    auto* state = created.as<ODXGraphicsPipelineState>();
    state->device = device;
    // The parameter is moved on, so the state becomes the owner without an extra reference.
    state->pipelineState = std::move(pipelineState);
    state->topology = topology;
    return created;
}

void ODXGraphicsPipelineState::activate(ID3D12GraphicsCommandList* list)
{
    // Direct3D 12 keeps the topology as command list state, so drawing without this would use
    // whatever was set before.
    list->IASetPrimitiveTopology(topology);
}

orix::ref<orix::pipeline_state> ODXComputePipelineState::create(
    const orix::ref<orix::device>& device, ComPointer<ID3D12PipelineState> pipelineState)
{
    orix::ref<orix::pipeline_state> created = orix::makeObject<ODXComputePipelineState>();
    auto* state = created.as<ODXComputePipelineState>();
    state->device = device;
    state->pipelineState = std::move(pipelineState);
    return created;
}

} // namespace OrixD3D12
