// Pipeline states: the Direct3D 12 pipeline object and, for graphics, the primitive topology that
// the object does not carry and activation sets on the list.
#pragma once

#include "CInterface/Ref.hpp"

#include "D3D12OnVulkan/Direct3D12.hpp"

namespace OrixD3D12 {

class ODXPipelineState : public orix::pipeline_state {
public:
    ID3D12PipelineState* d3dPipelineState() const { return pipelineState.get(); }
    // Sets on the list what binding the pipeline object does not.
    virtual void activate(ID3D12GraphicsCommandList* list) = 0;

protected:
    orix::ref<orix::device> device;
    ComPointer<ID3D12PipelineState> pipelineState;
};

class ODXGraphicsPipelineState final : public ODXPipelineState {
public:
    static orix::ref<orix::pipeline_state> create(const orix::ref<orix::device>& device,
        ComPointer<ID3D12PipelineState> pipelineState, D3D_PRIMITIVE_TOPOLOGY topology);

    void activate(ID3D12GraphicsCommandList* list) override;

private:
    D3D_PRIMITIVE_TOPOLOGY topology = D3D_PRIMITIVE_TOPOLOGY_UNDEFINED;
};

class ODXComputePipelineState final : public ODXPipelineState {
public:
    static orix::ref<orix::pipeline_state> create(
        const orix::ref<orix::device>& device, ComPointer<ID3D12PipelineState> pipelineState);

    void activate(ID3D12GraphicsCommandList*) override { }
};

} // namespace OrixD3D12
