/*
 * Turns the platform's graphics pipeline description into Vulkan state in two steps. The first
 * checks the description and translates it into a GraphicsPipelineDescription, stopping at the
 * first thing it cannot offer with a message in error. The second builds a VkPipeline from that
 * result together with shader stages, a layout and attachment formats given by the caller, so one
 * description can serve several sets of attachments. State that is set while recording, such as
 * viewports, strides and the exact topology, is left dynamic.
 */
#include "GraphicsPipelineDescription.hpp"

#include "EnumMappings.hpp"
#include "FormatTable.hpp"
#include "ViewFormats.hpp"
#include "VulkanContext.hpp"
#include "VulkanStruct.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace D3D12OnVulkan {
namespace {

// Sizes the per-slot arrays below and bounds the slot numbers used to index them. The error text
// for a bad slot spells out 31, so the two change together.
constexpr std::uint32_t vertexSlotCount = 32;

// Semantic names match without regard to case, but only the first one is converted: the second
// must be in upper case already or it cannot match. So "texcoord" equals "TEXCOORD", while nothing
// equals "Texcoord".
bool sameSemantic(const char* name, const std::string& upperCase)
{
    std::size_t length = std::strlen(name);
    if (length != upperCase.size())
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        // The cast is needed because toupper is undefined for negative values, which a plain char
        // may hold.
        if (std::toupper(static_cast<unsigned char>(name[i])) != upperCase[i])
            return false;
    }
    return true;
}

// Needs a switch because the two enumerations differ in order: D3D12_BLEND_SRC_ALPHA is 5, and 5 -
// 1 = 4 would be Vulkan's destination colour. Numbers without a case, 0 included, give no value,
// which the caller reports. The constant colour factors also serve alpha equations, where Vulkan
// reads the constant's alpha.
std::optional<VkBlendFactor> blendFactorOf(D3D12_BLEND blend)
{
    switch (blend) {
    case D3D12_BLEND_ZERO: return VK_BLEND_FACTOR_ZERO;
    case D3D12_BLEND_ONE: return VK_BLEND_FACTOR_ONE;
    case D3D12_BLEND_SRC_COLOR: return VK_BLEND_FACTOR_SRC_COLOR;
    case D3D12_BLEND_INV_SRC_COLOR: return VK_BLEND_FACTOR_ONE_MINUS_SRC_COLOR;
    case D3D12_BLEND_SRC_ALPHA: return VK_BLEND_FACTOR_SRC_ALPHA;
    case D3D12_BLEND_INV_SRC_ALPHA: return VK_BLEND_FACTOR_ONE_MINUS_SRC_ALPHA;
    case D3D12_BLEND_DEST_ALPHA: return VK_BLEND_FACTOR_DST_ALPHA;
    case D3D12_BLEND_INV_DEST_ALPHA: return VK_BLEND_FACTOR_ONE_MINUS_DST_ALPHA;
    case D3D12_BLEND_DEST_COLOR: return VK_BLEND_FACTOR_DST_COLOR;
    case D3D12_BLEND_INV_DEST_COLOR: return VK_BLEND_FACTOR_ONE_MINUS_DST_COLOR;
    case D3D12_BLEND_SRC_ALPHA_SAT: return VK_BLEND_FACTOR_SRC_ALPHA_SATURATE;
    case D3D12_BLEND_BLEND_FACTOR: return VK_BLEND_FACTOR_CONSTANT_COLOR;
    case D3D12_BLEND_INV_BLEND_FACTOR: return VK_BLEND_FACTOR_ONE_MINUS_CONSTANT_COLOR;
    case D3D12_BLEND_SRC1_COLOR: return VK_BLEND_FACTOR_SRC1_COLOR;
    case D3D12_BLEND_INV_SRC1_COLOR: return VK_BLEND_FACTOR_ONE_MINUS_SRC1_COLOR;
    case D3D12_BLEND_SRC1_ALPHA: return VK_BLEND_FACTOR_SRC1_ALPHA;
    case D3D12_BLEND_INV_SRC1_ALPHA: return VK_BLEND_FACTOR_ONE_MINUS_SRC1_ALPHA;
    }
    return std::nullopt;
}

