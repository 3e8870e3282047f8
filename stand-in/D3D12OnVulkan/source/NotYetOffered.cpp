// Entries whose work later stages of the layer provide.
#include "D3D12OnVulkan/D3DCompiler.hpp"
#include "D3D12OnVulkan/Dxgi.hpp"
#include "Device.hpp"

HRESULT CreateDXGIFactory1(REFIID, void**)
{
    return E_NOTIMPL;
}
