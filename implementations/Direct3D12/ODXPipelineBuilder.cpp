/*
 * Collects pipeline settings one call at a time and turns them into Direct3D 12 pipeline objects,
 * for graphics and for compute. The graphics setters write into one stored description, while
 * shaders, vertex layout and signature are held as refs beside it. Building a graphics pipeline
 * works on a copy of that description and fetches the object code of the attached stages. The
 * signature has to be set before a SPIR-V shader is attached, because translation depends on it.
 * Errors come back as codes, or as a null pipeline with text in the log.
 */
#include "Direct3D12/ODXPipelineBuilder.hpp"

#include "CInterface/LogText.hpp"
#include "CInterface/MakeObject.hpp"
#include "Direct3D12/ODXDevice.hpp"
#include "Direct3D12/ODXPipelineState.hpp"
#include "Direct3D12/ODXSampler.hpp"
#include "Direct3D12/ODXShader.hpp"
#include "Direct3D12/ODXShaderSignature.hpp"
#include "Direct3D12/ODXVertexLayout.hpp"
#include "Direct3D12/PipelineMappings.hpp"

namespace OrixD3D12 {
namespace {

constexpr UINT maximumRenderTargets = D3D12_SIMULTANEOUS_RENDER_TARGET_COUNT;

// Gives a new builder usable values for the settings a program never touches. The point topology
// type has to agree with the builder's initial primitiveTopology, because build takes the exact
// topology from there.
D3D12_GRAPHICS_PIPELINE_STATE_DESC defaultGraphicsDescription()
{
    D3D12_GRAPHICS_PIPELINE_STATE_DESC description{};
    // Zero is no member of D3D12_BLEND or D3D12_BLEND_OP, so each target is filled in even though
    // blending is off. One for the source and zero for the destination is the neutral pair: source
    // * 1 + destination * 0 gives the source.
    for (D3D12_RENDER_TARGET_BLEND_DESC& target : description.BlendState.RenderTarget)
        target = {FALSE, FALSE, D3D12_BLEND_ONE, D3D12_BLEND_ZERO, D3D12_BLEND_OP_ADD, D3D12_BLEND_ONE,
            D3D12_BLEND_ZERO, D3D12_BLEND_OP_ADD, D3D12_LOGIC_OP_NOOP, D3D12_COLOR_WRITE_ENABLE_ALL};
    // A zero sample mask would discard every sample, so all 32 bits are set.
    description.SampleMask = 0xFFFFFFFFu;
    description.RasterizerState.FillMode = D3D12_FILL_MODE_SOLID;
    description.RasterizerState.CullMode = D3D12_CULL_MODE_NONE;
    description.RasterizerState.FrontCounterClockwise = TRUE;
    description.RasterizerState.DepthClipEnable = TRUE;
    // Depth and stencil tests are off; the operations are the neutral ones.
    description.DepthStencilState.DepthFunc = D3D12_COMPARISON_FUNC_ALWAYS;
    const D3D12_DEPTH_STENCILOP_DESC keep{
        D3D12_STENCIL_OP_KEEP, D3D12_STENCIL_OP_KEEP, D3D12_STENCIL_OP_KEEP, D3D12_COMPARISON_FUNC_ALWAYS};
    description.DepthStencilState.FrontFace = keep;
    description.DepthStencilState.BackFace = keep;
    description.PrimitiveTopologyType = D3D12_PRIMITIVE_TOPOLOGY_TYPE_POINT;
    description.NumRenderTargets = 1;
    description.RTVFormats[0] = DXGI_FORMAT_B8G8R8A8_UNORM;
    description.DSVFormat = DXGI_FORMAT_D24_UNORM_S8_UINT;
    description.SampleDesc = {1, 0};
    return description;
}

// The render targets that bits 0 to 7 of the mask select.
template <class Change>
void forTargets(D3D12_BLEND_DESC& blend, int32_t mask, Change change)
{
    // Bit i stands for target i, so mask 5 (binary 101) changes targets 0 and 2; bits from 8 up
    // are ignored.
    for (UINT i = 0; i < maximumRenderTargets; ++i)
        if (mask & (1 << i))
            change(blend.RenderTarget[i]);
}

// Fills one face of the stencil test for both the front and the back setter. All four values are
// converted before the face is touched, so one unknown value leaves the earlier settings whole.
orix_error stencilFace(D3D12_DEPTH_STENCILOP_DESC& face, orix_stencil_operation stencilFail,
    orix_stencil_operation depthFail, orix_stencil_operation pass, orix_compare_function function)
{
    const auto fail = stencilOperationOf(stencilFail), depth = stencilOperationOf(depthFail),
               passing = stencilOperationOf(pass);
    const auto comparison = comparisonFunctionOf(function);
    if (!fail || !depth || !passing || !comparison)
        return ORIX_INVALID_PARAMETER;
    face = {*fail, *depth, *passing, *comparison};
    return ORIX_OK;
}

// The stage slot of a graphics pipeline's description.
D3D12_SHADER_BYTECODE* stageSlotOf(D3D12_GRAPHICS_PIPELINE_STATE_DESC& description, orix_shader_type type)
{
    switch (type) {
    case ORIX_SHADER_TYPE_VERTEX: return &description.VS;
    case ORIX_SHADER_TYPE_FRAGMENT: return &description.PS;
    case ORIX_SHADER_TYPE_GEOMETRY: return &description.GS;
    case ORIX_SHADER_TYPE_TESSELLATION_CONTROL: return &description.HS;
    case ORIX_SHADER_TYPE_TESSELLATION_EVALUATION: return &description.DS;
    // Compute and multi-stage types end up here. Attaching refuses a type without a slot, which is
    // what lets build dereference the slot of each stage it finds stored.
    default: return nullptr;
    }
}

// SPIR-V is translated for a signature, so a shader signature must come first.
bool needsSignature(const orix::ref<orix::shader>& shader, const orix::ref<orix::shader_signature>& signature)
{
    return shader.as<ODXShader>()->language() == ORIX_SHADER_LANGUAGE_SPIRV && !signature;
}

} // namespace

orix::ref<orix::pipeline_builder> ODXPipelineBuilder::create(const orix::ref<orix::device>& device)
{
    orix::ref<orix::pipeline_builder> created = orix::makeObject<ODXPipelineBuilder>();
    auto* builder = created.as<ODXPipelineBuilder>();
    builder->device = device;
    builder->pipelineDescription = defaultGraphicsDescription();
    return created;
}

// Makes the pipeline from what the builder holds at this moment, and returns null with nothing
// changed in the builder but the log when a step fails. The settings are not used up, so it can be
// called again after more setters.
orix_pipeline_state ODXPipelineBuilder::build()
{
    // Stage and input-layout pointers go into this copy only: they borrow memory of the shaders
    // and the layout, and must not stay behind in the builder after this call.
    D3D12_GRAPHICS_PIPELINE_STATE_DESC description = pipelineDescription;
    for (int type = 0; type < stageSlots; ++type) {
        const AttachedStage& stage = stages[type];
        if (!stage.shader)
            continue;
        // A shader given new SPIR-V after it was attached without a signature.
        if (needsSignature(stage.shader, shaderSignature)) {
            log = "A shader signature is required.";
            return nullptr;
        }
        // The description takes only the address and size of the code, so the code has to remain
        // in place until the pipeline has been created.
        const ObjectCode* code = nullptr;
        if (stage.shader.as<ODXShader>()->objectCodeFor(shaderSignature, type, stage.entryPoint, log, code) != ORIX_OK)
            return nullptr;
        *stageSlotOf(description, type) = {code->data(), code->size()};
    }
    if (vertexLayout) {
        const std::vector<D3D12_INPUT_ELEMENT_DESC>& elements = vertexLayout.as<ODXVertexLayout>()->elements();
        description.InputLayout = {elements.empty() ? nullptr : elements.data(), static_cast<UINT>(elements.size())};
    }
    // The pipeline description names only the class of primitive, such as triangles, while list or
    // strip is chosen on the command list, so the exact topology is looked up here and stored with
    // the state.
    const std::optional<D3D_PRIMITIVE_TOPOLOGY> topology = topologyOf(primitiveTopology);
    ComPointer<ID3D12PipelineState> pipelineState;
    // The topology is tested first, so a missing one stops before the device is asked and the
    // dereference below is valid.
    if (!topology || FAILED(deviceOf(device)->d3dDevice()->CreateGraphicsPipelineState(
                         &description, IID_PPV_ARGS(pipelineState.put())))) {
        log = "Failed to create graphics pipeline.";
        return nullptr;
    }
    return ODXGraphicsPipelineState::create(device, std::move(pipelineState), *topology).disownHandle();
}

orix_error ODXPipelineBuilder::attachShader(const orix::ref<orix::shader>& shader)
{
    if (!shader)
        return ORIX_NULL_POINTER;
    const orix_shader_type type = shader.as<ODXShader>()->type();
    // A multi-stage shader does not say which stage is meant, so it has to come in through
    // attachShaderWithEntryPoint with an explicit type.
    if (type == ORIX_SHADER_TYPE_MULTI_STAGE)
        return ORIX_INVALID_PARAMETER;
    return attachShaderWithEntryPoint(shader, type, "main");
}

// Stores the shader only after all checks, so a failed call keeps the one attached earlier for
// that stage. A second shader of the same type replaces the first.
orix_error ODXPipelineBuilder::attachShaderWithEntryPoint(
    const orix::ref<orix::shader>& shader, orix_shader_type type, const char* entryPoint)
{
    if (!shader || entryPoint == nullptr)
        return ORIX_NULL_POINTER;
    if (type == ORIX_SHADER_TYPE_COMPUTE)
        return ORIX_UNSUPPORTED;
    if (stageSlotOf(pipelineDescription, type) == nullptr)
        return ORIX_INVALID_PARAMETER;
    if (needsSignature(shader, shaderSignature))
        return ORIX_INVALID_OPERATION;
    // Translated now to report what is wrong with the shader; build asks again.
    const ObjectCode* code = nullptr;
    if (const orix_error result = shader.as<ODXShader>()->objectCodeFor(shaderSignature, type, entryPoint, log, code);
        result != ORIX_OK)
        return result;
    // The entry point name is copied into a string, so the caller's buffer may go away afterwards.
    // The index is the type, which is how build finds the stage again.
    stages[type] = {shader, entryPoint};
    return ORIX_OK;
}

uint32_t ODXPipelineBuilder::getBuildingLogLength()
{
    return static_cast<uint32_t>(log.size());
}

orix_error ODXPipelineBuilder::getBuildingLog(uint32_t bufferSize, char* buffer)
{
    if (buffer == nullptr)
        return ORIX_NULL_POINTER;
    OrixCommon::copyLogText(log, bufferSize, buffer);
    return ORIX_OK;
}

orix_error ODXPipelineBuilder::setBlendState(int32_t renderTargetMask, orix_bool enabled)
{
    forTargets(pipelineDescription.BlendState, renderTargetMask,
        [&](D3D12_RENDER_TARGET_BLEND_DESC& target) { target.BlendEnable = enabled ? TRUE : FALSE; });
    return ORIX_OK;
}

// Converts all six values first, so that one unknown factor or operation changes no target.
// Whether blending is on stays as setBlendState left it.
orix_error ODXPipelineBuilder::setBlendFunction(int32_t renderTargetMask, orix_blend_factor sourceFactor,
    orix_blend_factor destinationFactor, orix_blend_operation colorOperation, orix_blend_factor sourceAlphaFactor,
    orix_blend_factor destinationAlphaFactor, orix_blend_operation alphaOperation)
{
    const auto source = blendFactorOf(sourceFactor), destination = blendFactorOf(destinationFactor);
    const auto sourceAlpha = blendFactorOf(sourceAlphaFactor), destinationAlpha = blendFactorOf(destinationAlphaFactor);
    const auto color = blendOperationOf(colorOperation), alpha = blendOperationOf(alphaOperation);
    if (!source || !destination || !sourceAlpha || !destinationAlpha || !color || !alpha)
        return ORIX_INVALID_PARAMETER;
    forTargets(pipelineDescription.BlendState, renderTargetMask, [&](D3D12_RENDER_TARGET_BLEND_DESC& target) {
        target.SrcBlend = *source;
        target.DestBlend = *destination;
        target.BlendOp = *color;
        target.SrcBlendAlpha = *sourceAlpha;
        target.DestBlendAlpha = *destinationAlpha;
        target.BlendOpAlpha = *alpha;
    });
    return ORIX_OK;
}

orix_error ODXPipelineBuilder::setColorMask(
    int32_t renderTargetMask, orix_bool red, orix_bool green, orix_bool blue, orix_bool alpha)
{
    // The weights are those of D3D12_COLOR_WRITE_ENABLE: red 1, green 2, blue 4, alpha 8. Red and
    // alpha alone give 9, and all four give 15.
    const auto mask = static_cast<UINT8>((red ? 1 : 0) | (green ? 2 : 0) | (blue ? 4 : 0) | (alpha ? 8 : 0));
    forTargets(pipelineDescription.BlendState, renderTargetMask,
        [&](D3D12_RENDER_TARGET_BLEND_DESC& target) { target.RenderTargetWriteMask = mask; });
    return ORIX_OK;
}

orix_error ODXPipelineBuilder::setFrontFace(orix_face_winding winding)
{
    pipelineDescription.RasterizerState.FrontCounterClockwise =
        winding == ORIX_FACE_WINDING_COUNTER_CLOCKWISE ? TRUE : FALSE;
    return ORIX_OK;
}

orix_error ODXPipelineBuilder::setCullMode(orix_cull_mode mode)
{
    const std::optional<D3D12_CULL_MODE> cull = cullModeOf(mode);
    if (!cull)
        return ORIX_INVALID_PARAMETER;
    pipelineDescription.RasterizerState.CullMode = *cull;
    return ORIX_OK;
}

orix_error ODXPipelineBuilder::setDepthBias(float constantFactor, float clamp, float slopeFactor)
{
    // The integer member drops the fraction, toward zero: 2.75 becomes 2 and -2.75 becomes -2.
    pipelineDescription.RasterizerState.DepthBias = static_cast<INT>(constantFactor);
    pipelineDescription.RasterizerState.DepthBiasClamp = clamp;
    pipelineDescription.RasterizerState.SlopeScaledDepthBias = slopeFactor;
    return ORIX_OK;
}

orix_error ODXPipelineBuilder::setDepthState(orix_bool enabled, orix_bool writeEnabled, orix_compare_function function)
{
    const std::optional<D3D12_COMPARISON_FUNC> comparison = comparisonFunctionOf(function);
    if (!comparison)
        return ORIX_INVALID_PARAMETER;
    D3D12_DEPTH_STENCIL_DESC& depth = pipelineDescription.DepthStencilState;
    depth.DepthEnable = enabled ? TRUE : FALSE;
    depth.DepthWriteMask = writeEnabled ? D3D12_DEPTH_WRITE_MASK_ALL : D3D12_DEPTH_WRITE_MASK_ZERO;
    depth.DepthFunc = *comparison;
    return ORIX_OK;
}

orix_error ODXPipelineBuilder::setPolygonMode(orix_polygon_mode mode)
{
    pipelineDescription.RasterizerState.FillMode =
        mode == ORIX_POLYGON_MODE_FILL ? D3D12_FILL_MODE_SOLID : D3D12_FILL_MODE_WIREFRAME;
    return ORIX_OK;
}

orix_error ODXPipelineBuilder::setStencilState(orix_bool enabled, uint32_t writeMask, uint32_t readMask)
{
    D3D12_DEPTH_STENCIL_DESC& stencil = pipelineDescription.DepthStencilState;
    stencil.StencilEnable = enabled ? TRUE : FALSE;
    // Direct3D 12 stencil masks are 8 bits wide, so only the low byte counts: 0xFFFFFFFF becomes
    // 0xFF and 0x100 becomes 0.
    stencil.StencilWriteMask = static_cast<UINT8>(writeMask);
    stencil.StencilReadMask = static_cast<UINT8>(readMask);
    return ORIX_OK;
}

orix_error ODXPipelineBuilder::setStencilFrontFace(orix_stencil_operation stencilFail, orix_stencil_operation depthFail,
    orix_stencil_operation pass, orix_compare_function function)
{
    return stencilFace(pipelineDescription.DepthStencilState.FrontFace, stencilFail, depthFail, pass, function);
}

orix_error ODXPipelineBuilder::setStencilBackFace(orix_stencil_operation stencilFail, orix_stencil_operation depthFail,
    orix_stencil_operation pass, orix_compare_function function)
{
    return stencilFace(pipelineDescription.DepthStencilState.BackFace, stencilFail, depthFail, pass, function);
}

// Sets the format of every slot again, so it must come before setRenderTargetFormat or the chosen
// formats are lost. With a count of 2, slots 0 and 1 get R8G8B8A8 and slots 2 to 7 become unknown;
// 0 is accepted, for a pipeline that writes no colour.
orix_error ODXPipelineBuilder::setRenderTargetCount(uint32_t count)
{
    if (count > maximumRenderTargets)
        return ORIX_INVALID_PARAMETER;
    for (UINT i = 0; i < maximumRenderTargets; ++i)
        pipelineDescription.RTVFormats[i] = i < count ? DXGI_FORMAT_R8G8B8A8_UNORM : DXGI_FORMAT_UNKNOWN;
    pipelineDescription.NumRenderTargets = count;
    return ORIX_OK;
}

orix_error ODXPipelineBuilder::setRenderTargetFormat(uint32_t index, orix_texture_format format)
{
    if (index >= maximumRenderTargets)
        return ORIX_INVALID_PARAMETER;
    // The number is passed on unchanged, so an orix_texture_format has to carry the same value as
    // its DXGI_FORMAT.
    pipelineDescription.RTVFormats[index] = static_cast<DXGI_FORMAT>(format);
    return ORIX_OK;
}

orix_error ODXPipelineBuilder::setDepthStencilFormat(orix_texture_format format)
{
    pipelineDescription.DSVFormat = static_cast<DXGI_FORMAT>(format);
    return ORIX_OK;
}

// Keeps two views of one choice: the primitive class for the description and the exact topology
// for build. Both lookups are made before either is stored, so a refused topology leaves the pair
// in agreement.
orix_error ODXPipelineBuilder::setPrimitiveType(orix_primitive_topology topology)
{
    const std::optional<D3D12_PRIMITIVE_TOPOLOGY_TYPE> type = topologyTypeOf(topology);
    if (!type)
        return ORIX_INVALID_PARAMETER;
    // Patches would need tessellation shaders, which this backend does not build.
    if (!topologyOf(topology))
        return ORIX_UNSUPPORTED;
    pipelineDescription.PrimitiveTopologyType = *type;
    primitiveTopology = topology;
    return ORIX_OK;
}

orix_error ODXPipelineBuilder::setVertexLayout(const orix::ref<orix::vertex_layout>& layout)
{
    if (!layout)
        return ORIX_NULL_POINTER;
    vertexLayout = layout;
    return ORIX_OK;
}

// A stage attached under an earlier signature stays attached, because build asks for its code
// again with the signature set last.
orix_error ODXPipelineBuilder::setShaderSignature(const orix::ref<orix::shader_signature>& signature)
{
    if (!signature)
        return ORIX_NULL_POINTER;
    shaderSignature = signature;
    pipelineDescription.pRootSignature = signature.as<ODXShaderSignature>()->rootSignature();
    return ORIX_OK;
}

orix_error ODXPipelineBuilder::setSampleDescription(uint32_t sampleCount, uint32_t sampleQuality)
{
    pipelineDescription.SampleDesc = {sampleCount, sampleQuality};
    pipelineDescription.RasterizerState.MultisampleEnable = sampleCount >= 2 ? TRUE : FALSE;
    pipelineDescription.RasterizerState.AntialiasedLineEnable = FALSE;
    return ORIX_OK;
}

orix::ref<orix::compute_pipeline_builder> ODXComputePipelineBuilder::create(const orix::ref<orix::device>& device)
{
    orix::ref<orix::compute_pipeline_builder> created = orix::makeObject<ODXComputePipelineBuilder>();
    created.as<ODXComputePipelineBuilder>()->device = device;
    return created;
}

// Needs a signature whatever the shader's language, unlike attaching, and checks it before the
// shader, so with both missing the log names the signature.
orix_pipeline_state ODXComputePipelineBuilder::build()
{
    if (!shaderSignature) {
        log = "A shader signature is required.";
        return nullptr;
    }
    if (!shader) {
        log = "A shader is required.";
        return nullptr;
    }
    const ObjectCode* code = nullptr;
    if (shader.as<ODXShader>()->objectCodeFor(shaderSignature, ORIX_SHADER_TYPE_COMPUTE, entryPoint, log, code) !=
        ORIX_OK)
        return nullptr;
    D3D12_COMPUTE_PIPELINE_STATE_DESC description{};
    description.pRootSignature = shaderSignature.as<ODXShaderSignature>()->rootSignature();
    description.CS = {code->data(), code->size()};
    ComPointer<ID3D12PipelineState> pipelineState;
    if (FAILED(deviceOf(device)->d3dDevice()->CreateComputePipelineState(
            &description, IID_PPV_ARGS(pipelineState.put())))) {
        log = "Failed to create graphics pipeline.";
        return nullptr;
    }
    return ODXComputePipelineState::create(device, std::move(pipelineState)).disownHandle();
}

orix_error ODXComputePipelineBuilder::attachShader(const orix::ref<orix::shader>& computeShader)
{
    if (!computeShader)
        return ORIX_NULL_POINTER;
    // The shader's own type is passed on, so a shader that is not a compute shader is refused
    // there with ORIX_INVALID_PARAMETER.
    return attachShaderWithEntryPoint(computeShader, computeShader.as<ODXShader>()->type(), "main");
}

// Stores the shader without translating it, so mistakes in its source show up only when build asks
// for the object code. There is a single slot: attaching again replaces shader and entry point.
orix_error ODXComputePipelineBuilder::attachShaderWithEntryPoint(
    const orix::ref<orix::shader>& computeShader, orix_shader_type type, const char* name)
{
    if (!computeShader || name == nullptr)
        return ORIX_NULL_POINTER;
    if (type != ORIX_SHADER_TYPE_COMPUTE)
        return ORIX_INVALID_PARAMETER;
    if (needsSignature(computeShader, shaderSignature))
        return ORIX_INVALID_OPERATION;
    shader = computeShader;
    entryPoint = name;
    return ORIX_OK;
}

uint32_t ODXComputePipelineBuilder::getBuildingLogLength()
{
    return static_cast<uint32_t>(log.size());
}

orix_error ODXComputePipelineBuilder::getBuildingLog(uint32_t bufferSize, char* buffer)
{
    if (buffer == nullptr)
        return ORIX_NULL_POINTER;
    OrixCommon::copyLogText(log, bufferSize, buffer);
    return ORIX_OK;
}

orix_error ODXComputePipelineBuilder::setShaderSignature(const orix::ref<orix::shader_signature>& signature)
{
    if (!signature)
        return ORIX_NULL_POINTER;
    shaderSignature = signature;
    return ORIX_OK;
}

} // namespace OrixD3D12
