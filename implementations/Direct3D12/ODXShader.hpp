// A shader given as SPIR-V, HLSL or ready object code. SPIR-V becomes HLSL and object code lazily,
// once per shader signature, stage and entry point, because its bindings move onto the
// signature's banks; a new source drops those translations.
#pragma once

#include "CInterface/WeakRef.hpp"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace OrixD3D12 {

struct ShaderStageInstanceName {
    orix::weak_ref<orix::shader_signature> signature;
    // The signature's counter record, which the weak reference keeps from being reused.
    const void* signatureIdentity = nullptr;
    uint32_t stage = 0;
    std::string entryPoint;

    friend bool operator==(const ShaderStageInstanceName& a, const ShaderStageInstanceName& b)
    {
        return a.signatureIdentity == b.signatureIdentity && a.stage == b.stage && a.entryPoint == b.entryPoint;
    }
};

struct ShaderStageInstanceNameHash {
    size_t operator()(const ShaderStageInstanceName& name) const;
};

// Object code in bytes.
using ObjectCode = std::string;

class ODXShader final : public orix::shader {
public:
    static orix::ref<orix::shader> create(const orix::ref<orix::device>& device, orix_shader_type type);

    orix_error setShaderSource(orix_shader_language language, const char* source, int32_t sourceLength) override;
    orix_error compileShader(const char* options) override;
    uint32_t getCompilationLogLength() override;
    orix_error getCompilationLog(uint32_t bufferSize, char* buffer) override;

    orix_shader_type type() const { return shaderType; }
    orix_shader_language language() const { return sourceLanguage; }
    // SPIR-V translated so far, one per signature, stage and entry point.
    size_t stageInstanceCount() const { return shaderStageInstances.size(); }
    // The object code of the stage for pipelines with the signature. Messages go to the caller's
    // log. The code stays valid until the shader is given a new source or compiled again.
    orix_error objectCodeFor(const orix::ref<orix::shader_signature>& signature, uint32_t stage,
        const std::string& entryPoint, std::string& log, const ObjectCode*& code);

private:
    orix_error compileHlsl(const std::string& hlsl, uint32_t stage, std::string& log, ObjectCode& code) const;

    orix_shader_type shaderType = 0;
    orix_shader_language sourceLanguage = ORIX_SHADER_LANGUAGE_DEVICE_BINARY;
    orix::ref<orix::device> device;
    std::string source;
    ObjectCode objectCode;
    std::string log;
    std::unordered_map<ShaderStageInstanceName, ObjectCode, ShaderStageInstanceNameHash> shaderStageInstances;
};

} // namespace OrixD3D12
