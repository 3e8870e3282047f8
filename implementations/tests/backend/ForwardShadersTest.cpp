// The forward pipeline's 28 shader entry points through the backend: each SPIR-V module is
// translated onto a signature made from its own bindings and compiled, and the vertex and compute
// stages build pipelines, all without a validation report.
#include "OrixDeviceTest.hpp"

#include "Brevon.SceneRenderingPipeline.Forward/ForwardShaderEntryPoints.hpp"

#include <spirv_cross/spirv_cross.hpp>

#include <algorithm>
#include <map>
#include <string>

namespace {

using Korvel::Graphics::Driver::ShaderEntryPointWithModule;
using Korvel::Graphics::Driver::ShaderStage;

// What a shader's resources ask of a signature: per set, the binding type of each binding.
struct BindingNeeds {
    // Both maps are ordered by number, and signatureFor relies on that to read the highest set and
    // binding from the last entry.
    std::map<uint32_t, std::map<uint32_t, orix_shader_binding_type>> sets;
    // Counted in 32-bit words, not bytes.
    uint32_t pushConstantCount = 0;
    std::vector<orix_vertex_attrib_description> attributes;
    uint32_t stride = 0;
};

// The component count picks the format, and integer inputs, signed or not, share one format per
// width. A vec3 gives R32G32B32_FLOAT. Any count other than 1, 2 or 3 gets a four-component
// format.
orix_texture_format attributeFormat(const spirv_cross::SPIRType& type)
{
    const bool integer = type.basetype == spirv_cross::SPIRType::UInt || type.basetype == spirv_cross::SPIRType::Int;
    switch (type.vecsize) {
    case 1: return integer ? 42 : ORIX_TEXTURE_FORMAT_R32_FLOAT;
    case 2: return integer ? 17 : ORIX_TEXTURE_FORMAT_R32G32_FLOAT;
    case 3: return integer ? 7 : ORIX_TEXTURE_FORMAT_R32G32B32_FLOAT;
    default: return integer ? 3 : ORIX_TEXTURE_FORMAT_R32G32B32A32_FLOAT;
    }
}

// Reads the needs from the SPIR-V itself by reflection, so no binding table has to be kept in step
// with the shaders.
BindingNeeds needsOf(const ShaderEntryPointWithModule& entry)
{
    const uint32_t* words = entry.module.words;
    // The parser counts in 32-bit words, so the byte size is divided by 4.
    spirv_cross::Compiler compiler(words, entry.module.byteSize / 4);
    const spirv_cross::ShaderResources resources = compiler.get_shader_resources();
    BindingNeeds needs;
    // Files each resource under its set and binding. Two resources declared at the same place
    // leave one entry, with the type added last.
    auto add = [&](const spirv_cross::SmallVector<spirv_cross::Resource>& list, orix_shader_binding_type type) {
        for (const spirv_cross::Resource& resource : list)
            needs.sets[compiler.get_decoration(resource.id, spv::DecorationDescriptorSet)]
                      [compiler.get_decoration(resource.id, spv::DecorationBinding)] = type;
    };
    // Just these five kinds are collected. A shader that used another, such as a combined image
    // sampler, would get no entry for it, and its signature would lack that binding.
    add(resources.uniform_buffers, ORIX_SHADER_BINDING_TYPE_UNIFORM_BUFFER);
    add(resources.storage_buffers, ORIX_SHADER_BINDING_TYPE_STORAGE_BUFFER);
    add(resources.separate_images, ORIX_SHADER_BINDING_TYPE_SAMPLED_IMAGE);
    add(resources.separate_samplers, ORIX_SHADER_BINDING_TYPE_SAMPLER);
    add(resources.storage_images, ORIX_SHADER_BINDING_TYPE_STORAGE_IMAGE);
    // The size is rounded up to whole words: 68 bytes give 71 / 4 = 17, and 70 bytes give 73 / 4 =
    // 18. Without a push constant block the count stays 0.
    for (const spirv_cross::Resource& block : resources.push_constant_buffers)
        needs.pushConstantCount =
            static_cast<uint32_t>(compiler.get_declared_struct_size(compiler.get_type(block.base_type_id)) + 3) / 4;
    // Only the vertex stage takes its inputs from buffers. The inputs of a fragment shader come
    // from the stage before it and need no layout.
    if (entry.entryPoint.stage == ShaderStage::Vertex) {
        for (const spirv_cross::Resource& input : resources.stage_inputs) {
            const uint32_t location = compiler.get_decoration(input.id, spv::DecorationLocation);
            // The stride so far is the offset of the next input, and each input takes 16 bytes,
            // room for the widest format. Three inputs lie at 0, 16 and 32 and leave a stride of
            // 48.
            needs.attributes.push_back(
                {0, location, attributeFormat(compiler.get_type(input.type_id)), needs.stride, 0});
            needs.stride += 16;
        }
    }
    return needs;
}

class ForwardShaders : public OrixDeviceTest {
protected:
    // Banks 0 to the highest set, each with elements 0 to its highest binding; a binding the
    // shader leaves out takes the kind of its bank's others.
    orix_shader_signature signatureFor(const BindingNeeds& needs)
    {
        // The builder lives only within this call. The signature it returns belongs to the caller,
        // who releases it.
        orix_shader_signature_builder builder = orixCreateShaderSignatureBuilder(device);
        // Sets 0 and 2 give three banks, because a bank's position has to equal the set number the
        // shader uses. A shader without resources gets no bank.
        const uint32_t setCount = needs.sets.empty() ? 0 : needs.sets.rbegin()->first + 1;
        for (uint32_t set = 0; set < setCount; ++set) {
            EXPECT_EQ(orixBeginShaderSignatureBindingBank(builder, 1), ORIX_OK);
            const auto found = needs.sets.find(set);
            // A set the shader skips keeps its bank, left empty, so that the later ones do not
            // move down.
            if (found == needs.sets.end())
                continue;
            const auto& bindings = found->second;
            // A bank does not take samplers together with other kinds, so its first binding tells
            // which kind the whole bank holds.
            const bool samplers = bindings.begin()->second == ORIX_SHADER_BINDING_TYPE_SAMPLER;
            // Elements are numbered by the order they are added, so gaps must be filled. With
            // bindings 0 and 3, elements 1 and 2 get the filler, and binding 3 is still the fourth
            // element.
            for (uint32_t binding = 0; binding <= bindings.rbegin()->first; ++binding) {
                const auto type = bindings.find(binding);
                const orix_shader_binding_type filler =
                    samplers ? ORIX_SHADER_BINDING_TYPE_SAMPLER : ORIX_SHADER_BINDING_TYPE_SAMPLED_IMAGE;
                EXPECT_EQ(orixAddShaderSignatureBindingBankElement(
                              builder, type != bindings.end() ? type->second : filler, 1),
                    ORIX_OK);
            }
        }
        // One constant is added for each 32-bit word of the push constant block.
        for (uint32_t i = 0; i < needs.pushConstantCount; ++i)
            EXPECT_EQ(orixAddShaderSignatureBindingConstant(builder), ORIX_OK);
        orix_shader_signature signature = orixBuildShaderSignature(builder);
        EXPECT_EQ(orixReleaseShaderSignatureBuilder(builder), ORIX_OK);
        return signature;
    }