// Relies on Vulkan numbering its four second-source factors in one unbroken run, so two
// comparisons are enough for each factor.
bool usesSecondSource(const VkPipelineColorBlendAttachmentState& blend)
{
    for (VkBlendFactor factor :
        {blend.srcColorBlendFactor, blend.dstColorBlendFactor, blend.srcAlphaBlendFactor, blend.dstAlphaBlendFactor}) {
        if (factor >= VK_BLEND_FACTOR_SRC1_COLOR && factor <= VK_BLEND_FACTOR_ONE_MINUS_SRC1_ALPHA)
            return true;
    }
    return false;
}

// The platform's stencil operations and blend operations follow Vulkan's order, one higher.
std::optional<VkStencilOp> stencilOpOf(D3D12_STENCIL_OP op)
{
    // The check comes before the subtraction, so a zero-filled field is refused instead of
    // wrapping. KEEP goes from 1 to 0 and DECR from 8 to 7.
    if (op < D3D12_STENCIL_OP_KEEP || op > D3D12_STENCIL_OP_DECR)
        return std::nullopt;
    return static_cast<VkStencilOp>(op - 1);
}

std::optional<VkStencilOpState> stencilFaceOf(const D3D12_DEPTH_STENCILOP_DESC& face, UINT8 readMask, UINT8 writeMask)
{
    std::optional<VkStencilOp> fail = stencilOpOf(face.StencilFailOp);
    std::optional<VkStencilOp> depthFail = stencilOpOf(face.StencilDepthFailOp);
    std::optional<VkStencilOp> pass = stencilOpOf(face.StencilPassOp);
    // The function is checked here because compareOpOf would quietly turn an unknown one into
    // NEVER.
    if (!fail || !depthFail || !pass || face.StencilFunc > D3D12_COMPARISON_FUNC_ALWAYS)
        return std::nullopt;
    // Vulkan's order of members is fail, pass, depth fail, unlike the order in which they are read
    // above. The reference stays 0 since the pipeline takes it as dynamic state.
    return VkStencilOpState{*fail, *pass, *depthFail, compareOpOf(face.StencilFunc), readMask, writeMask, 0};
}

