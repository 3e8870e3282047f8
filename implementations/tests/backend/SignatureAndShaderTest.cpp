// Shader signatures, their resource bindings, and shaders translated onto them: through the
// loader, with GLSL compiled to SPIR-V by the platform's offline compiler.
#include "OrixDeviceTest.hpp"

#include <string>

namespace {

// Drives the public C interface from signature builder to signature, and from there to resource
// bindings or pipeline builders with shaders attached. The signatures from buildSignature hold one
// bank with element 0 as a uniform buffer and elements 1 and 2 as sampled images, and the binding
// and shader checks count on exactly those three indices. Refusals are read as error codes, null
// handles and log text. Handles are plain and released by hand at the end of each test, so an
// ASSERT that fails part way skips the releases below it.
class SignaturesAndShaders : public OrixDeviceTest {
protected:
    // A signature of one bank (a uniform buffer, two sampled images) for up to maxBindings
    // bindings, with the given number of push constants.
    orix_shader_signature buildSignature(uint32_t maxBindings, uint32_t constants)
    {
        // The checks in this helper are EXPECT because googletest's ASSERT macros return without a
        // value and do not compile in a function that returns one. The result may be null, so
        // callers test it before use.
        orix_shader_signature_builder builder = orixCreateShaderSignatureBuilder(device);
        EXPECT_EQ(orixBeginShaderSignatureBindingBank(builder, maxBindings), ORIX_OK);
        EXPECT_EQ(
            orixAddShaderSignatureBindingBankElement(builder, ORIX_SHADER_BINDING_TYPE_UNIFORM_BUFFER, 1), ORIX_OK);
        EXPECT_EQ(
            orixAddShaderSignatureBindingBankElement(builder, ORIX_SHADER_BINDING_TYPE_SAMPLED_IMAGE, 2), ORIX_OK);
        for (uint32_t i = 0; i < constants; ++i)
            EXPECT_EQ(orixAddShaderSignatureBindingConstant(builder), ORIX_OK);
        // The builder is released right after building, so the signature has to stand on its own
        // from here on.
        orix_shader_signature signature = orixBuildShaderSignature(builder);
        EXPECT_EQ(orixReleaseShaderSignatureBuilder(builder), ORIX_OK);
        return signature;
    }

    static std::string buildingLog(orix_pipeline_builder builder)
    {
        // The extra character makes room for the terminator, which pop_back then drops. It also
        // keeps pop_back valid for an empty log: length 0 gives a string of one character, and
        // then an empty one.
        std::string log(orixGetPipelineBuildingLogLength(builder) + 1, '\0');
        EXPECT_EQ(orixGetPipelineBuildingLog(builder, static_cast<uint32_t>(log.size()), log.data()), ORIX_OK);
        log.pop_back();
        return log;
    }

