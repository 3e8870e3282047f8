// Entries whose work later stages of the layer provide.
#include "D3D12OnVulkan/D3DCompiler.hpp"
#include "D3D12OnVulkan/Dxgi.hpp"
#include "Device.hpp"

namespace D3D12OnVulkan {

HRESULT Device::CreateGraphicsPipelineState(const D3D12_GRAPHICS_PIPELINE_STATE_DESC*, REFIID, void**)
{
    return E_NOTIMPL;
}

HRESULT Device::CreateComputePipelineState(const D3D12_COMPUTE_PIPELINE_STATE_DESC*, REFIID, void**)
{
    return E_NOTIMPL;
}

} // namespace D3D12OnVulkan

HRESULT CreateDXGIFactory1(REFIID, void**)
{
    return E_NOTIMPL;
}