// Works in three passes: check the elements and match them to shader inputs, make sure that no
// shader input went without an element, then write one binding for each slot in use. Elements the
// shader ignores are still checked, and an error in one rejects the layout.
bool describeVertexInput(const D3D12_INPUT_LAYOUT_DESC& layout, const std::vector<InputSemantic>& inputs,
    const VulkanContext& vulkan, GraphicsPipelineDescription& description, std::string& error)
{
    if (layout.NumElements && !layout.pInputElementDescs) {
        error = "The input layout counts elements it does not give.";
        return false;
    }
    // For each slot, -1 means unused, 0 per vertex and 1 per instance.
    std::array<int, vertexSlotCount> slotRates;
    slotRates.fill(-1);
    std::array<std::uint32_t, vertexSlotCount> slotDivisors{};
    std::vector<bool> fed(inputs.size(), false);
    for (UINT i = 0; i < layout.NumElements; ++i) {
        const D3D12_INPUT_ELEMENT_DESC& element = layout.pInputElementDescs[i];
        // Must precede the uses of InputSlot as an array index and of the name as a string.
        if (!element.SemanticName || element.InputSlot >= vertexSlotCount ||
            element.InputSlotClass > D3D12_INPUT_CLASSIFICATION_PER_INSTANCE_DATA) {
            error = "Input element " + std::to_string(i) + " has no semantic, an unknown class or a slot past 31.";
            return false;
        }
        const FormatInfo* format = findFormat(element.Format);
        VkFormatProperties properties{};
        if (format)
            vkGetPhysicalDeviceFormatProperties(vulkan.physicalDevice(), format->vulkanFormat, &properties);
        if (!format || !(properties.bufferFeatures & VK_FORMAT_FEATURE_VERTEX_BUFFER_BIT)) {
            error = "Input element " + std::to_string(i) + " has a format vertex buffers cannot hold.";
            return false;
        }
        bool perInstance = element.InputSlotClass == D3D12_INPUT_CLASSIFICATION_PER_INSTANCE_DATA;
        std::uint32_t divisor = perInstance ? element.InstanceDataStepRate : 0;
        int& rate = slotRates[element.InputSlot];
        // Vulkan keeps the step rate on the binding, while the platform repeats it on every
        // element, so the elements of a slot have to agree. Two per-instance elements in slot 1
        // with rates 1 and 2 are refused. Per-vertex elements have their rate ignored and stored
        // as 0.
        if ((rate >= 0 && rate != int(perInstance)) || (rate == 1 && slotDivisors[element.InputSlot] != divisor)) {
            error = "The elements of input slot " + std::to_string(element.InputSlot) + " step at different rates.";
            return false;
        }
        // Recorded before the search for a shader input, so a slot whose elements are all unread
        // still gets a binding.
        rate = perInstance;
        slotDivisors[element.InputSlot] = divisor;

        // Elements the shader does not read are left out.
        auto input = std::find_if(inputs.begin(), inputs.end(), [&](const InputSemantic& semantic) {
            return semantic.index == element.SemanticIndex && sameSemantic(element.SemanticName, semantic.name);
        });
        if (input == inputs.end())
            continue;
        // A second element for the same input would give two attributes with one location, which
        // Vulkan does not allow.
        if (fed[input - inputs.begin()]) {
            error = std::string("Two input elements feed ") + element.SemanticName +
                    std::to_string(element.SemanticIndex) + ".";
            return false;
        }
        fed[input - inputs.begin()] = true;
        description.vertexAttributes.push_back(VkVertexInputAttributeDescription{
            input->location, element.InputSlot, format->vulkanFormat, element.AlignedByteOffset});
    }
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (!fed[i]) {
            error = "The input layout has no element for the vertex shader's " + inputs[i].name +
                    std::to_string(inputs[i].index) + ".";
            return false;
        }
    }
    for (std::uint32_t slot = 0; slot < vertexSlotCount; ++slot) {
        if (slotRates[slot] < 0)
            continue;
        bool perInstance = slotRates[slot] == 1;
        // Strides come with the vertex buffers.
        description.vertexBindings.push_back(VkVertexInputBindingDescription{
            slot, 0, perInstance ? VK_VERTEX_INPUT_RATE_INSTANCE : VK_VERTEX_INPUT_RATE_VERTEX});
        // Once per instance is Vulkan's default and needs no entry. A rate of 3 adds a divisor of
        // 3 if the device supports divisors; a rate of 0 is refused even there.
        if (perInstance && slotDivisors[slot] != 1) {
            if (!vulkan.capabilities().vertexAttributeDivisor || slotDivisors[slot] == 0) {
                error = "This device steps instance data only once per instance.";
                return false;
            }
            description.divisors.push_back(VkVertexInputBindingDivisorDescriptionEXT{slot, slotDivisors[slot]});
        }
    }
    return true;
}

// Fills all eight states, whatever the number of render targets, so an invalid entry beyond that
// number also fails. renderTargetCount must be set beforehand, because the comparison at the end
// uses it.
bool describeBlend(const D3D12_BLEND_DESC& blend, const VulkanCapabilities& capabilities,
    GraphicsPipelineDescription& description, std::string& error)
{
    for (UINT i = 0; i < D3D12_SIMULTANEOUS_RENDER_TARGET_COUNT; ++i) {
        // Without independent blending, entry 0 applies to every target and the others are not
        // read.
        const D3D12_RENDER_TARGET_BLEND_DESC& target = blend.RenderTarget[blend.IndependentBlendEnable ? i : 0];
        if (target.LogicOpEnable) {
            error = "Logic operations are not offered.";
            return false;
        }
        VkPipelineColorBlendAttachmentState& state = description.blend[i];
        // Cleared first so that targets with blending off have equal bytes apart from their write
        // mask, whatever factors they were given. The comparison at the end depends on that.
        state = {};
        state.colorWriteMask = target.RenderTargetWriteMask & 0xF;
        if (!target.BlendEnable)
            continue;
        std::optional<VkBlendFactor> factors[4] = {blendFactorOf(target.SrcBlend), blendFactorOf(target.DestBlend),
            blendFactorOf(target.SrcBlendAlpha), blendFactorOf(target.DestBlendAlpha)};
        // Rejects bad operations before the subtraction below, which maps ADD from 1 to 0 and MAX
        // from 5 to 4.
        if (!factors[0] || !factors[1] || !factors[2] || !factors[3] || target.BlendOp < D3D12_BLEND_OP_ADD ||
            target.BlendOp > D3D12_BLEND_OP_MAX || target.BlendOpAlpha < D3D12_BLEND_OP_ADD ||
            target.BlendOpAlpha > D3D12_BLEND_OP_MAX) {
            error = "Render target " + std::to_string(i) + " has an unknown blend factor or operation.";
            return false;
        }
        state.blendEnable = VK_TRUE;
        state.srcColorBlendFactor = *factors[0];
        state.dstColorBlendFactor = *factors[1];
        state.colorBlendOp = static_cast<VkBlendOp>(target.BlendOp - 1);
        state.srcAlphaBlendFactor = *factors[2];
        state.dstAlphaBlendFactor = *factors[3];
        state.alphaBlendOp = static_cast<VkBlendOp>(target.BlendOpAlpha - 1);
        if (usesSecondSource(state) && !capabilities.dualSourceBlend) {
            error = "This device does not blend with a second source.";
            return false;
        }
    }
    // Devices without the feature require identical states for all attachments. Asking for
    // independent blending is still accepted if the targets in use turn out alike; those past
    // renderTargetCount are not compared. The bytes can be compared since the structure consists
    // of 32-bit members without padding.
    if (blend.IndependentBlendEnable && !capabilities.independentBlend) {
        for (UINT i = 1; i < description.renderTargetCount; ++i) {
            if (std::memcmp(&description.blend[i], &description.blend[0], sizeof description.blend[0]) != 0) {
                error = "This device blends every render target alike.";
                return false;
            }
        }
    }
    return true;
}

} // namespace

