// The resource layout of a shader signature: binding banks of typed elements and a push
// constant size. Also the key of the shader-signature cache.
#pragma once

#include "Korvel.Graphics.Driver.Interface/ShaderSignatureBuilder.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"

#include <cstdint>

namespace Korvel::Graphics::Driver {

struct ShaderSignatureBankDescription {
    std::uint64_t maxBindings = 0;
    Basl::Vector<ShaderBindingType> elementTypes;

    void addElement(ShaderBindingType type) { elementTypes.add(type); }
};

struct ShaderSignatureDescription {
    // What addBank stores for a bank that gives no binding count: the builder's default.
    static constexpr std::uint64_t defaultMaxBindings = ShaderSignatureBuilder::defaultMaxBindings;

    Basl::Vector<ShaderSignatureBankDescription> banks;
    std::uint64_t pushConstantsSize = 0; // bytes

    // Appends a copy; a copy without a binding count gets the default one.
    void addBank(const ShaderSignatureBankDescription& bank);
    // Appends the copy as it is.
    void addBankWithoutDefault(const ShaderSignatureBankDescription& bank) { banks.add(bank); }
    ShaderSignatureBankDescription& bankAt(std::uint64_t index) { return banks.at(index); }
    const ShaderSignatureBankDescription& bankAt(std::uint64_t index) const { return banks.at(index); }
    ShaderSignatureBankDescription& lastBank() { return banks.at(banks.size() - 1); }

    // Replays the description into a builder; the caller then builds.
    void buildWith(ShaderSignatureBuilder& builder) const;

    bool equals(const ShaderSignatureDescription& other) const;
    std::uint64_t hash() const;
};

} // namespace Korvel::Graphics::Driver
