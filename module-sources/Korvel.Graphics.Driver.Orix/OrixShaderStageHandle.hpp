// One entry point of an Orix shader: the shader (its own reference), the entry point's name
// and the stage it runs in, as the pipeline builders attach it.
#pragma once

#include "Korvel.Graphics.Driver.Orix/OrixHandleOwner.hpp"

#include "Korvel.Graphics.Driver.Interface/ShaderEntryPoint.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderStageHandle.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"

namespace Korvel::Graphics::Driver::Orix {

class OrixShaderStageHandle final : public ShaderStageHandle, public OrixHandleOwner<orix_shader> {
    KORVEL_CLASS(OrixShaderStageHandle, ShaderStageHandle)

public:
    OrixShaderStageHandle() = default;
    OrixShaderStageHandle(const char* entryPointName, ShaderStage stage)
        : entryPointName(Basl::String::fromCString(entryPointName)), stage(stage)
    {
        // Terminated once here, so that builds on several threads only read the name.
        this->entryPointName.asCString();
    }

    const char* name() const { return entryPointName.data(); }
    orix_shader_type stageType() const { return static_cast<orix_shader_type>(stage); }

private:
    Basl::String entryPointName;
    ShaderStage stage{};
};

} // namespace Korvel::Graphics::Driver::Orix
