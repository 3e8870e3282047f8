// A shader module of the Orix device; its stages share its handle.
#pragma once

#include "Korvel.Graphics.Driver.Orix/OrixHandleOwner.hpp"

#include "Korvel.Graphics.Driver.Interface/Shader.hpp"

namespace Korvel::Graphics::Driver::Orix {

class OrixShader final : public Shader, public OrixHandleOwner<orix_shader> {
    KORVEL_CLASS(OrixShader, Shader)

public:
    // A new stage at every call; no call reaches the driver.
    Core::SharedPointer<ShaderStageHandle> createStageForEntryPoint(const ShaderEntryPoint& entryPoint) override;
};

} // namespace Korvel::Graphics::Driver::Orix
