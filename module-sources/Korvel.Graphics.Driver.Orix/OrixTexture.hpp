// A texture of the Orix device, with a copy of the description it was made from; its full view
// is derived from that copy. Whole levels are read and uploaded; regions, and mapping, are not
// offered here.
#pragma once

#include "Korvel.Graphics.Driver.Orix/OrixHandleOwner.hpp"

#include "Korvel.Graphics.Driver.Interface/Texture.hpp"

namespace Korvel::Graphics::Driver::Orix {

class OrixTexture final : public Texture, public OrixHandleOwner<orix_texture> {
    KORVEL_CLASS(OrixTexture, Texture)

public:
    OrixTexture() = default;
    explicit OrixTexture(const TextureDescription& description) : description(description) { }

    TextureDescription getDescription() const override { return description; }
    void* mapLevel(std::uint32_t, std::uint32_t, std::uint32_t, const TextureRegion*) override { return nullptr; }
    void unmapLevel(std::uint32_t, std::uint32_t) override { }
    // Pitches beyond 32 bits are not passed on.
    void readTextureData(std::uint32_t level, std::uint32_t layer, std::uint64_t pitch, std::uint64_t slicePitch,
        void* destination) override;
    void readTextureSubData(std::uint32_t, std::uint32_t, std::uint64_t, std::uint64_t, const TextureRegion*,
        const TextureExtent*, void*) override
    {
    }
    void uploadTextureData(std::uint32_t level, std::uint32_t layer, std::uint64_t pitch, std::uint64_t slicePitch,
        const void* data) override;
    void uploadTextureSubData(std::uint32_t, std::uint32_t, std::uint64_t, std::uint64_t, const TextureExtent*,
        const TextureRegion*, const void*) override
    {
    }
    TextureViewDescription getFullViewDescription() const override;
    Core::SharedPointer<TextureView> createView(const TextureViewDescription& viewDescription) override;

private:
    TextureDescription description;
};

} // namespace Korvel::Graphics::Driver::Orix
