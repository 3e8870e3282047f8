// How a signature builder lays banks out: registers and table offsets per element, one register
// space per bank, push constants as the parameter after the banks.
#include "BackendDevice.hpp"
#include "Direct3D12/ODXDevice.hpp"
#include "Direct3D12/ODXShader.hpp"
#include "Direct3D12/ODXShaderSignatureBuilder.hpp"

#include "CInterface/Handles.hpp"
#include "Common/GLSLangCompilation.hpp"

#include <gtest/gtest.h>

namespace {

using namespace OrixD3D12;

// Looks behind the public interface at what the Direct3D 12 builder and shader objects hold:
// descriptor ranges, root parameters and the number of translations kept. Banks and constants are
// added through the general interface, then read back through the backend type obtained with as.
// The second test attaches one shader through several pipeline builders and counts its
// translations after each step. Created handles are adopted into refs, so no release calls appear.
TEST(SignatureLayout, ElementsTakeConsecutiveRegistersAndTableOffsets)
{
    orix::ref<orix::device> device = openBackendDevice();
    ASSERT_TRUE(device);
    orix::ref<orix::shader_signature_builder> builder = orix::adoptHandle(device->createShaderSignatureBuilder());
    // This pointer only borrows from the ref above, which has to stay alive as long as it is used.
    auto* odxBuilder = builder.as<ODXShaderSignatureBuilder>();
    ASSERT_EQ(builder->beginBindingBank(8), ORIX_OK);
    ASSERT_EQ(builder->addBindingBankElement(ORIX_SHADER_BINDING_TYPE_UNIFORM_BUFFER, 1), ORIX_OK);
    ASSERT_EQ(builder->addBindingBankElement(ORIX_SHADER_BINDING_TYPE_SAMPLED_IMAGE, 2), ORIX_OK);
    // Beginning another bank ends the first one, and later elements go to the new bank. The
    // sampler needs a bank of its own because Direct3D 12 does not allow samplers in a table with
    // buffer or texture views.
    ASSERT_EQ(builder->beginBindingBank(8), ORIX_OK);
    ASSERT_EQ(builder->addBindingBankElement(ORIX_SHADER_BINDING_TYPE_SAMPLER, 1), ORIX_OK);
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(builder->addBindingConstant(), ORIX_OK);

    // Taken after the last begin and add calls, so nothing added later can disturb what it refers
    // to.
    const ShaderSignatureBindingBank& first = odxBuilder->banks()[0];
    // The descriptor size depends on the device, so expected offsets are worked out from it. With
    // an increment of 32, the three elements would lie at 0, 32 and 64 in a table of 96 bytes.
    const UINT increment =
        deviceOf(device)->d3dDevice()->GetDescriptorHandleIncrementSize(D3D12_DESCRIPTOR_HEAP_TYPE_CBV_SRV_UAV);
    struct Expected {
        D3D12_DESCRIPTOR_RANGE_TYPE type;
        UINT registerIndex;
    };
    // Registers are counted across the kinds, not per kind: the textures get t1 and t2 after b0,
    // although t0 is free. Register, table offset and element index are therefore the same number.
    const Expected expected[] = {{D3D12_DESCRIPTOR_RANGE_TYPE_CBV, 0}, {D3D12_DESCRIPTOR_RANGE_TYPE_SRV, 1},
        {D3D12_DESCRIPTOR_RANGE_TYPE_SRV, 2}};
    // Two entries were added, but the image entry with a count of 2 becomes two ranges of one
    // descriptor each, which makes three.
    ASSERT_EQ(first.ranges.size(), 3u);
    for (UINT i = 0; i < 3; ++i) {
        const D3D12_DESCRIPTOR_RANGE& range = first.ranges[i];
        EXPECT_EQ(range.RangeType, expected[i].type) << i;
        EXPECT_EQ(range.BaseShaderRegister, expected[i].registerIndex) << i;
        EXPECT_EQ(range.OffsetInDescriptorsFromTableStart, i) << i;
        EXPECT_EQ(range.RegisterSpace, 0u) << i;
        EXPECT_EQ(range.NumDescriptors, 1u) << i;
        EXPECT_EQ(first.elements[i].byteOffset, uint64_t{i} * increment) << i;
    }
    EXPECT_EQ(first.tableSize, 3u * increment);
    EXPECT_FALSE(first.isSamplerBank);
    EXPECT_TRUE(odxBuilder->banks()[1].isSamplerBank);
    // The space is the bank's index, so register 0 of this bank does not clash with register 0 of
    // the first.
    EXPECT_EQ(odxBuilder->banks()[1].ranges[0].RegisterSpace, 1u);

    const std::vector<D3D12_ROOT_PARAMETER> parameters = odxBuilder->rootParameters();
    // One table per bank in the order they were begun, then a single parameter for all constants:
    // 2 + 1 = 3.
    ASSERT_EQ(parameters.size(), 3u);
    EXPECT_EQ(parameters[0].ParameterType, D3D12_ROOT_PARAMETER_TYPE_DESCRIPTOR_TABLE);
    EXPECT_EQ(parameters[0].DescriptorTable.NumDescriptorRanges, 3u);
    EXPECT_EQ(parameters[1].ParameterType, D3D12_ROOT_PARAMETER_TYPE_DESCRIPTOR_TABLE);
    EXPECT_EQ(parameters[2].ParameterType, D3D12_ROOT_PARAMETER_TYPE_32BIT_CONSTANTS);
    // The constants can use b0 again although the first bank's uniform buffer has it, because
    // their space differs.
    EXPECT_EQ(parameters[2].Constants.ShaderRegister, 0u);
    EXPECT_EQ(parameters[2].Constants.RegisterSpace, 2u) << "the space after the two banks";
    EXPECT_EQ(parameters[2].Constants.Num32BitValues, 4u);
}

// Counts the translations stored in a shader while it is attached under two signatures, with stage
// and entry point unchanged.
TEST(SignatureLayout, ASpirvShaderIsTranslatedOncePerSignatureStageAndEntryPoint)
{
    orix::ref<orix::device> device = openBackendDevice();
    ASSERT_TRUE(device);
    auto signatureWithOneBuffer = [&] {
        orix::ref<orix::shader_signature_builder> builder = orix::adoptHandle(device->createShaderSignatureBuilder());
        EXPECT_EQ(builder->beginBindingBank(1), ORIX_OK);
        EXPECT_EQ(builder->addBindingBankElement(ORIX_SHADER_BINDING_TYPE_UNIFORM_BUFFER, 1), ORIX_OK);
        return orix::adoptHandle(builder->build());
    };
    // Both have the same layout but are separate objects. The count of 2 at the end shows that
    // translations are kept per signature object and not shared between equal layouts.
    orix::ref<orix::shader_signature> signature = signatureWithOneBuffer(), other = signatureWithOneBuffer();
    ASSERT_TRUE(signature);
    ASSERT_TRUE(other);

    std::vector<uint32_t> words;
    std::string log;
    const char* glsl = "#version 450\nlayout(set = 0, binding = 0) uniform Placement { vec4 offset; };\n"
                       "void main() { gl_Position = offset; }\n";
    ASSERT_EQ(
        OrixCommon::compileWithGLSLang({ORIX_SHADER_LANGUAGE_GLSL_VULKAN, ORIX_SHADER_TYPE_VERTEX, glsl}, log, words),
        ORIX_OK);
    orix::ref<orix::shader> shader = orix::adoptHandle(device->createShader(ORIX_SHADER_TYPE_VERTEX));
    // The source length is in bytes, while the compiler returned 32-bit words, hence the factor of
    // 4.
    ASSERT_EQ(shader->setShaderSource(ORIX_SHADER_LANGUAGE_SPIRV, reinterpret_cast<const char*>(words.data()),
                  static_cast<int32_t>(words.size() * 4)),
        ORIX_OK);
    // The pipeline builder dies at the end of each call, so a translation found again on the next
    // call must live in the shader. The signature is set before attaching because the translation
    // is made against it.
    auto attachTo = [&](const orix::ref<orix::shader_signature>& forSignature) {
        orix::ref<orix::pipeline_builder> builder = orix::adoptHandle(device->createPipelineBuilder());
        EXPECT_EQ(builder->setShaderSignature(forSignature), ORIX_OK);
        EXPECT_EQ(builder->attachShader(shader), ORIX_OK);
    };
    attachTo(signature);
    attachTo(signature);
    EXPECT_EQ(shader.as<ODXShader>()->stageInstanceCount(), 1u) << "one translation for two pipelines";
    attachTo(other);
    EXPECT_EQ(shader.as<ODXShader>()->stageInstanceCount(), 2u);
}

} // namespace
