/*
 * Records binding banks in a builder, copies them into a signature, and creates from one bank a
 * resource binding whose address array has one slot per element.
 */
#include "Korvel.Graphics.Driver.SoftRenderer/SoftShaderSignature.hpp"

#include "Korvel.Graphics.Driver.SoftRenderer/SoftBuffer.hpp"

#include "Korvel.Core/ObjectFactory.hpp"
#include "Korvel.Core/Raise.hpp"

namespace Korvel::Graphics::Driver::SoftRenderer {

void SoftShaderSignatureBuilder::beginBindingBank(std::uint64_t)
{
    description.addBankWithoutDefault({});
}

void SoftShaderSignatureBuilder::addBindingBankElement(ShaderBindingType type, std::uint32_t count)
{
    if (description.banks.isEmpty())
        return;
    Basl::Vector<ShaderBindingType>& types = description.lastBank().elementTypes;
    types.reserveAdditional(count);
    // Each element takes one slot, so its location is its position in the bank: a call with count
    // 3 followed by one with count 1 fills locations 0 to 2 and then 3.
    for (std::uint32_t i = 0; i < count; ++i)
        types.add(type);
}

Core::SharedPointer<ShaderSignature> SoftShaderSignatureBuilder::build()
{
    Core::SharedPointer<SoftShaderSignature> signature = Core::makeSharedObject<SoftShaderSignature>();
    // The description is copied and the builder is not reset, so a later build returns the earlier
    // banks again plus those added since.
    signature->description = description;
    return signature;
}

Core::SharedPointer<ShaderResourceBinding> SoftShaderSignature::createShaderResourceBinding(std::uint32_t bankIndex)
{
    if (bankIndex >= description.banks.size())
        Core::raiseAssertionFailure("Assertion elementIndex < description banks size FAILED in "
                                    "Korvel.Graphics.Driver.SoftRenderer\\SoftRenderer\\SoftShaderSignature:15:22");
    Core::SharedPointer<SoftShaderResourceBinding> binding = Core::makeSharedObject<SoftShaderResourceBinding>();
    // The bank pointer set below points into this signature's description, so the binding holds
    // the signature strongly to keep it valid.
    binding->signature = Core::strongFromSelf(this);
    binding->bankIndex = bankIndex;
    binding->bank = &description.bankAt(bankIndex);
    const std::uint64_t elementCount = binding->bank->elementTypes.size();
    binding->addresses.resize(elementCount);
    binding->buffers.resize(elementCount);
    return binding;
}

void SoftShaderResourceBinding::bindUniformBuffer(Location location, const Core::SharedPointer<Buffer>& buffer)
{
    bindUniformBufferRange(location, buffer, 0, buffer ? buffer->getSize() : 0);
}

void SoftShaderResourceBinding::bindUniformBufferRange(
    Location location, const Core::SharedPointer<Buffer>& buffer, std::uint64_t offset, std::uint64_t)
{
    if (location >= addresses.size())
        return;
    // The cast gives null for an empty pointer and for a buffer of another class; both clear the
    // slot.
    auto* softBuffer = dynamic_cast<SoftBuffer*>(buffer.get());
    addresses.at(location) = softBuffer != nullptr ? softBuffer->data() + offset : nullptr;
    // Holding the buffer keeps the raw address in the slot valid for as long as it stays bound.
    buffers.at(location) = softBuffer != nullptr ? buffer : Core::SharedPointer<Buffer>();
}

} // namespace Korvel::Graphics::Driver::SoftRenderer
