// Shader signatures of the software device and the resource bindings of their banks. A
// binding resolves each bound buffer to its storage address plus offset when it is bound; that
// address array is what native shader code indexes by element.
#pragma once

#include "Korvel.Graphics.Driver.Interface/ShaderResourceBinding.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderSignature.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderSignatureBuilder.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderSignatureDescription.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"

namespace Korvel::Graphics::Driver::SoftRenderer {

class SoftShaderSignatureBuilder final : public ShaderSignatureBuilder {
    KORVEL_CLASS(SoftShaderSignatureBuilder, ShaderSignatureBuilder)

public:
    // Appends an empty bank; the binding count is not kept.
    void beginBindingBank(std::uint64_t maxBindings) override;
    // Nothing before the first bank.
    void addBindingBankElement(ShaderBindingType type, std::uint32_t count) override;
    void addBindingConstant(std::uint64_t byteSize) override { description.pushConstantsSize += byteSize; }
    Core::SharedPointer<ShaderSignature> build() override;

    ShaderSignatureDescription description;
};

class SoftShaderSignature final : public ShaderSignature {
    KORVEL_CLASS(SoftShaderSignature, ShaderSignature)

public:
    // Raises the assertion failure for a bank index past the banks.
    Core::SharedPointer<ShaderResourceBinding> createShaderResourceBinding(std::uint32_t bankIndex) override;

    ShaderSignatureDescription description;
};

class SoftShaderResourceBinding final : public ShaderResourceBinding {
    KORVEL_CLASS(SoftShaderResourceBinding, ShaderResourceBinding)

public:
    void bindUniformBuffer(Location location, const Core::SharedPointer<Buffer>& buffer) override;
    // A location past the bank's elements is ignored; an empty buffer unbinds.
    void bindUniformBufferRange(Location location, const Core::SharedPointer<Buffer>& buffer, std::uint64_t offset,
        std::uint64_t size) override;
    void bindStorageBuffer(Location location, const Core::SharedPointer<Buffer>& buffer) override
    {
        bindUniformBuffer(location, buffer);
    }
    void bindStorageBufferRange(
        Location location, const Core::SharedPointer<Buffer>& buffer, std::uint64_t offset, std::uint64_t size) override
    {
        bindUniformBufferRange(location, buffer, offset, size);
    }
    // Software shader code does not read textures or samplers from bindings.
    void bindSampledTextureView(Location, const Core::SharedPointer<TextureView>&) override { }
    void bindStorageImageView(Location, const Core::SharedPointer<TextureView>&) override { }
    void bindSampler(Location, const Core::SharedPointer<Sampler>&) override { }

    Core::SharedPointer<SoftShaderSignature> signature;
    std::uint64_t bankIndex = 0;
    const ShaderSignatureBankDescription* bank = nullptr;
    Basl::Vector<void*> addresses; // one per element of the bank, null when unbound
    Basl::Vector<Core::SharedPointer<Buffer>> buffers;
};

} // namespace Korvel::Graphics::Driver::SoftRenderer