    static std::string compilationLog(orix_shader shader)
    {
        // Same sizing as in buildingLog: one character more than the reported length for the
        // terminator, removed again before returning.
        std::string log(orixGetShaderCompilationLogLength(shader) + 1, '\0');
        EXPECT_EQ(orixGetShaderCompilationLog(shader, static_cast<uint32_t>(log.size()), log.data()), ORIX_OK);
        log.pop_back();
        return log;
    }
};

// Creates more bindings than the bank was sized for, recycles one of them, then uses the first
// after the signature handle is gone to check index, type and range limits of the bind calls.
TEST_F(SignaturesAndShaders, BindingsComeFromTheBanksTablesWhichGrowAndAreGivenBack)
{
    orix_shader_signature signature = buildSignature(2, 0);
    ASSERT_NE(signature, nullptr);
    EXPECT_EQ(orixCreateShaderResourceBinding(signature, 1), nullptr) << "one bank only";
    // The largest index is tried as well because adding one to it wraps to 0, which a bounds check
    // written as index + 1 <= count would let through.
    EXPECT_EQ(orixCreateShaderResourceBinding(signature, 0xFFFFFFFFu), nullptr);
    orix_shader_resource_binding first = orixCreateShaderResourceBinding(signature, 0);
    orix_shader_resource_binding second = orixCreateShaderResourceBinding(signature, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Both tables are taken: the bank gets more.
    orix_shader_resource_binding third = orixCreateShaderResourceBinding(signature, 0);
    ASSERT_NE(third, nullptr);
    // A released binding's table serves the next one, over and over.
    for (int round = 0; round < 5; ++round) {
        EXPECT_EQ(orixReleaseShaderResourceBinding(second), ORIX_OK);
        second = orixCreateShaderResourceBinding(signature, 0);
        ASSERT_NE(second, nullptr) << "round " << round;
    }
    // The bindings keep their signature.
    EXPECT_EQ(orixReleaseShaderSignature(signature), ORIX_OK);

    orix_buffer uniform = createBuffer(100, ORIX_HEAP_TYPE_DEVICE_LOCAL, ORIX_BUFFER_USAGE_UNIFORM_BUFFER, 0);
    orix_texture texture = createTexture(textureDescription(ORIX_TEXTURE_TYPE_2D, 28, 4, 4));
    orix_texture_view view = orixGetOrCreateFullTextureView(texture);
    // Value-initialised, so all fields are zero. The sampler is needed only for the refused call
    // below.
    orix_sampler_description samplerDescription{};
    orix_sampler sampler = orixCreateSampler(device, &samplerDescription);
    EXPECT_EQ(orixBindUniformBuffer(first, 0, uniform), ORIX_OK) << "100 bytes in a resource of 256";
    // The limit is the size asked for at creation, not that of the resource behind it: bytes 0 to
    // 100 would fit into 256, yet 101 is one more than the 100 requested.
    EXPECT_EQ(orixBindUniformBufferRange(first, 0, uniform, 0, 101), ORIX_OUT_OF_BOUNDS);
    EXPECT_EQ(orixBindUniformBuffer(first, -1, uniform), ORIX_OK) << "a negative index binds nothing";
    // Valid elements are 0, 1 and 2, so 3 is the first index past the end.
    EXPECT_EQ(orixBindUniformBuffer(first, 3, uniform), ORIX_OUT_OF_BOUNDS) << "the bank has three elements";
    EXPECT_EQ(orixBindUniformBuffer(first, 0, nullptr), ORIX_NULL_POINTER);
    EXPECT_EQ(orixBindSampledTextureView(first, 1, view), ORIX_OK);
    // Element 2 exists because the sampled image entry was added with a count of 2, which takes
    // indices 1 and 2.
    EXPECT_EQ(orixBindSampledTextureView(first, 2, view), ORIX_OK);
    EXPECT_EQ(orixBindSampledTextureView(first, 0, view), ORIX_INVALID_PARAMETER) << "element 0 is a uniform buffer";
    EXPECT_EQ(orixBindSampler(first, 1, sampler), ORIX_INVALID_PARAMETER) << "no sampler in a texture bank";
    EXPECT_EQ(orixBindStorageImageView(first, 1, view), ORIX_UNIMPLEMENTED);

    EXPECT_EQ(orixReleaseSampler(sampler), ORIX_OK);
    // The view, texture and buffer handles go before the bindings they were bound to, so releasing
    // a binding must not depend on the caller still holding them.
    EXPECT_EQ(orixReleaseTextureView(view), ORIX_OK);
    EXPECT_EQ(orixReleaseTexture(texture), ORIX_OK);
    EXPECT_EQ(orixReleaseBuffer(uniform), ORIX_OK);
    for (orix_shader_resource_binding binding : {first, second, third})
        EXPECT_EQ(orixReleaseShaderResourceBinding(binding), ORIX_OK);
}

// Covers two signatures that can be described but not built. The add and begin calls answer
// ORIX_OK in both, and the refusal comes from the build call as a null handle.
TEST_F(SignaturesAndShaders, ARootSignatureTooLargeIsReportedAndRefused)
{
    // 64 DWORDs at most: one table and 64 constants are one too many.
    orix_shader_signature tooLarge = buildSignature(1, 64);
    EXPECT_EQ(tooLarge, nullptr);
    EXPECT_NE(capturedErrors().find("Failed to create the root signature: "), std::string::npos);
    orix_shader_signature_builder builder = orixCreateShaderSignatureBuilder(device);
    // A capacity of zero is accepted here and turned down only by the build below.
    EXPECT_EQ(orixBeginShaderSignatureBindingBank(builder, 0), ORIX_OK);
    EXPECT_EQ(orixBuildShaderSignature(builder), nullptr) << "a bank that can never be bound";
    EXPECT_EQ(orixReleaseShaderSignatureBuilder(builder), ORIX_OK);
}

// SET is a placeholder that each use replaces with a number before compiling. The material and the
// texture fit the bank of buildSignature at bindings 0 and 2, so the sampler line alone decides
// which refusal a variant meets.
const char* const texturedFragment = R"(#version 450
layout(set = 0, binding = 0) uniform Material { vec4 tint; };
layout(set = 0, binding = 2) uniform texture2D albedo;
layout(set = SET, binding = 0) uniform sampler linearSampler;
layout(location = 0) in vec2 uv;
layout(location = 0) out vec4 color;
void main() { color = tint * texture(sampler2D(albedo, linearSampler), uv); }
)";

// Attaches four shaders that cannot be translated onto a signature of one bank with three
// elements. The signature is set on the builder first, since attaching checks the shader against
// it.
TEST_F(SignaturesAndShaders, ShadersOutsideTheSignatureAreRefusedWithTheReason)
{
    orix_shader_signature signature = buildSignature(1, 0);
    ASSERT_NE(signature, nullptr);
    orix_pipeline_builder builder = orixCreatePipelineBuilder(device);
    EXPECT_EQ(orixSetPipelineShaderSignature(builder, signature), ORIX_OK);

    std::string source = texturedFragment;
    // The search is case-sensitive and so passes over the lowercase "set" of the earlier lines.
    // Set 1 equals the number of banks, which makes it the first one out of bounds.
    source.replace(source.find("SET"), 3, "1");
    orix_shader setOutside = spirvShader(ORIX_SHADER_TYPE_FRAGMENT, source.c_str());
    EXPECT_EQ(orixAttachShader(builder, setOutside), ORIX_INVALID_PARAMETER);
    EXPECT_EQ(buildingLog(builder), "Descriptor set used by the shader is out of bounds.\n");

    // A fresh builder starts with a log free of the first refusal, so the next message can be
    // compared whole.
    orix_pipeline_builder second = orixCreatePipelineBuilder(device);
    EXPECT_EQ(orixSetPipelineShaderSignature(second, signature), ORIX_OK);
    source = texturedFragment;
    source.replace(source.find("SET"), 3, "0");
    // The longer search text picks the sampler's line, as the material also has binding 0. Only
    // the 11 characters of "binding = 0" are replaced, and 3 is the first binding past elements 0
    // to 2.
    source.replace(source.find("binding = 0) uniform sampler"), 11, "binding = 3");
    orix_shader bindingOutside = spirvShader(ORIX_SHADER_TYPE_FRAGMENT, source.c_str());
    EXPECT_EQ(orixAttachShader(second, bindingOutside), ORIX_INVALID_PARAMETER);
    EXPECT_EQ(buildingLog(second), "Descriptor binding in set used by the shader is out of bounds.\n");

    orix_shader garbage = orixCreateShader(device, ORIX_SHADER_TYPE_FRAGMENT);
    const std::string words(64, '\x5A');
    // 64 bytes make 16 whole words, so it is the content and not the length that is wrong. Setting
    // the source does not look into it; the error comes with the attach.
    EXPECT_EQ(orixSetShaderSource(garbage, ORIX_SHADER_LANGUAGE_SPIRV, words.data(), 64), ORIX_OK);
    EXPECT_EQ(orixAttachShader(second, garbage), ORIX_COMPILATION_ERROR);
    // Searched for instead of compared whole, because this builder has already logged the refusal
    // before.
    EXPECT_NE(buildingLog(second).find("Failed to convert Spir-V into HLSL\n"), std::string::npos);
    // With "main" this same shader gave ORIX_INVALID_PARAMETER for its binding. The different code
    // here shows that a missing entry point is reported ahead of the bindings.
    EXPECT_EQ(orixAttachShaderWithEntryPoint(second, bindingOutside, ORIX_SHADER_TYPE_FRAGMENT, "shade"),
        ORIX_COMPILATION_ERROR)
        << "no such entry point";

    for (orix_shader shader : {setOutside, bindingOutside, garbage})
        EXPECT_EQ(orixReleaseShader(shader), ORIX_OK);
    for (orix_pipeline_builder each : {builder, second})
        EXPECT_EQ(orixReleasePipelineBuilder(each), ORIX_OK);
    EXPECT_EQ(orixReleaseShaderSignature(signature), ORIX_OK);
}

// Compiles HLSL directly, with no signature or pipeline involved, and reads the outcome from the
// shader's own log.
TEST_F(SignaturesAndShaders, HlslCompilesWhenAskedAndReportsItsErrors)
{
    orix_shader shader = orixCreateShader(device, ORIX_SHADER_TYPE_FRAGMENT);
    const char* valid = "float4 main() : SV_Target { return float4(1, 0, 0, 1); }";
    // A length of -1 goes with a null-terminated string, in contrast to the SPIR-V source above,
    // which is passed with its byte count.
    EXPECT_EQ(orixSetShaderSource(shader, ORIX_SHADER_LANGUAGE_HLSL, valid, -1), ORIX_OK);
    EXPECT_EQ(orixCompileShader(shader, nullptr), ORIX_OK) << compilationLog(shader);
    // The same shader object gets new source after a successful compile, so the next compile has
    // to work on the new text and not answer from the earlier result.
    EXPECT_EQ(orixSetShaderSource(shader, ORIX_SHADER_LANGUAGE_HLSL, "float4 main( {", -1), ORIX_OK);
    EXPECT_EQ(orixCompileShader(shader, nullptr), ORIX_COMPILATION_ERROR);
    // Only the presence of a message is checked, as its wording belongs to the HLSL compiler.
    EXPECT_GT(orixGetShaderCompilationLogLength(shader), 0u);
    EXPECT_EQ(orixReleaseShader(shader), ORIX_OK);

    orix_shader multiStage = orixCreateShader(device, ORIX_SHADER_TYPE_MULTI_STAGE);
    // The source is the one that compiled above, so the refusal below can come only from the
    // shader type.
    EXPECT_EQ(orixSetShaderSource(multiStage, ORIX_SHADER_LANGUAGE_HLSL, valid, -1), ORIX_OK);
    EXPECT_EQ(orixCompileShader(multiStage, nullptr), ORIX_UNSUPPORTED) << "no HLSL target for several stages";
    EXPECT_EQ(orixReleaseShader(multiStage), ORIX_OK);
}

} // namespace
