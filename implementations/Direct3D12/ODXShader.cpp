/*
 * Holds a shader's source or object code and yields the object code a pipeline needs for one
 * stage. HLSL is compiled by compileShader into a single object code, and a device binary is
 * stored as it comes; both are then handed out whatever the signature. SPIR-V waits until
 * objectCodeFor is called, which translates it to HLSL for the signature's registers, compiles
 * that and keeps the result in a map. setShaderSource comes first, and giving a new source empties
 * that map.
 */
#include "Direct3D12/ODXShader.hpp"

#include "CInterface/LogText.hpp"
#include "CInterface/MakeObject.hpp"
#include "Direct3D12/ODXDevice.hpp"
#include "Direct3D12/ODXShaderSignature.hpp"
#include "Direct3D12/SpirvToHlsl.hpp"

#include "D3D12OnVulkan/D3DCompiler.hpp"

#include <cstring>
#include <functional>

namespace OrixD3D12 {
namespace {

// The compiler profile for a stage, or null for a stage without one, which compileHlsl turns into
// ORIX_UNSUPPORTED.
const char* hlslTargetOf(uint32_t stage)
{
    switch (stage) {
    case ORIX_SHADER_TYPE_VERTEX: return "vs_5_1";
    case ORIX_SHADER_TYPE_FRAGMENT: return "ps_5_1";
    case ORIX_SHADER_TYPE_GEOMETRY: return "gs_5_1";
    case ORIX_SHADER_TYPE_COMPUTE: return "cs_5_1";
    case ORIX_SHADER_TYPE_TESSELLATION_CONTROL: return "hs_5_1";
    case ORIX_SHADER_TYPE_TESSELLATION_EVALUATION: return "ds_5_1";
    default: return nullptr;
    }
}

} // namespace

// Covers the same three fields as operator==, so equal names hash alike. The weak reference is
// left out of both: it is there to keep the identity unique, not to be compared.
size_t ShaderStageInstanceNameHash::operator()(const ShaderStageInstanceName& name) const
{
    return std::hash<const void*>()(name.signatureIdentity) ^ std::hash<uint32_t>()(name.stage) ^
           std::hash<std::string>()(name.entryPoint);
}

orix::ref<orix::shader> ODXShader::create(const orix::ref<orix::device>& device, orix_shader_type type)
{
    orix::ref<orix::shader> created = orix::makeObject<ODXShader>();
    auto* shader = created.as<ODXShader>();
    shader->shaderType = type;
    shader->device = device;
    return created;
}

// Takes a copy of the text, so the caller's buffer may go afterwards. Each refusal returns before
// anything is changed, which leaves the earlier source, language and translations in use.
orix_error ODXShader::setShaderSource(orix_shader_language language, const char* text, int32_t sourceLength)
{
    if (text == nullptr)
        return ORIX_NULL_POINTER;
    switch (language) {
    case ORIX_SHADER_LANGUAGE_SPIRV:
    case ORIX_SHADER_LANGUAGE_HLSL:
        // A negative length means the text ends at its first zero byte.
        source.assign(text, sourceLength < 0 ? std::strlen(text) : static_cast<size_t>(sourceLength));
        // Code compiled from the old HLSL is not the new source's: it waits for compileShader.
        if (language == ORIX_SHADER_LANGUAGE_HLSL)
            objectCode.clear();
        break;
    case ORIX_SHADER_LANGUAGE_DEVICE_BINARY:
        // Object code may contain zero bytes, so its length cannot be found by searching for one
        // and must be given.
        if (sourceLength < 0)
            return ORIX_ERROR;
        objectCode.assign(text, static_cast<size_t>(sourceLength));
        break;
    default: return ORIX_UNSUPPORTED;
    }
    sourceLanguage = language;
    // What was translated from the old source must not reach pipelines built from now on.
    shaderStageInstances.clear();
    return ORIX_OK;
}

// Does work for HLSL alone: a device binary is ready already, and SPIR-V cannot be compiled before
// a signature is known, so its errors show up in objectCodeFor instead. The options are ignored.
orix_error ODXShader::compileShader(const char*)
{
    switch (sourceLanguage) {
    case ORIX_SHADER_LANGUAGE_SPIRV:
    case ORIX_SHADER_LANGUAGE_DEVICE_BINARY: return ORIX_OK;
    case ORIX_SHADER_LANGUAGE_HLSL: return compileHlsl(source, shaderType, log, objectCode);
    default: log = "Unsupported shader language."; return ORIX_UNSUPPORTED;
    }
}

// Shared by compileShader, which passes the shader's own log and object code, and objectCodeFor,
// which passes the caller's log and a local result. The entry point is "main" in both cases.
// Messages are appended, and the code is assigned only on success.
orix_error ODXShader::compileHlsl(
    const std::string& hlsl, uint32_t stage, std::string& messages, ObjectCode& code) const
{
    const char* target = hlslTargetOf(stage);
    if (target == nullptr) {
        messages += "Unsupported shader stage.\n";
        return ORIX_UNSUPPORTED;
    }
    const UINT flags = deviceOf(device)->debugLayerEnabled() ? D3DCOMPILE_DEBUG | D3DCOMPILE_SKIP_OPTIMIZATION : 0;
    ComPointer<ID3DBlob> blob, errors;
    if (FAILED(D3DCompile(hlsl.data(), hlsl.size(), "orixShader", nullptr, D3D_COMPILE_STANDARD_FILE_INCLUDE, "main",
            target, flags, 0, blob.put(), errors.put()))) {
        // The compiler may fail without giving a message blob. The text is cut at its first zero
        // byte, or at the blob's end if it has none, so no terminator gets into the log.
        if (errors)
            messages.append(static_cast<const char*>(errors->GetBufferPointer()),
                strnlen(static_cast<const char*>(errors->GetBufferPointer()), errors->GetBufferSize()));
        return ORIX_COMPILATION_ERROR;
    }
    code.assign(static_cast<const char*>(blob->GetBufferPointer()), blob->GetBufferSize());
    return ORIX_OK;
}

uint32_t ODXShader::getCompilationLogLength()
{
    return static_cast<uint32_t>(log.size());
}

orix_error ODXShader::getCompilationLog(uint32_t bufferSize, char* buffer)
{
    if (buffer == nullptr)
        return ORIX_NULL_POINTER;
    OrixCommon::copyLogText(log, bufferSize, buffer);
    return ORIX_OK;
}

// Looks the stage up under signature, stage and entry point, and translates and compiles it on the
// first request. Without SPIR-V those three play no part and the one stored object code is
// returned, so HLSL must have gone through compileShader before.
orix_error ODXShader::objectCodeFor(const orix::ref<orix::shader_signature>& signature, uint32_t stage,
    const std::string& entryPoint, std::string& messages, const ObjectCode*& code)
{
    if (sourceLanguage != ORIX_SHADER_LANGUAGE_SPIRV) {
        code = &objectCode;
        return ORIX_OK;
    }
    ShaderStageInstanceName name{
        orix::weak_ref<orix::shader_signature>(signature), signature.counter(), stage, entryPoint};
    if (auto found = shaderStageInstances.find(name); found != shaderStageInstances.end()) {
        code = &found->second;
        return ORIX_OK;
    }
    std::string hlsl;
    const ShaderBindingLayout layout = signature.as<ODXShaderSignature>()->bindingLayout();
    if (const orix_error result = translateSpirvToHlsl(source, stage, entryPoint, layout, hlsl, messages);
        result != ORIX_OK)
        return result;
    // Compiled into a local first, so a failure leaves no entry in the map and the next request
    // tries again.
    ObjectCode compiled;
    if (const orix_error result = compileHlsl(hlsl, stage, messages, compiled); result != ORIX_OK) {
        // The generated HLSL follows the compiler's messages because the line numbers in them
        // refer to that text, which the caller has not seen.
        messages += "HLSL Shader source code generated from Spir-V shader:\n";
        messages += hlsl;
        messages += "\n";
        return result;
    }
    // The pointer given out stays good while further instances are added, since rehashing an
    // unordered_map does not move its elements.
    code = &shaderStageInstances.emplace(std::move(name), std::move(compiled)).first->second;
    return ORIX_OK;
}

} // namespace OrixD3D12
