// Shaders of the software device are the native functions of the compiled shader modules: a
// shader remembers its module, a stage a copy of its entry-point record.
#pragma once

#include "Korvel.Graphics.Driver.Interface/Shader.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderStageHandle.hpp"

namespace Korvel::Graphics::Driver::SoftRenderer {

class SoftShaderStageHandle final : public ShaderStageHandle {
    KORVEL_CLASS(SoftShaderStageHandle, ShaderStageHandle)

public:
    static Core::SharedPointer<SoftShaderStageHandle> create(const ShaderEntryPoint& entryPoint);

    ShaderEntryPoint entryPoint;
};

class SoftShader final : public Shader {
    KORVEL_CLASS(SoftShader, Shader)

public:
    // Empty for an entry point of another module.
    Core::SharedPointer<ShaderStageHandle> createStageForEntryPoint(const ShaderEntryPoint& entryPoint) override;

    const ShaderModule* module = nullptr;
};

} // namespace Korvel::Graphics::Driver::SoftRenderer
