// D3DCompile: HLSL of shader model 5.1 through glslang's HLSL front end to SPIR-V 1.3 for Vulkan
// 1.1. register(xN, spaceM) becomes descriptor set M, binding N; stage interface locations come
// from the semantics (see ShaderInterface.hpp).
#include "Blob.hpp"
#include "D3D12OnVulkan/D3DCompiler.hpp"
#include "ShaderCode.hpp"
#include "ShaderInterface.hpp"

#include <glslang/Public/ResourceLimits.h>
#include <glslang/Public/ShaderLang.h>
#include <glslang/SPIRV/GlslangToSpv.h>
#include <glslang/SPIRV/Logger.h>

#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <string>

namespace D3D12OnVulkan {
namespace {

struct Profile {
    const char* prefix;
    ShaderStage stage;
    EShLanguage language;
};

constexpr Profile profiles[] = {
    {"vs_", ShaderStage::Vertex, EShLangVertex},
    {"ps_", ShaderStage::Pixel, EShLangFragment},
    {"gs_", ShaderStage::Geometry, EShLangGeometry},
    {"hs_", ShaderStage::Hull, EShLangTessControl},
    {"ds_", ShaderStage::Domain, EShLangTessEvaluation},
    {"cs_", ShaderStage::Compute, EShLangCompute},
};

std::optional<Profile> profileOf(const char* target)
{
    if (!target)
        return std::nullopt;
    for (const Profile& profile : profiles) {
        // The prefix test runs first, so target + 3 is formed only when three characters are
        // there. "ps_5_1" matches, while "ps_6_0" and "ps_5_1x" do not.
        if (std::strncmp(target, profile.prefix, 3) == 0 &&
            (std::strcmp(target + 3, "5_0") == 0 || std::strcmp(target + 3, "5_1") == 0))
            return profile;
    }
    return std::nullopt;
}

void initializeGlslang()
{
    static std::once_flag initialized;
    // glslang's setup is process-wide and must come before the first TShader; call_once makes
    // concurrent first compiles wait for it.
    std::call_once(initialized, [] { glslang::InitializeProcess(); });
}

// The macros as #define lines. A name or value that would end its line is refused.
bool macroPreamble(const D3D_SHADER_MACRO* defines, std::string& preamble, std::string& error)
{
    for (const D3D_SHADER_MACRO* macro = defines; macro && macro->Name; ++macro) {
        std::string_view name = macro->Name;
        // A macro without a definition becomes 1, as in "#define NAME 1".
        std::string_view value = macro->Definition ? macro->Definition : "1";
        // A blank in the name would push its tail into the value, and an opening parenthesis would
        // define a function-like macro.
        if (name.empty() || name.find_first_of(" \t\r\n(") != std::string_view::npos ||
            value.find_first_of("\r\n") != std::string_view::npos) {
            error = "The macro \"" + std::string(name) + "\" has a name or definition that does not fit one line.\n";
            return false;
        }
        preamble += "#define " + std::string(name) + " " + std::string(value) + "\n";
    }
    return true;
}

// Files may not be included: the layer offers no include handler.
class NoIncludes : public glslang::TShader::Includer {
public:
    // A null result tells glslang that the include failed, so an #include in the source ends in a
    // compile error. Nothing is allocated, which leaves releaseInclude nothing to free.
    IncludeResult* includeSystem(const char*, const char*, size_t) override { return nullptr; }
    IncludeResult* includeLocal(const char*, const char*, size_t) override { return nullptr; }
    void releaseInclude(IncludeResult*) override { }
};

HRESULT compile(std::string_view source, const char* sourceName, const char* entryPoint, const Profile& profile,
    const std::string& preamble, UINT flags, std::vector<std::byte>& objectCode, std::string& log)
{
    initializeGlslang();
    glslang::TShader shader(profile.language);
    const char* text = source.data();
    // The cast fits because D3DCompile refuses sources longer than an int can count. Passing the
    // length also means that the source needs no closing NUL.
    const int length = static_cast<int>(source.size());
    const char* name = sourceName ? sourceName : "shader";
    // glslang keeps these pointers and the preamble's rather than copying the text, so they must
    // stay valid until parse has run.
    shader.setStringsWithLengthsAndNames(&text, &length, &name, 1);
    shader.setPreamble(preamble.c_str());
    // The SPIR-V entry point is called main whatever the HLSL function is called;
    // setSourceEntryPoint names the function to compile.
    shader.setEntryPoint("main");
    shader.setSourceEntryPoint(entryPoint);
    shader.setEnvInput(glslang::EShSourceHlsl, profile.language, glslang::EShClientVulkan, 100);
    shader.setEnvClient(glslang::EShClientVulkan, glslang::EShTargetVulkan_1_1);
    shader.setEnvTarget(glslang::EShTargetSpv, glslang::EShTargetSpv_1_3);
    // The semantics stay on the interface variables until locations are assigned from them.
    shader.setEnvTargetHlslFunctionality1();
    shader.setHlslIoMapping(true);
    // Resources without a register in the source get their binding in mapIO.
    shader.setAutoMapBindings(true);
    shader.setAutoMapLocations(true);

    auto messages = static_cast<EShMessages>(
        EShMsgSpvRules | EShMsgVulkanRules | EShMsgReadHlsl | EShMsgHlslOffsets | EShMsgHlslLegalization);
    NoIncludes includer;
    bool parsed = shader.parse(GetDefaultResources(), 500, ENoProfile, false, false, messages, includer);
    log = shader.getInfoLog();
    if (!parsed)
        return E_FAIL;
    // Declared after shader so that it is destroyed first: glslang requires a program to go before
    // the shaders linked into it.
    glslang::TProgram program;
    program.addShader(&shader);
    // mapIO works on the linked program, so it runs only if linking succeeded.
    bool linked = program.link(messages) && program.mapIO();
    log += program.getInfoLog();
    if (!linked)
        return E_FAIL;

    glslang::SpvOptions options;
    options.generateDebugInfo = flags & D3DCOMPILE_DEBUG;
    // The optimiser also legalises HLSL (opaque values passed to functions), so it always runs.
    options.disableOptimizer = false;
    options.optimizeSize = false;
    options.validate = false;
    spv::SpvBuildLogger logger;
    // The inputs start empty; assignInterfaceLocations collects them together with the locations,
    // so serialising has to wait until it has succeeded.
    ShaderCode code{profile.stage, {}, {}};
    glslang::GlslangToSpv(*program.getIntermediate(profile.language), code.spirv, &logger, &options);
    log += logger.getAllMessages();
    std::string problem;
    if (code.spirv.empty() || !assignInterfaceLocations(code.spirv, profile.stage, code.inputs, problem)) {
        log += problem + "\n";
        return E_FAIL;
    }
    objectCode = serializeShaderCode(code);
    return S_OK;
}

} // namespace
} // namespace D3D12OnVulkan

