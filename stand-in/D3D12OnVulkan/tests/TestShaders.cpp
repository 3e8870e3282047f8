/*
 * Turns shader source held in strings into bytecode or HLSL text. compileHlsl makes one D3DCompile
 * call and copies the outcome into plain containers. hlslFromGlsl sends GLSL through spirvOfGlsl,
 * then gives the SPIR-V words to SPIRV-Cross. Failures on the GLSL path are recorded as test
 * failures and yield an empty string, while compileHlsl leaves judging its result and errors to
 * the caller.
 */
#include "TestShaders.hpp"

#include <glslang/Public/ResourceLimits.h>
#include <glslang/Public/ShaderLang.h>
#include <glslang/SPIRV/GlslangToSpv.h>
#include <gtest/gtest.h>
#include <spirv_cross_c.h>

#include <mutex>

CompiledShader compileHlsl(const std::string& source, const char* target, const D3D_SHADER_MACRO* defines, UINT flags)
{
    ComPointer<ID3DBlob> code, errors;
    CompiledShader compiled{D3DCompile(source.data(), source.size(), "test", defines, D3D_COMPILE_STANDARD_FILE_INCLUDE,
                                "main", target, flags, 0, code.put(), errors.put()),
        {}, {}};
    // Either blob may be missing, so each is tested on its own; copying the bytes frees the
    // returned value from the blobs' lifetime.
    if (code) {
        auto* begin = static_cast<const std::uint8_t*>(code->GetBufferPointer());
        compiled.code.assign(begin, begin + code->GetBufferSize());
    }
    if (errors)
        compiled.errors = static_cast<const char*>(errors->GetBufferPointer());
    return compiled;
}

namespace {

std::vector<std::uint32_t> spirvOfGlsl(const std::string& glsl, EShLanguage stage)
{
    // glslang needs its process-wide set-up before the first TShader, and the flag limits it to
    // one run even with several threads.
    static std::once_flag initialized;
    std::call_once(initialized, [] { glslang::InitializeProcess(); });
    glslang::TShader shader(stage);
    const char* text = glsl.c_str();
    // setStrings keeps the pointers rather than the text, so glsl and text must stay alive until
    // parse is done.
    shader.setStrings(&text, 1);
    shader.setEnvInput(glslang::EShSourceGlsl, stage, glslang::EShClientVulkan, 100);
    shader.setEnvClient(glslang::EShClientVulkan, glslang::EShTargetVulkan_1_1);
    shader.setEnvTarget(glslang::EShTargetSpv, glslang::EShTargetSpv_1_3);
    auto messages = static_cast<EShMessages>(EShMsgSpvRules | EShMsgVulkanRules);
    if (!shader.parse(GetDefaultResources(), 450, ECoreProfile, false, false, messages)) {
        ADD_FAILURE() << shader.getInfoLog();
        return {};
    }
    // Declared after shader so that it is destroyed first, since it refers to the shader added to
    // it.
    glslang::TProgram program;
    program.addShader(&shader);
    if (!program.link(messages)) {
        ADD_FAILURE() << program.getInfoLog();
        return {};
    }
    std::vector<std::uint32_t> words;
    glslang::GlslangToSpv(*program.getIntermediate(stage), words);
    return words;
}

} // namespace

std::string hlslFromGlsl(
    const std::string& glsl, GlslStage stage, std::uint32_t rootConstantSpace, std::uint32_t rootConstantBytes)
{
    EShLanguage language = stage == GlslStage::Vertex     ? EShLangVertex
                           : stage == GlslStage::Fragment ? EShLangFragment
                                                          : EShLangCompute;
    std::vector<std::uint32_t> words = spirvOfGlsl(glsl, language);
    if (words.empty())
        return {};
    spvc_context context = nullptr;
    spvc_context_create(&context);
    spvc_parsed_ir ir = nullptr;
    spvc_compiler compiler = nullptr;
    spvc_compiler_options options = nullptr;
    const char* hlsl = nullptr;
    std::string result;
    // The chain stops at the first failing step, which leaves result empty for the check below.
    // The compiler takes over ir, and the context owns them all.
    if (spvc_context_parse_spirv(context, words.data(), words.size(), &ir) == SPVC_SUCCESS &&
        spvc_context_create_compiler(context, SPVC_BACKEND_HLSL, ir, SPVC_CAPTURE_MODE_TAKE_OWNERSHIP, &compiler) ==
            SPVC_SUCCESS &&
        spvc_compiler_create_compiler_options(compiler, &options) == SPVC_SUCCESS) {
        spvc_compiler_options_set_uint(options, SPVC_COMPILER_OPTION_HLSL_SHADER_MODEL, 51);
        spvc_compiler_install_compiler_options(compiler, options);
        if (rootConstantBytes > 0) {
            // Start and end in bytes, then register and space: 16 bytes in space 3 cover 0 to 16
            // at b0, space3.
            spvc_hlsl_root_constants constants{0, rootConstantBytes, 0, rootConstantSpace};
            spvc_compiler_hlsl_set_root_constants_layout(compiler, &constants, 1);
        }
        if (spvc_compiler_compile(compiler, &hlsl) == SPVC_SUCCESS)
            result = hlsl;
    }
    if (result.empty())
        ADD_FAILURE() << "SPIRV-Cross: " << spvc_context_get_last_error_string(context);
    // Frees the HLSL text and the error string too, so both are used before this.
    spvc_context_destroy(context);
    return result;
}
