/*
 * Builds pipeline states from Direct3D 12 descriptions. Both create functions check the
 * description, then addStages validates and reflects each shader, creates its module and gets the
 * layout from the root signature's cache. A compute state ends with its single pipeline, while a
 * graphics state stores its translated description and lets graphicsPipeline build one variant per
 * set of attachment formats. Failures gather their reason in one string that is reported once, and
 * the caller's pointer is set only on success.
 */
#include "PipelineState.hpp"

#include "Device.hpp"
#include "ShaderReflection.hpp"
#include "VulkanStruct.hpp"

#include <spirv-tools/libspirv.hpp>

namespace D3D12OnVulkan {
namespace {

// Object code may come from anywhere, so its SPIR-V is validated before any driver sees it.
bool validSpirv(const std::vector<std::uint32_t>& words, const VulkanCapabilities& capabilities, std::string& error)
{
    // The checks follow the rules of a Vulkan 1.1 environment, not just those of bare SPIR-V.
    spvtools::SpirvTools tools(SPV_ENV_VULKAN_1_1);
    tools.SetMessageConsumer([&error](spv_message_level_t, const char*, const spv_position_t&, const char* message) {
        // Only the first message is kept, so error should be empty on entry; text already there
        // would stand in for the validator's.
        if (error.empty())
            error = message;
    });
    spvtools::ValidatorOptions options;
    options.SetRelaxBlockLayout(true);
    // Scalar block layout is accepted only where the device reports it; elsewhere a module that
    // needs it fails here.
    options.SetScalarBlockLayout(capabilities.scalarBlockLayout);
    if (tools.Validate(words.data(), words.size(), options))
        return true;
    error = "The object code's SPIR-V is invalid: " + error;
    return false;
}

const char* stageName(ShaderStage stage)
{
    switch (stage) {
    case ShaderStage::Vertex: return "vertex";
    case ShaderStage::Pixel: return "pixel";
    case ShaderStage::Geometry: return "geometry";
    case ShaderStage::Hull: return "hull";
    case ShaderStage::Domain: return "domain";
    case ShaderStage::Compute: return "compute";
    }
    return "unknown";
}

// Separates stages left out of a description from those given; a pointer with zero length counts
// as left out.
bool present(const D3D12_SHADER_BYTECODE& bytecode)
{
    return bytecode.pShaderBytecode && bytecode.BytecodeLength > 0;
}

} // namespace

PipelineState::PipelineState(Device& device, RootSignature& rootSignature, bool compute)
    : device_(&device), rootSignature_(&rootSignature), compute_(compute)
{
}

// Also runs for states whose creation failed midway, so it handles whatever exists by then. The
// pipeline layout is not destroyed here, because it belongs to the cache it came from.
PipelineState::~PipelineState()
{
    VkDevice vulkan = deviceOf(device_.get()).vulkan().device();
    for (const Variant& variant : variants_)
        vkDestroyPipeline(vulkan, variant.pipeline, nullptr);
    if (computePipeline_)
        vkDestroyPipeline(vulkan, computePipeline_, nullptr);
    for (const ShaderStageModule& stage : stages_)
        vkDestroyShaderModule(vulkan, stage.module, nullptr);
}

// Takes bytecodes and stages as parallel arrays of count entries and skips absent shaders. On
// failure, the modules made so far stay in stages_ for the destructor. The vertexInputs list is
// written only when a vertex shader is among them.
HRESULT PipelineState::addStages(const D3D12_SHADER_BYTECODE* const* bytecodes, const ShaderStage* stages,
    std::size_t count, VkShaderStageFlags layoutStages, std::vector<InputSemantic>& vertexInputs, std::string& error)
{
    Device& device = deviceOf(device_.get());
    std::vector<ReflectedBinding> bindings;
    for (std::size_t i = 0; i < count; ++i) {
        const D3D12_SHADER_BYTECODE& bytecode = *bytecodes[i];
        if (!present(bytecode))
            continue;
        std::optional<ShaderCode> code = deserializeShaderCode(bytecode.pShaderBytecode, bytecode.BytecodeLength);
        // The stage recorded in the object code must match the slot it was passed in, so a pixel
        // shader given as VS is refused.
        if (!code || code->stage != stages[i]) {
            error = std::string("The ") + stageName(stages[i]) + " shader is not object code of its stage.";
            return E_INVALIDARG;
        }
        std::optional<SpirvModule> module;
        // The order matters: parse is reached only for words the validator has accepted.
        if (!validSpirv(code->spirv, device.vulkan().capabilities(), error) ||
            !(module = SpirvModule::parse(code->spirv)))
            return E_INVALIDARG;
        std::optional<ShaderReflection> reflection = reflectShader(*module, stages[i], error);
        if (!reflection)
            return E_INVALIDARG;
        // Bindings of all stages go into one list, where a register may appear several times;
        // layoutFor merges equal ones and refuses conflicting ones.
        bindings.insert(bindings.end(), reflection->bindings.begin(), reflection->bindings.end());
        if (stages[i] == ShaderStage::Vertex)
            vertexInputs = code->inputs;

        auto info = vulkanStruct<VkShaderModuleCreateInfo>(VK_STRUCTURE_TYPE_SHADER_MODULE_CREATE_INFO);
        // Vulkan wants the size in bytes, and each SPIR-V word has four.
        info.codeSize = code->spirv.size() * 4;
        info.pCode = code->spirv.data();
        VkShaderModule shaderModule = VK_NULL_HANDLE;
        if (vkCreateShaderModule(device.vulkan().device(), &info, nullptr, &shaderModule) != VK_SUCCESS) {
            error = "The device refused a shader module.";
            return E_OUTOFMEMORY;
        }
        // Stored at once, so that a failure in a later stage still leaves this module to the
        // destructor.
        stages_.push_back(ShaderStageModule{vulkanStageOf(stages[i]), shaderModule, reflection->entryPoint});
    }
    // The layout is built for layoutStages rather than the stages present. A state with vertex and
    // pixel shaders can thus share sets with one that adds a geometry shader.
    layout_ = rootSignature_->pipelineLayouts().layoutFor(bindings, layoutStages, error);
    return layout_ ? S_OK : E_INVALIDARG;
}

// The caller's state is assigned only at the end. A missing root signature or vertex shader
// returns at once without a report; later failures pass through the report below.
HRESULT PipelineState::createGraphics(
    Device& device, const D3D12_GRAPHICS_PIPELINE_STATE_DESC& desc, ComPointer<PipelineState>& state)
{
    if (!desc.pRootSignature || !present(desc.VS))
        return E_INVALIDARG;
    std::string error;
    // Starts as a failure, so the refusing branches need only set the message.
    HRESULT result = E_INVALIDARG;
    ComPointer<PipelineState> created =
        ComPointer<PipelineState>::adopt(new PipelineState(device, *rootSignatureOf(desc.pRootSignature), false));
    const RootSignatureLayout& rootLayout = created->rootSignature_->layout();
    std::vector<InputSemantic> vertexInputs;
    if (present(desc.HS) || present(desc.DS)) {
        error = "Hull and domain shaders are not offered.";
    } else if (present(desc.GS) && !device.vulkan().capabilities().geometryShader) {
        error = "This device has no geometry shaders.";
    } else if (desc.InputLayout.NumElements &&
               !(rootLayout.flags & D3D12_ROOT_SIGNATURE_FLAG_ALLOW_INPUT_ASSEMBLER_INPUT_LAYOUT)) {
        error = "The root signature does not allow an input layout.";
    } else {
        // Entries pair up by index with the stages below, so both arrays must change together. GS
        // and PS may be absent.
        const D3D12_SHADER_BYTECODE* bytecodes[] = {&desc.VS, &desc.GS, &desc.PS};
        const ShaderStage stages[] = {ShaderStage::Vertex, ShaderStage::Geometry, ShaderStage::Pixel};
        result = created->addStages(bytecodes, stages, 3, VK_SHADER_STAGE_ALL_GRAPHICS, vertexInputs, error);
    }
    if (SUCCEEDED(result)) {
        std::optional<GraphicsPipelineDescription> description =
            describeGraphicsPipeline(desc, vertexInputs, device.vulkan(), error);
        if (description) {
            // Must be stored before graphicsPipeline runs, because that builds from description_
            // and not from its argument alone.
            created->description_ = *description;
            // The declared formats are built now, so that a description Vulkan refuses fails here.
            if (!created->graphicsPipeline(description->declared)) {
                error = "The device refused the pipeline.";
                result = E_INVALIDARG;
            }
        } else {
            result = E_INVALIDARG;
        }
    }
    if (FAILED(result)) {
        device.reportUsageError("CreateGraphicsPipelineState: %s", error.c_str());
        return result;
    }
    state = std::move(created);
    return S_OK;
}

HRESULT PipelineState::createCompute(
    Device& device, const D3D12_COMPUTE_PIPELINE_STATE_DESC& desc, ComPointer<PipelineState>& state)
{
    if (!desc.pRootSignature || !present(desc.CS))
        return E_INVALIDARG;
    std::string error;
    HRESULT result = E_INVALIDARG;
    ComPointer<PipelineState> created =
        ComPointer<PipelineState>::adopt(new PipelineState(device, *rootSignatureOf(desc.pRootSignature), true));
    std::vector<InputSemantic> inputs;
    // Node masks 0 and 1 both pass, each meaning the single node.
    if (desc.CachedPSO.CachedBlobSizeInBytes || desc.Flags || desc.NodeMask > 1) {
        error = "Cached pipelines and pipeline flags are not offered.";
    } else {
        const D3D12_SHADER_BYTECODE* bytecodes[] = {&desc.CS};
        const ShaderStage stages[] = {ShaderStage::Compute};
        result = created->addStages(bytecodes, stages, 1, VK_SHADER_STAGE_COMPUTE_BIT, inputs, error);
    }
    if (SUCCEEDED(result)) {
        // Exists whenever addStages succeeded, because CS was checked to be present above.
        const ShaderStageModule& stage = created->stages_.front();
        auto info = vulkanStruct<VkComputePipelineCreateInfo>(VK_STRUCTURE_TYPE_COMPUTE_PIPELINE_CREATE_INFO);
        info.stage = vulkanStruct<VkPipelineShaderStageCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_SHADER_STAGE_CREATE_INFO);
        info.stage.stage = stage.stage;
        info.stage.module = stage.module;
        // Points into the string held by stages_, which outlives the create call.
        info.stage.pName = stage.entryPoint.c_str();
        info.layout = created->layout_->layout;
        if (vkCreateComputePipelines(device.vulkan().device(), VK_NULL_HANDLE, 1, &info, nullptr,
                &created->computePipeline_) != VK_SUCCESS) {
            // Keeps the destructor from destroying a pipeline that was never made.
            created->computePipeline_ = VK_NULL_HANDLE;
            error = "The device refused the pipeline.";
            result = E_INVALIDARG;
        }
    }
    if (FAILED(result)) {
        device.reportUsageError("CreateComputePipelineState: %s", error.c_str());
        return result;
    }
    state = std::move(created);
    return S_OK;
}

