// Entries whose work later stages of the layer provide.
#include "D3D12OnVulkan/D3DCompiler.hpp"
#include "D3D12OnVulkan/Dxgi.hpp"
#include "Device.hpp"

namespace D3D12OnVulkan {

HRESULT Device::CreateRootSignature(UINT, const void*, SIZE_T, REFIID, void**)
{
    return E_NOTIMPL;
}

HRESULT Device::CreateGraphicsPipelineState(const D3D12_GRAPHICS_PIPELINE_STATE_DESC*, REFIID, void**)
{
    return E_NOTIMPL;
}

HRESULT Device::CreateComputePipelineState(const D3D12_COMPUTE_PIPELINE_STATE_DESC*, REFIID, void**)
{
    return E_NOTIMPL;
}

} // namespace D3D12OnVulkan

HRESULT D3D12SerializeRootSignature(
    const D3D12_ROOT_SIGNATURE_DESC*, D3D_ROOT_SIGNATURE_VERSION, ID3DBlob**, ID3DBlob**)
{
    return E_NOTIMPL;
}

HRESULT D3DCompile(
    LPCVOID, SIZE_T, LPCSTR, const D3D_SHADER_MACRO*, ID3DInclude*, LPCSTR, LPCSTR, UINT, UINT, ID3DBlob**, ID3DBlob**)
{
    return E_NOTIMPL;
}

HRESULT CreateDXGIFactory1(REFIID, void**)
{
    return E_NOTIMPL;
}
