// The resources bound in one bank of a shader signature, by location.
#pragma once

#include "Korvel.Graphics.Driver.Interface/DeviceObjectDeclarations.hpp"

#include "Korvel.Core/Shareable.hpp"

#include <cstdint>

namespace Korvel::Graphics::Driver {

// Implemented by the device layer and handed out by ShaderSignature::createShaderResourceBinding
// for one bank. A location therefore counts within that bank, and the same number in another bank
// is a different slot.
class ShaderResourceBinding : public Core::Shareable {
    KORVEL_CLASS(ShaderResourceBinding, Core::Shareable)

public:
    using Location = std::uint32_t;

    virtual void bindUniformBuffer(Location location, const Core::SharedPointer<Buffer>& buffer) = 0;
    // Binds only the part of the buffer that starts at offset and is size long, so several blocks
    // can share one buffer.
    virtual void bindUniformBufferRange(
        Location location, const Core::SharedPointer<Buffer>& buffer, std::uint64_t offset, std::uint64_t size) = 0;
    virtual void bindStorageBuffer(Location location, const Core::SharedPointer<Buffer>& buffer) = 0;
    virtual void bindStorageBufferRange(
        Location location, const Core::SharedPointer<Buffer>& buffer, std::uint64_t offset, std::uint64_t size) = 0;
    // bindTextureImage passes an empty pointer here for an empty image, so implementations have to
    // accept an empty view.
    virtual void bindSampledTextureView(Location location, const Core::SharedPointer<TextureView>& view) = 0;
    virtual void bindStorageImageView(Location location, const Core::SharedPointer<TextureView>& view) = 0;
    virtual void bindSampler(Location location, const Core::SharedPointer<Sampler>& sampler) = 0;
};

// Binds the image's view, or an empty view for an empty image.
void bindTextureImage(ShaderResourceBinding& binding, ShaderResourceBinding::Location location,
    const Core::SharedPointer<TextureImage>& image);

} // namespace Korvel::Graphics::Driver
