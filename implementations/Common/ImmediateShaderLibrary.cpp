/*
 * Builds the GLSL text for a shader key and stage, has the device's offline compiler turn it into
 * a shader, and keeps the result for later requests. A request looks in the map of its stage first
 * and compiles only on a miss, all under one mutex. There is no error return on this path: a
 * failed step prints the source with the compiler's log and aborts, so callers get a usable shader
 * or none at all.
 */
#include "Common/ImmediateShaderLibrary.hpp"

#include "CInterface/Handles.hpp"

#include <cstdio>
#include <cstdlib>

namespace OrixCommon {
namespace {

// Takes a null compiler when the compiler object itself could not be created; the log is then
// printed empty. Being noreturn, it lets compile carry on after each check without a return of its
// own.
[[noreturn]] void failCompilation(const std::string& source, orix::offline_shader_compiler* compiler)
{
    std::string log;
    if (compiler != nullptr) {
        const uint32_t length = compiler->getCompilationLogLength();
        // The buffer is one byte longer than the reported length, and the resize below drops that
        // byte again: a length of 120 allocates 121 and prints 120. Widening to size_t before
        // adding keeps this sum from wrapping.
        log.assign(size_t{length} + 1, '\0');
        compiler->getCompilationLog(length + 1, log.data());
        log.resize(length);
    }
    std::fprintf(stderr, "Failed to compile immediate renderer shader:\n%s\n", source.c_str());
    std::fprintf(stderr, "Compilation error:\n%s\n", log.c_str());
    std::abort();
}

} // namespace

std::string immediateShaderSource(const ImmediateShaderKey& key, orix_shader_type stage)
{
    // GLSL wants #version ahead of everything but comments and white space, and the defines must
    // precede the program whose #ifdefs read them. A vertex key with texturing alone gives
    // #version 450, BUILD_VERTEX_SHADER, TEXTURING_ENABLED, then the program.
    std::string source = "#version 450\n";
    source += stage == ORIX_SHADER_TYPE_VERTEX ? "#define BUILD_VERTEX_SHADER\n" : "#define BUILD_FRAGMENT_SHADER\n";
    if (key.flatShading)
        source += "#define FLAT_SHADING\n";
    if (key.texturing)
        source += "#define TEXTURING_ENABLED\n";
    if (key.skinning)
        source += "#define SKINNING_ENABLED\n";
    // The lighting model reaches the text only when lighting is on. An unknown model still defines
    // LIGHTING_ENABLED, without a model define beside it.
    if (key.lighting) {
        source += "#define LIGHTING_ENABLED\n";
        switch (key.lightingModel) {
        case ORIX_IMMEDIATE_RENDERER_LIGHTING_MODEL_PER_VERTEX: source += "#define PER_VERTEX_LIGHTING\n"; break;
        case ORIX_IMMEDIATE_RENDERER_LIGHTING_MODEL_PER_FRAGMENT: source += "#define PER_FRAGMENT_LIGHTING\n"; break;
        case ORIX_IMMEDIATE_RENDERER_LIGHTING_MODEL_METALLIC_ROUGHNESS:
            source += "#define PBR_METALLIC_ROUGHNESS\n";
            break;
        default: break;
        }
    }
    source += immediateShaderProgram();
    return source;
}

orix::ref<orix::shader> ImmediateShaderLibrary::getShader(const ImmediateShaderKey& key, orix_shader_type stage)
{
    // Held across the compile as well as the lookup, so two threads asking for the same key cannot
    // both compile it. The price is that a request for a ready shader waits while another is being
    // compiled.
    std::lock_guard lock(mutex);
    // The stage is not part of the key, hence one map per stage; whatever is not the vertex stage
    // lands in the fragment map.
    auto& shaders = stage == ORIX_SHADER_TYPE_VERTEX ? vertexShaders : fragmentShaders;
    if (const auto found = shaders.find(key); found != shaders.end())
        return found->second;
    orix::ref<orix::shader> shader = compile(key, stage);
    // Reached only after a successful compile, so the maps never hold a null shader.
    shaders.emplace(key, shader);
    return shader;
}

orix::ref<orix::shader> ImmediateShaderLibrary::compile(const ImmediateShaderKey& key, orix_shader_type stage)
{
    const std::string source = immediateShaderSource(key, stage);
    const orix::ref<orix::offline_shader_compiler> compiler = orix::adoptHandle(device->createOfflineShaderCompiler());
    if (!compiler)
        failCompilation(source, nullptr);
    // The source has to be set before compiling, and the || skips the compile if it was refused.
    // Its length is passed explicitly.
    if (compiler->setShaderSource(
            ORIX_SHADER_LANGUAGE_GLSL_VULKAN, stage, source.data(), static_cast<int32_t>(source.size())) != ORIX_OK ||
        compiler->compileShader(ORIX_SHADER_LANGUAGE_DEVICE_SHADER, "") != ORIX_OK)
        failCompilation(source, compiler.get());
    orix::ref<orix::shader> shader = orix::adoptHandle(compiler->getResultAsShader());
    if (!shader)
        failCompilation(source, compiler.get());
    return shader;
}

} // namespace OrixCommon
