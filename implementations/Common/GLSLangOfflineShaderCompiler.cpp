/*
 * Holds one shader source at a time and compiles it on request to SPIR-V words or, when it has a
 * device, on to a shader object of that device. The order of calls is setShaderSource,
 * compileShader, then the log and result getters. Both targets go through compileWithGLSLang; the
 * device shader is then made from the resulting words. Words, log and shader stay in the object
 * until a later compilation replaces them.
 */
#include "Common/GLSLangOfflineShaderCompiler.hpp"
#include "CInterface/LayerFactories.hpp"

#include "CInterface/Handles.hpp"
#include "CInterface/LogText.hpp"
#include "CInterface/MakeObject.hpp"
#include "Common/GLSLangCompilation.hpp"

#include <cstring>

namespace OrixCommon {

orix::ref<orix::offline_shader_compiler> GLSLangOfflineShaderCompiler::create()
{
    return orix::makeObject<GLSLangOfflineShaderCompiler>();
}

orix::ref<orix::offline_shader_compiler> GLSLangOfflineShaderCompiler::createForDevice(
    const orix::ref<orix::device>& device)
{
    orix::ref<orix::offline_shader_compiler> compiler = create();
    // The device is what makes ORIX_SHADER_LANGUAGE_DEVICE_SHADER a supported target; a compiler
    // from create() alone offers SPIR-V only.
    compiler.as<GLSLangOfflineShaderCompiler>()->device = device;
    return compiler;
}

orix_bool GLSLangOfflineShaderCompiler::isShaderLanguageSupported(orix_shader_language language)
{
    switch (language) {
    case ORIX_SHADER_LANGUAGE_GLSL:
    case ORIX_SHADER_LANGUAGE_GLSL_OPENGL:
    case ORIX_SHADER_LANGUAGE_GLSL_VULKAN:
    case ORIX_SHADER_LANGUAGE_HLSL:
    case ORIX_SHADER_LANGUAGE_RESERVED_9: return 1;
    default: return 0;
    }
}

orix_bool GLSLangOfflineShaderCompiler::isTargetShaderLanguageSupported(orix_shader_language language)
{
    if (language == ORIX_SHADER_LANGUAGE_SPIRV)
        return 1;
    if (language == ORIX_SHADER_LANGUAGE_DEVICE_SHADER)
        return device ? 1 : 0;
    return 0;
}

orix_error GLSLangOfflineShaderCompiler::setShaderSource(
    orix_shader_language language, orix_shader_type stage, const char* source, int32_t sourceLength)
{
    if (source == nullptr)
        return ORIX_NULL_POINTER;
    // All checks come before the first assignment, so a refused call leaves the earlier source in
    // place. The stage limit matches the last entry of the table in stageOf.
    if (!isShaderLanguageSupported(language) || stage > ORIX_SHADER_TYPE_TESSELLATION_EVALUATION)
        return ORIX_UNSUPPORTED;
    // A negative length means a null-terminated text. Zero is accepted here and stores an empty
    // text, which compileSource later answers with ORIX_INVALID_OPERATION.
    const size_t length = sourceLength < 0 ? std::strlen(source) : static_cast<size_t>(sourceLength);
    sourceLanguage = language;
    shaderType = stage;
    // Copied, so the caller may release its text after this call.
    sourceText.assign(source, length);
    return ORIX_OK;
}

orix_error GLSLangOfflineShaderCompiler::compileShader(orix_shader_language targetLanguage, const char*)
{
    // Whatever the outcome, no words of an earlier compilation remain to be served.
    spirvWords.clear();
    // Accepted as a source language, but not compiled yet.
    if (sourceLanguage == ORIX_SHADER_LANGUAGE_RESERVED_9)
        return ORIX_UNIMPLEMENTED;
    // Also no source set yet.
    if (!isShaderLanguageSupported(sourceLanguage))
        return ORIX_UNSUPPORTED;
    return compileSource(targetLanguage);
}

orix_error GLSLangOfflineShaderCompiler::compileSource(orix_shader_language targetLanguage)
{
    if (sourceText.empty())
        return ORIX_INVALID_OPERATION;
    if (!isTargetShaderLanguageSupported(targetLanguage))
        return ORIX_UNSUPPORTED;

    // Relies on compileShader having emptied spirvWords. The description only views sourceText,
    // which stays unchanged during the call.
    const orix_error compiled =
        compileWithGLSLang({sourceLanguage, shaderType, sourceText}, compilationLog, spirvWords);
    if (compiled != ORIX_OK)
        return compiled;
    if (targetLanguage == ORIX_SHADER_LANGUAGE_DEVICE_SHADER)
        return makeDeviceShader();
    return ORIX_OK;
}

// Needs a device, which compileSource has ensured through isTargetShaderLanguageSupported.
orix_error GLSLangOfflineShaderCompiler::makeDeviceShader()
{
    orix::ref<orix::shader> shader = orix::adoptHandle(device->createShader(shaderType));
    if (!shader) {
        compilationLog += "Failed to create device specific shader stage object.\n";
        return ORIX_COMPILATION_ERROR;
    }
    // The length is in bytes, not words: 5 words are passed as 20.
    const orix_error sourceSet = shader->setShaderSource(ORIX_SHADER_LANGUAGE_SPIRV,
        reinterpret_cast<const char*>(spirvWords.data()), static_cast<int32_t>(getCompilationResultLength()));
    if (sourceSet != ORIX_OK)
        return sourceSet;

    // The result is held back until the device's log has been read, so the text of a failed
    // compilation reaches the caller too.
    const orix_error compiled = shader->compileShader("");
    if (const uint32_t logLength = shader->getCompilationLogLength(); logLength != 0) {
        // One character more than the log, for the terminator: a length of 10 gives 11 zeroed
        // characters. Appending through c_str() stops at the first null, so no padding gets into
        // the log.
        std::string deviceLog(size_t{logLength} + 1, '\0');
        shader->getCompilationLog(logLength + 1, deviceLog.data());
        compilationLog += "Device shader compilation log:\n";
        compilationLog += deviceLog.c_str();
    }
    if (compiled != ORIX_OK)
        return compiled;
    // Stored only after a successful compilation, so getResultAsShader never hands out a shader
    // the device refused.
    resultShader = std::move(shader);
    return ORIX_OK;
}

uint32_t GLSLangOfflineShaderCompiler::getCompilationLogLength()
{
    // Counts the characters without a terminator.
    return static_cast<uint32_t>(compilationLog.size());
}

orix_error GLSLangOfflineShaderCompiler::getCompilationLog(uint32_t bufferSize, char* buffer)
{
    if (buffer == nullptr)
        return ORIX_NULL_POINTER;
    if (bufferSize == 0)
        return ORIX_INVALID_PARAMETER;
    copyLogText(compilationLog, bufferSize, buffer);
    return ORIX_OK;
}

uint32_t GLSLangOfflineShaderCompiler::getCompilationResultLength()
{
    return static_cast<uint32_t>(spirvWords.size() * sizeof(uint32_t));
}

orix_error GLSLangOfflineShaderCompiler::getCompilationResult(uint32_t bufferSize, void* buffer)
{
    // The size must match exactly, not just suffice: 5 words need 20. Without words the expected
    // size is 0, and then a null buffer is accepted as well.
    if (bufferSize != getCompilationResultLength())
        return ORIX_INVALID_PARAMETER;
    if (buffer == nullptr && bufferSize != 0)
        return ORIX_NULL_POINTER;
    if (bufferSize != 0)
        std::memcpy(buffer, spirvWords.data(), bufferSize);
    return ORIX_OK;
}

orix_shader GLSLangOfflineShaderCompiler::getResultAsShader()
{
    // The copy takes a reference of its own, which passes to the caller; resultShader keeps its
    // own, so the shader can be fetched again.
    orix::ref<orix::shader> shader = resultShader;
    return shader.disownHandle();
}

} // namespace OrixCommon

namespace OrixCommon {

orix::ref<orix::offline_shader_compiler> createOfflineShaderCompiler()
{
    // Made without a device, so this compiler produces SPIR-V words only.
    return GLSLangOfflineShaderCompiler::create();
}

} // namespace OrixCommon
