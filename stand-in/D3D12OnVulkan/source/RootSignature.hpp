// A root signature: the checked layout of root parameters that command lists bind arguments to
// and that pipeline states lay their Vulkan descriptor sets out by.
#pragma once

#include "ComObject.hpp"
#include "D3D12OnVulkan/Direct3D12.hpp"
#include "PipelineLayout.hpp"
#include "RootSignatureLayout.hpp"

#include <memory>

namespace D3D12OnVulkan {

class Device;

class RootSignature final : public ComObject<ID3D12RootSignature> {
public:
    static ComPointer<RootSignature> create(Device& device, RootSignatureLayout layout);

    const RootSignatureLayout& layout() const { return layout_; }
    PipelineLayoutCache& pipelineLayouts() { return *pipelineLayouts_; }
    Device& device();

private:
    RootSignature(Device& device, RootSignatureLayout layout);

    ComPointer<ID3D12Device> device_;
    RootSignatureLayout layout_;
    std::unique_ptr<PipelineLayoutCache> pipelineLayouts_;
};

inline RootSignature* rootSignatureOf(ID3D12RootSignature* rootSignature)
{
    return static_cast<RootSignature*>(rootSignature);
}

} // namespace D3D12OnVulkan
