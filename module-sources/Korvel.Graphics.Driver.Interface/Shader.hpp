// A shader module on the device; its entry points become stages.
#pragma once

#include "Korvel.Graphics.Driver.Interface/DeviceObjectDeclarations.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderEntryPoint.hpp"

#include "Korvel.Core/Shareable.hpp"

namespace Korvel::Graphics::Driver {

class Shader : public Core::Shareable {
    KORVEL_CLASS(Shader, Core::Shareable)

public:
    virtual Core::SharedPointer<ShaderStageHandle> createStageForEntryPoint(const ShaderEntryPoint& entryPoint) = 0;
};

} // namespace Korvel::Graphics::Driver
