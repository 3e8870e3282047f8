// A shader signature of the Orix device; it hands out resource bindings of its banks.
#pragma once

#include "Korvel.Graphics.Driver.Orix/OrixHandleOwner.hpp"

#include "Korvel.Graphics.Driver.Interface/ShaderSignature.hpp"

namespace Korvel::Graphics::Driver::Orix {

class OrixShaderSignature final : public ShaderSignature, public OrixHandleOwner<orix_shader_signature> {
    KORVEL_CLASS(OrixShaderSignature, ShaderSignature)

public:
    Core::SharedPointer<ShaderResourceBinding> createShaderResourceBinding(std::uint32_t bankIndex) override;
};

} // namespace Korvel::Graphics::Driver::Orix