// Returns no value at the first failure, with the reason in error. The order matters in one place:
// the render target count is checked and stored before it bounds the blend comparison and the
// format loop.
std::optional<GraphicsPipelineDescription> describeGraphicsPipeline(const D3D12_GRAPHICS_PIPELINE_STATE_DESC& desc,
    const std::vector<InputSemantic>& vertexInputs, const VulkanContext& vulkan, std::string& error)
{
    const VulkanCapabilities& capabilities = vulkan.capabilities();
    GraphicsPipelineDescription description{};
    // A node mask of 0 or 1 both mean the first GPU, so either passes.
    if (desc.StreamOutput.NumEntries || desc.CachedPSO.CachedBlobSizeInBytes || desc.Flags || desc.NodeMask > 1) {
        error = "Stream output, cached pipelines and pipeline flags are not offered.";
        return std::nullopt;
    }
    if (!describeVertexInput(desc.InputLayout, vertexInputs, vulkan, description, error))
        return std::nullopt;

    // The pipeline fixes only the class of primitive; strips are chosen through the dynamic
    // topology. Patches fall into the default case and are refused.
    switch (desc.PrimitiveTopologyType) {
    case D3D12_PRIMITIVE_TOPOLOGY_TYPE_POINT: description.topology = VK_PRIMITIVE_TOPOLOGY_POINT_LIST; break;
    case D3D12_PRIMITIVE_TOPOLOGY_TYPE_LINE: description.topology = VK_PRIMITIVE_TOPOLOGY_LINE_LIST; break;
    case D3D12_PRIMITIVE_TOPOLOGY_TYPE_TRIANGLE: description.topology = VK_PRIMITIVE_TOPOLOGY_TRIANGLE_LIST; break;
    default: error = "The topology type must be points, lines or triangles."; return std::nullopt;
    }

    if (desc.IBStripCutValue > D3D12_INDEX_BUFFER_STRIP_CUT_VALUE_0xFFFFFFFF) {
        error = "Unknown strip cut value.";
        return std::nullopt;
    }
    // Only whether there is a cut is kept, not which value: Vulkan derives the restart index from
    // the index type, 0xFFFF for 16-bit and 0xFFFFFFFF for 32-bit indices.
    description.stripCut = desc.IBStripCutValue != D3D12_INDEX_BUFFER_STRIP_CUT_VALUE_DISABLED;

    const D3D12_RASTERIZER_DESC& raster = desc.RasterizerState;
    auto& rasterization = description.rasterization;
    rasterization = vulkanStruct<VkPipelineRasterizationStateCreateInfo>(
        VK_STRUCTURE_TYPE_PIPELINE_RASTERIZATION_STATE_CREATE_INFO);
    if (raster.FillMode != D3D12_FILL_MODE_SOLID && raster.FillMode != D3D12_FILL_MODE_WIREFRAME) {
        error = "Unknown fill mode.";
        return std::nullopt;
    }
    // Wireframe falls back to solid filling on a device without that feature, and the pipeline is
    // still made.
    rasterization.polygonMode = raster.FillMode == D3D12_FILL_MODE_WIREFRAME && capabilities.fillModeNonSolid
                                    ? VK_POLYGON_MODE_LINE
                                    : VK_POLYGON_MODE_FILL;
    switch (raster.CullMode) {
    case D3D12_CULL_MODE_NONE: rasterization.cullMode = VK_CULL_MODE_NONE; break;
    case D3D12_CULL_MODE_FRONT: rasterization.cullMode = VK_CULL_MODE_FRONT_BIT; break;
    case D3D12_CULL_MODE_BACK: rasterization.cullMode = VK_CULL_MODE_BACK_BIT; break;
    default: error = "Unknown cull mode."; return std::nullopt;
    }
    // Viewports flip y, so windings keep the sense they have on the target.
    rasterization.frontFace = raster.FrontCounterClockwise ? VK_FRONT_FACE_COUNTER_CLOCKWISE : VK_FRONT_FACE_CLOCKWISE;
    rasterization.depthBiasEnable = raster.DepthBias != 0 || raster.SlopeScaledDepthBias != 0;
    rasterization.depthBiasConstantFactor = static_cast<float>(raster.DepthBias);
    // Vulkan requires a clamp of 0 where the feature is missing, so there the bias goes unclamped.
    rasterization.depthBiasClamp = capabilities.depthBiasClamp ? raster.DepthBiasClamp : 0.0f;
    rasterization.depthBiasSlopeFactor = raster.SlopeScaledDepthBias;
    // The two switches are opposites: turning the platform's depth clipping off means turning
    // Vulkan's clamping on. Without the feature, clipping remains.
    rasterization.depthClampEnable = !raster.DepthClipEnable && capabilities.depthClamp;
    // Wider lines need a separate Vulkan feature, and 1.0 is valid on every device.
    rasterization.lineWidth = 1.0f;
    if (raster.ConservativeRaster != D3D12_CONSERVATIVE_RASTERIZATION_MODE_OFF || raster.ForcedSampleCount > 1) {
        error = "Conservative rasterisation and forced sample counts are not offered.";
        return std::nullopt;
    }

    const D3D12_DEPTH_STENCIL_DESC& depth = desc.DepthStencilState;
    auto& depthStencil = description.depthStencil;
    depthStencil =
        vulkanStruct<VkPipelineDepthStencilStateCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_DEPTH_STENCIL_STATE_CREATE_INFO);
    depthStencil.depthTestEnable = depth.DepthEnable;
    // Writes depend on the test in both interfaces, so a write mask has no effect while depth is
    // disabled.
    depthStencil.depthWriteEnable = depth.DepthEnable && depth.DepthWriteMask == D3D12_DEPTH_WRITE_MASK_ALL;
    depthStencil.depthCompareOp = depth.DepthEnable ? compareOpOf(depth.DepthFunc) : VK_COMPARE_OP_ALWAYS;
    depthStencil.stencilTestEnable = depth.StencilEnable;
    // The faces are read only when stencil is on. A zero-filled description with stencil off would
    // otherwise fail, since 0 is no stencil operation.
    if (depth.StencilEnable) {
        std::optional<VkStencilOpState> front =
            stencilFaceOf(depth.FrontFace, depth.StencilReadMask, depth.StencilWriteMask);
        std::optional<VkStencilOpState> back =
            stencilFaceOf(depth.BackFace, depth.StencilReadMask, depth.StencilWriteMask);
        if (!front || !back) {
            error = "Unknown stencil operation or function.";
            return std::nullopt;
        }
        depthStencil.front = *front;
        depthStencil.back = *back;
    }

    // Guards the fixed-size arrays indexed by render target below, and the blend states compared
    // in describeBlend.
    if (desc.NumRenderTargets > D3D12_SIMULTANEOUS_RENDER_TARGET_COUNT) {
        error = "More than eight render targets.";
        return std::nullopt;
    }
    description.renderTargetCount = desc.NumRenderTargets;
    if (!describeBlend(desc.BlendState, capabilities, description, error))
        return std::nullopt;
    description.sampleMask = desc.SampleMask;
    description.alphaToCoverage = desc.BlendState.AlphaToCoverageEnable;

    AttachmentFormats& declared = description.declared;
    declared.colorCount = desc.NumRenderTargets;
    for (UINT i = 0; i < desc.NumRenderTargets; ++i) {
        const FormatInfo* format = findFormat(desc.RTVFormats[i]);
        // A format missing from the table is no error here; it leaves the attachment undefined,
        // which createGraphicsPipeline treats as unused.
        declared.colors[i] = format ? format->vulkanFormat : VK_FORMAT_UNDEFINED;
    }
    // Passing the depth-stencil flag makes a typeless format resolve to its depth counterpart. If
    // the outcome is still no depth format, the check after it drops the attachment.
    if (const FormatInfo* format = findFormat(desc.DSVFormat))
        declared.depthStencil = resourceVulkanFormat(*format, D3D12_RESOURCE_FLAG_ALLOW_DEPTH_STENCIL);
    if (!isDepthFormat(declared.depthStencil))
        declared.depthStencil = VK_FORMAT_UNDEFINED;
    UINT samples = desc.SampleDesc.Count;
    // A power of two shares no bits with the number below it: 4 & 3 is 0, while 6 & 5 is 4 and is
    // refused. The cast below needs this, as Vulkan's sample flags have the count itself as their
    // value.
    if (samples == 0 || samples > 64 || (samples & (samples - 1))) {
        error = "The sample count must be a power of two.";
        return std::nullopt;
    }
    declared.samples = static_cast<VkSampleCountFlagBits>(samples);
    return description;
}

