// A texture in process memory: one zeroed block holding every level of every stored layer
// (six faces per layer for a cube), level after level inside a layer, rows 4-byte aligned.
#pragma once

#include "Korvel.Graphics.Driver.Interface/Texture.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"

namespace Korvel::Graphics::Driver::SoftRenderer {

struct SoftTextureLevel {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t depth = 0;
    std::uint64_t rowPitch = 0;
    std::uint64_t offset = 0; // from the start of the layer
    std::uint64_t size = 0;
};

class SoftTexture final : public Texture {
    KORVEL_CLASS(SoftTexture, Texture)

public:
    // Empty when the storage cannot be allocated or its size does not fit in 64 bits.
    static Core::SharedPointer<SoftTexture> create(const TextureDescription& description);

    ~SoftTexture() override;

    TextureDescription getDescription() const override { return description; }
    // The start of the level in the layer; null outside the texture. The region is not used.
    void* mapLevel(std::uint32_t level, std::uint32_t layer, std::uint32_t flags, const TextureRegion* region) override;
    void unmapLevel(std::uint32_t, std::uint32_t) override { }
    // Rows move between the caller's memory (its pitch and slice pitch; 0 means tightly packed)
    // and the level, clipped to the level; a level or layer outside the texture moves nothing.
    void readTextureSubData(std::uint32_t level, std::uint32_t layer, std::uint64_t pitch, std::uint64_t slicePitch,
        const TextureRegion* sourceRegion, const TextureExtent* destinationSize, void* destination) override;
    void uploadTextureSubData(std::uint32_t level, std::uint32_t layer, std::uint64_t pitch, std::uint64_t slicePitch,
        const TextureExtent* sourceSize, const TextureRegion* destinationRegion, const void* data) override;
    TextureViewDescription getFullViewDescription() const override;
    // Empty when the base level or array layer lies outside the texture (a cube's faces are not layers).
    Core::SharedPointer<TextureView> createView(const TextureViewDescription& viewDescription) override;

    // A software image over the full view, which answers the view's pixel surface.
    Core::SharedPointer<TextureImage> createTextureImage() override;

    std::uint64_t layerSize() const { return layerSize_; }
    std::uint64_t storedLayerCount() const { return storedLayers_; }
    const SoftTextureLevel& level(std::uint32_t index) const { return levels_.at(index); }
    std::uint8_t* storage() const { return storage_; }

private:
    template <class Copy>
    void copyRows(std::uint32_t level, std::uint32_t layer, std::uint64_t pitch, std::uint64_t slicePitch,
        const TextureRegion* region, Copy copy);

    TextureDescription description;
    Basl::Vector<SoftTextureLevel> levels_;
    std::uint64_t layerSize_ = 0;
    std::uint64_t storedLayers_ = 0;
    std::uint8_t* storage_ = nullptr;
};

} // namespace Korvel::Graphics::Driver::SoftRenderer
