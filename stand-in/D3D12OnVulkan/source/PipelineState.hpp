// A pipeline state: its shaders as Vulkan modules, its layout from the root signature, and its
// Vulkan pipelines. A graphics state makes one pipeline per set of attachment formats it is drawn
// with, the formats it declares first, when it is created.
#pragma once

#include "ComObject.hpp"
#include "D3D12OnVulkan/Direct3D12.hpp"
#include "GraphicsPipelineDescription.hpp"
#include "PipelineLayout.hpp"
#include "RootSignature.hpp"

#include <vulkan/vulkan.h>

#include <mutex>
#include <vector>

namespace D3D12OnVulkan {

class Device;

class PipelineState final : public ComObject<ID3D12PipelineState> {
public:
    static HRESULT createGraphics(
        Device& device, const D3D12_GRAPHICS_PIPELINE_STATE_DESC& desc, ComPointer<PipelineState>& state);
    static HRESULT createCompute(
        Device& device, const D3D12_COMPUTE_PIPELINE_STATE_DESC& desc, ComPointer<PipelineState>& state);

    bool isCompute() const { return compute_; }
    const PipelineLayout& layout() const { return *layout_; }
    RootSignature& rootSignature() const { return *rootSignature_; }
    VkPrimitiveTopology topologyClass() const { return description_.topology; }
    bool stripCut() const { return description_.stripCut; }
    VkSampleCountFlagBits declaredSamples() const { return description_.declared.samples; }

    // The pipeline for the bound attachments; null when Vulkan refuses it.
    VkPipeline graphicsPipeline(const AttachmentFormats& attachments);
    VkPipeline computePipeline() const { return computePipeline_; }

private:
    PipelineState(Device& device, RootSignature& rootSignature, bool compute);
    ~PipelineState() override;

    HRESULT addStages(const D3D12_SHADER_BYTECODE* const* bytecodes, const ShaderStage* stages, std::size_t count,
        VkShaderStageFlags layoutStages, std::vector<InputSemantic>& vertexInputs, std::string& error);

    ComPointer<ID3D12Device> device_;
    ComPointer<RootSignature> rootSignature_;
    bool compute_;
    const PipelineLayout* layout_ = nullptr;
    std::vector<ShaderStageModule> stages_;
    GraphicsPipelineDescription description_{};

    std::mutex variantsMutex_;
    struct Variant {
        AttachmentFormats attachments;
        VkPipeline pipeline;
    };
    std::vector<Variant> variants_;
    VkPipeline computePipeline_ = VK_NULL_HANDLE;
};

inline PipelineState* pipelineStateOf(ID3D12PipelineState* state)
{
    return static_cast<PipelineState*>(state);
}

} // namespace D3D12OnVulkan
