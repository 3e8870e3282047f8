// GLSL and HLSL source text to SPIR-V words, and, for a device's compiler, to a device shader.
#pragma once

#include "CInterface/Ref.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace OrixCommon {

// Keeps one shader's source text, language and stage together with the log, the SPIR-V words and
// the device shader that a compilation can leave behind. Callers fetch the log and the result by
// asking for a length and then passing a buffer of their own, or take the result as a shader
// object.
class GLSLangOfflineShaderCompiler final : public orix::offline_shader_compiler {
public:
    // Without a device: compiles to SPIR-V words only.
    static orix::ref<orix::offline_shader_compiler> create();
    static orix::ref<orix::offline_shader_compiler> createForDevice(const orix::ref<orix::device>& device);

    orix_bool isShaderLanguageSupported(orix_shader_language language) override;
    orix_bool isTargetShaderLanguageSupported(orix_shader_language language) override;
    orix_error setShaderSource(
        orix_shader_language language, orix_shader_type stage, const char* source, int32_t sourceLength) override;
    orix_error compileShader(orix_shader_language targetLanguage, const char* options) override;
    uint32_t getCompilationLogLength() override;
    orix_error getCompilationLog(uint32_t bufferSize, char* buffer) override;
    uint32_t getCompilationResultLength() override;
    orix_error getCompilationResult(uint32_t bufferSize, void* buffer) override;
    orix_shader getResultAsShader() override;

private:
    orix_error compileSource(orix_shader_language targetLanguage);
    orix_error makeDeviceShader();

    // Empty for a compiler from create(), which has no device to make a shader on.
    orix::ref<orix::device> device;
    orix_shader_language sourceLanguage = 0;
    orix_shader_type shaderType = 0;
    std::string sourceText;
    std::string compilationLog;
    // SPIR-V is a stream of 32-bit words, so size() counts words and not bytes: the five-word
    // header alone is 20 bytes.
    std::vector<uint32_t> spirvWords;
    orix::ref<orix::shader> resultShader;
};

} // namespace OrixCommon