// Attachment formats and sample count come from the attachments argument, not from
// description.declared, so the caller can build variants. The structures below point to one
// another and into the arguments, so all of them have to live until vkCreateGraphicsPipelines
// returns. A failure gives VK_NULL_HANDLE.
VkPipeline createGraphicsPipeline(const VulkanContext& vulkan, const GraphicsPipelineDescription& description,
    const std::vector<ShaderStageModule>& stages, VkPipelineLayout layout, const AttachmentFormats& attachments)
{
    std::vector<VkPipelineShaderStageCreateInfo> stageInfos;
    for (const ShaderStageModule& stage : stages) {
        auto info = vulkanStruct<VkPipelineShaderStageCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_SHADER_STAGE_CREATE_INFO);
        info.stage = stage.stage;
        info.module = stage.module;
        // Points into the caller's string, which is why the loop takes stages by reference; a copy
        // would leave the pointer dangling.
        info.pName = stage.entryPoint.c_str();
        stageInfos.push_back(info);
    }

    // Chained only when there are entries: the structure belongs to an extension the device may
    // lack, and Vulkan does not allow it an empty list.
    auto divisors = vulkanStruct<VkPipelineVertexInputDivisorStateCreateInfoEXT>(
        VK_STRUCTURE_TYPE_PIPELINE_VERTEX_INPUT_DIVISOR_STATE_CREATE_INFO_EXT);
    divisors.vertexBindingDivisorCount = static_cast<std::uint32_t>(description.divisors.size());
    divisors.pVertexBindingDivisors = description.divisors.data();
    auto vertexInput = vulkanStruct<VkPipelineVertexInputStateCreateInfo>(
        VK_STRUCTURE_TYPE_PIPELINE_VERTEX_INPUT_STATE_CREATE_INFO, description.divisors.empty() ? nullptr : &divisors);
    vertexInput.vertexBindingDescriptionCount = static_cast<std::uint32_t>(description.vertexBindings.size());
    vertexInput.pVertexBindingDescriptions = description.vertexBindings.data();
    vertexInput.vertexAttributeDescriptionCount = static_cast<std::uint32_t>(description.vertexAttributes.size());
    vertexInput.pVertexAttributeDescriptions = description.vertexAttributes.data();

    auto inputAssembly = vulkanStruct<VkPipelineInputAssemblyStateCreateInfo>(
        VK_STRUCTURE_TYPE_PIPELINE_INPUT_ASSEMBLY_STATE_CREATE_INFO);
    inputAssembly.topology = description.topology;
    // No viewports or scissors are given, because the dynamic states that include the count supply
    // both.
    auto viewport =
        vulkanStruct<VkPipelineViewportStateCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_VIEWPORT_STATE_CREATE_INFO);

    auto multisample =
        vulkanStruct<VkPipelineMultisampleStateCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_MULTISAMPLE_STATE_CREATE_INFO);
    multisample.rasterizationSamples = attachments.samples;
    multisample.pSampleMask = &description.sampleMask;
    multisample.alphaToCoverageEnable = description.alphaToCoverage;

    // Formats without blending (integers) take their values unblended, as the platform does.
    std::array<VkPipelineColorBlendAttachmentState, D3D12_SIMULTANEOUS_RENDER_TARGET_COUNT> blend{};
    // Attachments that are undefined or beyond the described targets keep the zeroed state. Its
    // write mask is 0, so the shader's output does not reach them.
    for (std::uint32_t i = 0; i < attachments.colorCount; ++i) {
        if (i >= description.renderTargetCount || attachments.colors[i] == VK_FORMAT_UNDEFINED)
            continue;
        blend[i] = description.blend[i];
        VkFormatProperties properties;
        vkGetPhysicalDeviceFormatProperties(vulkan.physicalDevice(), attachments.colors[i], &properties);
        if (!(properties.optimalTilingFeatures & VK_FORMAT_FEATURE_COLOR_ATTACHMENT_BLEND_BIT))
            blend[i].blendEnable = VK_FALSE;
    }
    auto colorBlend =
        vulkanStruct<VkPipelineColorBlendStateCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_COLOR_BLEND_STATE_CREATE_INFO);
    colorBlend.attachmentCount = attachments.colorCount;
    colorBlend.pAttachments = blend.data();

    // Whoever records a draw with this pipeline must set all of these first. The stride belongs
    // here because the bindings are described with a stride of 0.
    constexpr VkDynamicState dynamicStates[] = {VK_DYNAMIC_STATE_VIEWPORT_WITH_COUNT,
        VK_DYNAMIC_STATE_SCISSOR_WITH_COUNT, VK_DYNAMIC_STATE_STENCIL_REFERENCE, VK_DYNAMIC_STATE_BLEND_CONSTANTS,
        VK_DYNAMIC_STATE_PRIMITIVE_TOPOLOGY, VK_DYNAMIC_STATE_PRIMITIVE_RESTART_ENABLE,
        VK_DYNAMIC_STATE_VERTEX_INPUT_BINDING_STRIDE};
    auto dynamic = vulkanStruct<VkPipelineDynamicStateCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_DYNAMIC_STATE_CREATE_INFO);
    dynamic.dynamicStateCount = static_cast<std::uint32_t>(std::size(dynamicStates));
    dynamic.pDynamicStates = dynamicStates;

    auto rendering = vulkanStruct<VkPipelineRenderingCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_RENDERING_CREATE_INFO);
    rendering.colorAttachmentCount = attachments.colorCount;
    rendering.pColorAttachmentFormats = attachments.colors.data();
    VkFormat depthFormat = attachments.depthStencil;
    // The stencil format may be named only if the format has a stencil part, so D32_SFLOAT leaves
    // it undefined. These two are the combined formats in the format table; a further one there
    // has to be added here.
    bool stencil = depthFormat == VK_FORMAT_D24_UNORM_S8_UINT || depthFormat == VK_FORMAT_D32_SFLOAT_S8_UINT;
    rendering.depthAttachmentFormat = depthFormat;
    rendering.stencilAttachmentFormat = stencil ? depthFormat : VK_FORMAT_UNDEFINED;

    // The attachment formats are chained in for dynamic rendering, which takes the place of a
    // render pass object.
    auto info = vulkanStruct<VkGraphicsPipelineCreateInfo>(VK_STRUCTURE_TYPE_GRAPHICS_PIPELINE_CREATE_INFO, &rendering);
    info.stageCount = static_cast<std::uint32_t>(stageInfos.size());
    info.pStages = stageInfos.data();
    info.pVertexInputState = &vertexInput;
    info.pInputAssemblyState = &inputAssembly;
    info.pViewportState = &viewport;
    info.pRasterizationState = &description.rasterization;
    info.pMultisampleState = &multisample;
    info.pDepthStencilState = &description.depthStencil;
    info.pColorBlendState = &colorBlend;
    info.pDynamicState = &dynamic;
    info.layout = layout;
    VkPipeline pipeline = VK_NULL_HANDLE;
    if (vkCreateGraphicsPipelines(vulkan.device(), VK_NULL_HANDLE, 1, &info, nullptr, &pipeline) != VK_SUCCESS)
        return VK_NULL_HANDLE;
    return pipeline;
}

} // namespace D3D12OnVulkan
