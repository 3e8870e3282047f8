/*
 * Builds root signatures from serialised blobs: the device entry point decodes and checks the
 * blob, then wraps the resulting layout together with its cache of pipeline layouts.
 */
#include "RootSignature.hpp"

#include "Device.hpp"

namespace D3D12OnVulkan {

// The cache is given layout_, not the moved-from parameter, so layout_ must stay declared before
// pipelineLayouts_.
RootSignature::RootSignature(Device& device, RootSignatureLayout layout)
    : device_(&device), layout_(std::move(layout)),
      pipelineLayouts_(std::make_unique<PipelineLayoutCache>(device, layout_))
{
}

ComPointer<RootSignature> RootSignature::create(Device& device, RootSignatureLayout layout)
{
    return ComPointer<RootSignature>::adopt(new RootSignature(device, std::move(layout)));
}

Device& RootSignature::device()
{
    return deviceOf(device_.get());
}

HRESULT Device::CreateRootSignature(UINT nodeMask, const void* blob, SIZE_T blobSize, REFIID riid, void** rootSignature)
{
    // One node is offered, so only masks 0 and 1 pass.
    if (nodeMask > 1)
        return E_INVALIDARG;
    std::string error;
    std::optional<RootSignatureLayout> layout = deserializeRootSignature(blob, blobSize, error);
    if (!layout) {
        reportUsageError("CreateRootSignature: %s", error.c_str());
        return E_INVALIDARG;
    }
    return handOut(RootSignature::create(*this, std::move(*layout)), riid, rootSignature);
}

} // namespace D3D12OnVulkan