// Checks the arguments, builds the macro preamble and passes the source to compile. Invalid
// arguments return E_INVALIDARG without any text, while a bad target, include handler, macro or
// shader returns E_FAIL with the reason in errors. Of the flags, only D3DCOMPILE_DEBUG has an
// effect.
HRESULT D3DCompile(LPCVOID sourceData, SIZE_T sourceSize, LPCSTR sourceName, const D3D_SHADER_MACRO* defines,
    ID3DInclude* include, LPCSTR entryPoint, LPCSTR target, UINT flags1, UINT, ID3DBlob** code, ID3DBlob** errors)
{
    using namespace D3D12OnVulkan;
    // Cleared before any check, so that a caller who releases the outputs after a failure does not
    // touch a stale pointer.
    if (code)
        *code = nullptr;
    if (errors)
        *errors = nullptr;
    std::optional<Profile> profile = profileOf(target);
    if (!sourceData || !entryPoint || !code || sourceSize > std::size_t(std::numeric_limits<int>::max()))
        return E_INVALIDARG;
    std::string log;
    std::string preamble;
    // Stays E_FAIL in the branches that only write a message; compile alone can turn it into
    // success.
    HRESULT result = E_FAIL;
    if (!profile) {
        log = std::string("The target \"") + (target ? target : "") + "\" is not a shader model 5 profile.\n";
    } else if (include && include != D3D_COMPILE_STANDARD_FILE_INCLUDE) {
        // D3D_COMPILE_STANDARD_FILE_INCLUDE is a marker value, not an object, and is let through
        // without being called. An #include still fails then, through NoIncludes.
        log = "Include handlers are not offered.\n";
    } else if (macroPreamble(defines, preamble, log)) {
        // macroPreamble has succeeded by now; had it refused a macro, its reason would already be
        // in log.
        std::vector<std::byte> objectCode;
        std::string_view source(static_cast<const char*>(sourceData), sourceSize);
        result = compile(source, sourceName, entryPoint, *profile, preamble, flags1, objectCode, log);
        if (SUCCEEDED(result))
            handOutBlob(Blob::create(std::move(objectCode)), code);
    }
    // Text goes out only on failure; after a success errors stays null.
    if (FAILED(result))
        handOutBlob(Blob::createText(log), errors);
    return result;
}
