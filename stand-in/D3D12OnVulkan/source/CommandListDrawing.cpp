// Drawing commands of a command list: not offered yet.
#include "CommandList.hpp"

namespace D3D12OnVulkan {

#define D3D12ON_VULKAN_NOT_YET(name) fail(name ": not offered yet.")

void CommandList::ResolveSubresource(ID3D12Resource*, UINT, ID3D12Resource*, UINT, DXGI_FORMAT)
{
    D3D12ON_VULKAN_NOT_YET("ResolveSubresource");
}
void CommandList::SetPipelineState(ID3D12PipelineState*)
{
    D3D12ON_VULKAN_NOT_YET("SetPipelineState");
}
void CommandList::SetGraphicsRootSignature(ID3D12RootSignature*)
{
    D3D12ON_VULKAN_NOT_YET("SetGraphicsRootSignature");
}
void CommandList::SetComputeRootSignature(ID3D12RootSignature*)
{
    D3D12ON_VULKAN_NOT_YET("SetComputeRootSignature");
}
void CommandList::SetDescriptorHeaps(UINT, ID3D12DescriptorHeap* const*)
{
    D3D12ON_VULKAN_NOT_YET("SetDescriptorHeaps");
}
void CommandList::SetGraphicsRootDescriptorTable(UINT, D3D12_GPU_DESCRIPTOR_HANDLE)
{
    D3D12ON_VULKAN_NOT_YET("SetGraphicsRootDescriptorTable");
}
void CommandList::SetComputeRootDescriptorTable(UINT, D3D12_GPU_DESCRIPTOR_HANDLE)
{
    D3D12ON_VULKAN_NOT_YET("SetComputeRootDescriptorTable");
}
void CommandList::SetGraphicsRoot32BitConstants(UINT, UINT, const void*, UINT)
{
    D3D12ON_VULKAN_NOT_YET("SetGraphicsRoot32BitConstants");
}
void CommandList::SetComputeRoot32BitConstants(UINT, UINT, const void*, UINT)
{
    D3D12ON_VULKAN_NOT_YET("SetComputeRoot32BitConstants");
}
void CommandList::IASetPrimitiveTopology(D3D_PRIMITIVE_TOPOLOGY)
{
    D3D12ON_VULKAN_NOT_YET("IASetPrimitiveTopology");
}
void CommandList::IASetVertexBuffers(UINT, UINT, const D3D12_VERTEX_BUFFER_VIEW*)
{
    D3D12ON_VULKAN_NOT_YET("IASetVertexBuffers");
}
void CommandList::IASetIndexBuffer(const D3D12_INDEX_BUFFER_VIEW*)
{
    D3D12ON_VULKAN_NOT_YET("IASetIndexBuffer");
}
void CommandList::RSSetViewports(UINT, const D3D12_VIEWPORT*)
{
    D3D12ON_VULKAN_NOT_YET("RSSetViewports");
}
void CommandList::RSSetScissorRects(UINT, const D3D12_RECT*)
{
    D3D12ON_VULKAN_NOT_YET("RSSetScissorRects");
}
void CommandList::OMSetStencilRef(UINT)
{
    D3D12ON_VULKAN_NOT_YET("OMSetStencilRef");
}
void CommandList::OMSetRenderTargets(UINT, const D3D12_CPU_DESCRIPTOR_HANDLE*, BOOL, const D3D12_CPU_DESCRIPTOR_HANDLE*)
{
    D3D12ON_VULKAN_NOT_YET("OMSetRenderTargets");
}
void CommandList::ClearRenderTargetView(D3D12_CPU_DESCRIPTOR_HANDLE, const FLOAT[4], UINT, const D3D12_RECT*)
{
    D3D12ON_VULKAN_NOT_YET("ClearRenderTargetView");
}
void CommandList::ClearDepthStencilView(
    D3D12_CPU_DESCRIPTOR_HANDLE, D3D12_CLEAR_FLAGS, FLOAT, UINT8, UINT, const D3D12_RECT*)
{
    D3D12ON_VULKAN_NOT_YET("ClearDepthStencilView");
}
void CommandList::DrawInstanced(UINT, UINT, UINT, UINT)
{
    D3D12ON_VULKAN_NOT_YET("DrawInstanced");
}
void CommandList::DrawIndexedInstanced(UINT, UINT, UINT, INT, UINT)
{
    D3D12ON_VULKAN_NOT_YET("DrawIndexedInstanced");
}
void CommandList::Dispatch(UINT, UINT, UINT)
{
    D3D12ON_VULKAN_NOT_YET("Dispatch");
}
void CommandList::ExecuteBundle(ID3D12GraphicsCommandList*)
{
    D3D12ON_VULKAN_NOT_YET("ExecuteBundle");
}

} // namespace D3D12OnVulkan
