// Builds a shader signature bank by bank.
#pragma once

#include "Korvel.Graphics.Driver.Interface/DeviceObjectDeclarations.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderBindingType.hpp"

#include "Korvel.Core/Shareable.hpp"

#include <cstdint>

namespace Korvel::Graphics::Driver {

// Calls depend on order: beginBindingBank opens a bank, and the elements added next belong to it
// until another bank begins. ShaderSignatureDescription::buildWith adds the push constants after
// the last bank, and build comes at the end.
class ShaderSignatureBuilder : public Core::Shareable {
    KORVEL_CLASS(ShaderSignatureBuilder, Core::Shareable)

public:
    static constexpr std::uint64_t defaultMaxBindings = 1024;

    virtual void beginBindingBank(std::uint64_t maxBindings) = 0;
    virtual void addBindingBankElement(ShaderBindingType type, std::uint32_t count) = 0;
    // Push constants of byteSize bytes.
    virtual void addBindingConstant(std::uint64_t byteSize) = 0;
    virtual Core::SharedPointer<ShaderSignature> build() = 0;

    // Not virtual: implementations see an ordinary beginBindingBank(1024).
    void beginBindingBankDefault() { beginBindingBank(defaultMaxBindings); }
    void addBindingBankElementSingle(ShaderBindingType type) { addBindingBankElement(type, 1); }
};

} // namespace Korvel::Graphics::Driver
