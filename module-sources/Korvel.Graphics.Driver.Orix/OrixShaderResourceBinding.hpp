// The resources bound in one bank of an Orix shader signature. An empty resource leaves what
// was bound at its location; ranges beyond 32-bit offsets and sizes are not passed on.
#pragma once

#include "Korvel.Graphics.Driver.Orix/OrixHandleOwner.hpp"

#include "Korvel.Graphics.Driver.Interface/ShaderResourceBinding.hpp"

namespace Korvel::Graphics::Driver::Orix {

class OrixShaderResourceBinding final : public ShaderResourceBinding,
                                        public OrixHandleOwner<orix_shader_resource_binding> {
    KORVEL_CLASS(OrixShaderResourceBinding, ShaderResourceBinding)

public:
    void bindUniformBuffer(Location location, const Core::SharedPointer<Buffer>& buffer) override;
    void bindUniformBufferRange(Location location, const Core::SharedPointer<Buffer>& buffer, std::uint64_t offset,
        std::uint64_t size) override;
    void bindStorageBuffer(Location location, const Core::SharedPointer<Buffer>& buffer) override;
    void bindStorageBufferRange(Location location, const Core::SharedPointer<Buffer>& buffer, std::uint64_t offset,
        std::uint64_t size) override;
    void bindSampledTextureView(Location location, const Core::SharedPointer<TextureView>& view) override;
    void bindStorageImageView(Location location, const Core::SharedPointer<TextureView>& view) override;
    void bindSampler(Location location, const Core::SharedPointer<Sampler>& sampler) override;
};

} // namespace Korvel::Graphics::Driver::Orix