    static std::string log(orix_pipeline_builder builder)
    {
        // The extra byte leaves room for a terminator and keeps the buffer from being empty when
        // there is no log.
        std::string text(orixGetPipelineBuildingLogLength(builder) + 1, '\0');
        orixGetPipelineBuildingLog(builder, static_cast<uint32_t>(text.size()), text.data());
        return text;
    }
};

// Every entry of the table goes through the same steps: reflect its needs, build a signature, set
// the SPIR-V as source and attach it. Compute and vertex entries then build a pipeline, while
// fragment entries stop after the attach. SCOPED_TRACE puts the entry's name into each failure
// message.
TEST_F(ForwardShaders, EveryEntryPointTranslatesAndVertexAndComputeStagesBuild)
{
    const auto table = Brevon::Forward::forwardShaderTable();
    // A shader added to or dropped from the table must be met by a change here, so that none
    // leaves the test unnoticed.
    ASSERT_EQ(table.size(), 28u);
    int builtPipelines = 0, expectedPipelines = 0;
    for (const ShaderEntryPointWithModule& entry : table) {
        SCOPED_TRACE(entry.entryPoint.name);
        const BindingNeeds needs = needsOf(entry);
        orix_shader_signature signature = signatureFor(needs);
        ASSERT_NE(signature, nullptr);
        // The cast requires the two stage enumerations to have the same values.
        const auto stage = static_cast<orix_shader_type>(entry.entryPoint.stage);
        orix_shader shader = orixCreateShader(device, stage);
        // The size is passed in bytes and not as -1, since SPIR-V is binary and can contain zero
        // bytes that would end a string early.
        ASSERT_EQ(orixSetShaderSource(shader, ORIX_SHADER_LANGUAGE_SPIRV,
                      reinterpret_cast<const char*>(entry.module.words), static_cast<int32_t>(entry.module.byteSize)),
            ORIX_OK);
        orix_pipeline_state pipeline = nullptr;
        if (entry.entryPoint.stage == ShaderStage::Compute) {
            orix_compute_pipeline_builder builder = orixCreateComputePipelineBuilder(device);
            EXPECT_EQ(orixSetComputePipelineShaderSignature(builder, signature), ORIX_OK);
            EXPECT_EQ(orixAttachComputeShaderWithEntryPoint(builder, shader, stage, entry.entryPoint.name), ORIX_OK);
            pipeline = orixBuildComputePipelineState(builder);
            EXPECT_EQ(orixReleaseComputePipelineBuilder(builder), ORIX_OK);
        } else {
            orix_pipeline_builder builder = orixCreatePipelineBuilder(device);
            // The signature has to be set first: attaching SPIR-V to a builder without one is
            // refused with ORIX_INVALID_OPERATION.
            EXPECT_EQ(orixSetPipelineShaderSignature(builder, signature), ORIX_OK);
            EXPECT_EQ(orixAttachShaderWithEntryPoint(builder, shader, stage, entry.entryPoint.name), ORIX_OK)
                << log(builder);
            if (entry.entryPoint.stage == ShaderStage::Vertex) {
                // A depth-only pipeline of the vertex stage alone, as the shadow passes draw.
                orix_vertex_layout layout = orixCreateVertexLayout(device);
                EXPECT_EQ(orixAddVertexAttributeBindings(layout, 1, &needs.stride,
                              static_cast<uint32_t>(needs.attributes.size()), needs.attributes.data()),
                    ORIX_OK);
                EXPECT_EQ(orixSetVertexLayout(builder, layout), ORIX_OK);
                EXPECT_EQ(orixSetPrimitiveType(builder, ORIX_PRIMITIVE_TOPOLOGY_TRIANGLES), ORIX_OK);
                // With no fragment shader there is no colour to write, so the pipeline has zero
                // render targets and only a depth format.
                EXPECT_EQ(orixSetRenderTargetCount(builder, 0), ORIX_OK);
                EXPECT_EQ(orixSetDepthStencilFormat(builder, ORIX_TEXTURE_FORMAT_D32_FLOAT), ORIX_OK);
                EXPECT_EQ(orixSetDepthState(builder, 1, 1, ORIX_COMPARE_FUNCTION_LESS), ORIX_OK);
                pipeline = orixBuildPipelineState(builder);
                EXPECT_EQ(orixReleaseVertexLayout(layout), ORIX_OK);
            }
            EXPECT_EQ(orixReleasePipelineBuilder(builder), ORIX_OK);
        }
        // Fragment entries leave the pipeline null on purpose and are not counted.
        if (entry.entryPoint.stage != ShaderStage::Fragment) {
            ++expectedPipelines;
            EXPECT_NE(pipeline, nullptr);
            builtPipelines += pipeline != nullptr;
            if (pipeline != nullptr) {
                EXPECT_EQ(orixReleasePipelineState(pipeline), ORIX_OK);
            }
        }
        EXPECT_EQ(orixReleaseShader(shader), ORIX_OK);
        EXPECT_EQ(orixReleaseShaderSignature(signature), ORIX_OK);
    }
    EXPECT_EQ(builtPipelines, expectedPipelines);
    // The lower bound keeps the equal counts above from passing with too few pipelines, or with
    // none at all.
    EXPECT_GE(expectedPipelines, 9) << "eight vertex variants of the materials and at least one more";
}

} // namespace