// Returns the variant for these formats, building it on first use. The lock is held while Vulkan
// builds, so two threads asking for the same formats do not make it twice, but other callers wait
// meanwhile.
VkPipeline PipelineState::graphicsPipeline(const AttachmentFormats& attachments)
{
    std::lock_guard lock(variantsMutex_);
    for (const Variant& variant : variants_) {
        if (variant.attachments == attachments)
            return variant.pipeline;
    }
    Device& device = deviceOf(device_.get());
    VkPipeline pipeline = createGraphicsPipeline(device.vulkan(), description_, stages_, layout_->layout, attachments);
    // A refusal is not remembered, so the next call with these formats tries again.
    if (pipeline)
        variants_.push_back(Variant{attachments, pipeline});
    return pipeline;
}

HRESULT Device::CreateGraphicsPipelineState(
    const D3D12_GRAPHICS_PIPELINE_STATE_DESC* desc, REFIID riid, void** pipelineState)
{
    if (!desc)
        return E_INVALIDARG;
    ComPointer<PipelineState> created;
    HRESULT result = PipelineState::createGraphics(*this, *desc, created);
    // handOut runs only after success, so on failure this function leaves pipelineState unwritten.
    return FAILED(result) ? result : handOut(created, riid, pipelineState);
}

HRESULT Device::CreateComputePipelineState(
    const D3D12_COMPUTE_PIPELINE_STATE_DESC* desc, REFIID riid, void** pipelineState)
{
    if (!desc)
        return E_INVALIDARG;
    ComPointer<PipelineState> created;
    HRESULT result = PipelineState::createCompute(*this, *desc, created);
    // As for graphics, the output pointer is left alone on failure.
    return FAILED(result) ? result : handOut(created, riid, pipelineState);
}

} // namespace D3D12OnVulkan
