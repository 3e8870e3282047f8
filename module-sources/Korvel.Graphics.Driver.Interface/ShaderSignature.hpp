// The resource layout of pipelines; hands out resource bindings for its banks.
#pragma once

#include "Korvel.Graphics.Driver.Interface/DeviceObjectDeclarations.hpp"

#include "Korvel.Core/Shareable.hpp"

#include <cstdint>

namespace Korvel::Graphics::Driver {

class ShaderSignature : public Core::Shareable {
    KORVEL_CLASS(ShaderSignature, Core::Shareable)

public:
    virtual Core::SharedPointer<ShaderResourceBinding> createShaderResourceBinding(std::uint32_t bankIndex) = 0;
};

} // namespace Korvel::Graphics::Driver
