/*
 * Passes banks, their elements and constants to a driver-side builder in call order, then wraps
 * the signature built from them. The collected state lives behind the handle, not in this class.
 */
#include "Korvel.Graphics.Driver.Orix/OrixShaderSignatureBuilder.hpp"

#include "Korvel.Graphics.Driver.Orix/OrixNarrowing.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixShaderSignature.hpp"

#include "Korvel.Core/Underlying.hpp"

namespace Korvel::Graphics::Driver::Orix {

void OrixShaderSignatureBuilder::beginBindingBank(std::uint64_t maxBindings)
{
    if (const std::optional<std::uint32_t> count = narrowed32(maxBindings))
        orixBeginShaderSignatureBindingBank(handle().get(), *count);
}

void OrixShaderSignatureBuilder::addBindingBankElement(ShaderBindingType type, std::uint32_t count)
{
    orixAddShaderSignatureBindingBankElement(handle().get(), Core::toUnderlying(type), count);
}

void OrixShaderSignatureBuilder::addBindingConstant(std::uint64_t byteSize)
{
    // Rounds up without adding to byteSize first, which could overflow near the 64-bit maximum: 16
    // bytes give 4 words, 17 give 5, and 0 give none.
    const std::uint64_t words = byteSize / 4 + (byteSize % 4 != 0 ? 1 : 0);
    for (std::uint64_t word = 0; word < words; ++word) {
        if (orixAddShaderSignatureBindingConstant(handle().get()) != ORIX_OK)
            return;
    }
}

Core::SharedPointer<ShaderSignature> OrixShaderSignatureBuilder::build()
{
    return wrapCreated<OrixShaderSignature>(orixBuildShaderSignature(handle().get()));
}

} // namespace Korvel::Graphics::Driver::Orix
