/*
 * Records a signature layout as plain data, compares and hashes it as a cache key, and replays it
 * into a builder. equals and hash read the same fields, banks and elements in order plus the push
 * constant size, so equal descriptions hash equally; a new field has to go into both.
 */
#include "Korvel.Graphics.Driver.Interface/ShaderSignatureDescription.hpp"

#include "Korvel.Graphics.Driver.Interface/DescriptionHashing.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderSignatureBuilder.hpp"

#include "Korvel.Core/Underlying.hpp"

namespace Korvel::Graphics::Driver {

void ShaderSignatureDescription::addBank(const ShaderSignatureBankDescription& bank)
{
    banks.add(bank);
    // The default goes into the stored copy, leaving the caller's bank untouched. A bank given
    // with 0 is kept as 1024 and so matches one that asked for 1024 outright.
    ShaderSignatureBankDescription& copy = lastBank();
    if (copy.maxBindings == 0)
        copy.maxBindings = defaultMaxBindings;
}

void ShaderSignatureDescription::buildWith(ShaderSignatureBuilder& builder) const
{
    for (const ShaderSignatureBankDescription& bank : banks) {
        builder.beginBindingBank(bank.maxBindings);
        for (ShaderBindingType type : bank.elementTypes)
            builder.addBindingBankElement(type, 1);
    }
    // A size of 0 means no push constants, so the builder is not called for them.
    if (pushConstantsSize != 0)
        builder.addBindingConstant(pushConstantsSize);
}

bool ShaderSignatureDescription::equals(const ShaderSignatureDescription& other) const
{
    // Equal counts are settled first, so at(i) on the other side stays in range.
    if (banks.size() != other.banks.size() || pushConstantsSize != other.pushConstantsSize)
        return false;
    for (std::uint64_t i = 0; i < banks.size(); ++i) {
        const ShaderSignatureBankDescription& a = banks.at(i);
        const ShaderSignatureBankDescription& b = other.banks.at(i);
        if (a.maxBindings != b.maxBindings || a.elementTypes.size() != b.elementTypes.size())
            return false;
        for (std::uint64_t j = 0; j < a.elementTypes.size(); ++j)
            if (a.elementTypes.at(j) != b.elementTypes.at(j))
                return false;
    }
    return true;
}

std::uint64_t ShaderSignatureDescription::hash() const
{
    std::uint64_t h = Basl::hashMix64(banks.size());
    for (const ShaderSignatureBankDescription& bank : banks) {
        std::uint64_t e = Basl::hashMix64(bank.elementTypes.size());
        // Multiplying after each addition makes the order count: image then sampler hashes
        // differently from sampler then image.
        for (ShaderBindingType type : bank.elementTypes)
            e = (e + Basl::hashMix32(Core::toUnderlying(type))) * hashSequenceMultiplier;
        h = (h + (Basl::hashMix64(bank.maxBindings) ^ e)) * hashSequenceMultiplier;
    }
    return h ^ Basl::hashMix64(pushConstantsSize);
}

} // namespace Korvel::Graphics::Driver
