/*
 * Compiles one shader in a single pass through glslang: parse, link, map the inputs and outputs,
 * then generate SPIR-V. A failing step returns at once, and since only the generator writes the
 * words, they are then still as the caller passed them. The log grows along the way and so also
 * explains failures of parsing and linking.
 */
#include "Common/GLSLangCompilation.hpp"

#include <glslang/Public/ResourceLimits.h>
#include <glslang/Public/ShaderLang.h>
#include <glslang/SPIRV/GlslangToSpv.h>
#include <glslang/SPIRV/Logger.h>

#include <array>
#include <mutex>
#include <type_traits>

namespace OrixCommon {
namespace {

// Once per process, never finalised; a throwing initialisation is tried again next time.
void initializeGLSLangProcess()
{
    // Threads that arrive during the first initialisation wait in call_once until it has finished.
    static std::once_flag initialized;
    std::call_once(initialized, [] { glslang::InitializeProcess(); });
}

EShLanguage stageOf(orix_shader_type type)
{
    // Indexed by the shader type, so the order matters: type 3 gives EShLangCompute. at() throws
    // for 6 and above.
    static constexpr std::array<EShLanguage, 6> stages = {
        EShLangVertex, EShLangFragment, EShLangGeometry, EShLangCompute, EShLangTessControl, EShLangTessEvaluation};
    return stages.at(type);
}

// SPIR-V rules and Vulkan rules.
constexpr auto messages = static_cast<EShMessages>(EShMsgSpvRules | EShMsgVulkanRules);

} // namespace

orix_error compileWithGLSLang(const GLSLangCompilation& compilation, std::string& log, std::vector<uint32_t>& words)
{
    initializeGLSLangProcess();

    const EShLanguage stage = stageOf(compilation.shaderType);
    const bool hlsl = compilation.language == ORIX_SHADER_LANGUAGE_HLSL;
    // This selects only the dialect in which the source is read; the output is SPIR-V 1.0 for
    // Vulkan 1.0 in every case.
    const bool openGL =
        compilation.language == ORIX_SHADER_LANGUAGE_GLSL || compilation.language == ORIX_SHADER_LANGUAGE_GLSL_OPENGL;

    // The program refers to the shader, so it is declared second and destroyed first.
    glslang::TShader shader(stage);
    // The view need not end in a null, so the length goes along. The shader keeps pointers to both
    // locals, which must live until parse is done.
    const char* text = compilation.source.data();
    const int length = static_cast<int>(compilation.source.size());
    shader.setStringsWithLengths(&text, &length, 1);
    shader.setEnvInput(hlsl ? glslang::EShSourceHlsl : glslang::EShSourceGlsl, stage,
        openGL ? glslang::EShClientOpenGL : glslang::EShClientVulkan, 10);
    shader.setEnvClient(glslang::EShClientVulkan, glslang::EShTargetVulkan_1_0);
    shader.setEnvTarget(glslang::EShTargetSpv, glslang::EShTargetSpv_1_0);

    glslang::TShader::ForbidIncluder includer;
    // 450 is the default version, for sources without a #version line; the includer refuses every
    // #include.
    const bool parsed = shader.parse(GetDefaultResources(), 450, ECoreProfile, false, false, messages, includer);
    log = shader.getInfoLog();
    if (!parsed)
        return ORIX_COMPILATION_ERROR;

    glslang::TProgram program;
    program.addShader(&shader);
    const bool linked = program.link(messages);
    log += program.getInfoLog();
    // mapIO runs only after a successful link.
    if (!linked || !program.mapIO())
        return ORIX_COMPILATION_ERROR;

    // Owned by the program, so it is valid only while the program lives.
    const glslang::TIntermediate* intermediate = program.getIntermediate(stage);
    if (intermediate == nullptr) {
        log += "Failed to retrieve glslang stage IR.";
        return ORIX_COMPILATION_ERROR;
    }

    glslang::SpvOptions options;
    options.generateDebugInfo = true;
    options.disableOptimizer = false;
    options.optimizeSize = true;
    options.disassemble = false;
    options.validate = false;
    spv::SpvBuildLogger logger;
    // The generator fills a vector of unsigned int; this lets words be passed directly, without a
    // copy.
    static_assert(std::is_same_v<std::vector<uint32_t>, std::vector<unsigned int>>);
    glslang::GlslangToSpv(*intermediate, words, &logger, &options);
    log += logger.getAllMessages();
    return ORIX_OK;
}

} // namespace OrixCommon
