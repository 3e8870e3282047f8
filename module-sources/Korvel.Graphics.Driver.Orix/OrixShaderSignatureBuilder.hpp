// Builds a shader signature of the Orix device bank by bank.
#pragma once

#include "Korvel.Graphics.Driver.Orix/OrixHandleOwner.hpp"

#include "Korvel.Graphics.Driver.Interface/ShaderSignatureBuilder.hpp"

namespace Korvel::Graphics::Driver::Orix {

class OrixShaderSignatureBuilder final : public ShaderSignatureBuilder,
                                         public OrixHandleOwner<orix_shader_signature_builder> {
    KORVEL_CLASS(OrixShaderSignatureBuilder, ShaderSignatureBuilder)

public:
    // Bank sizes beyond 32 bits are refused.
    void beginBindingBank(std::uint64_t maxBindings) override;
    void addBindingBankElement(ShaderBindingType type, std::uint32_t count) override;
    // One 32-bit constant per word that the bytes touch (10 bytes are 3 words), until the
    // driver refuses one.
    void addBindingConstant(std::uint64_t byteSize) override;
    Core::SharedPointer<ShaderSignature> build() override;
};

} // namespace Korvel::Graphics::Driver::Orix
