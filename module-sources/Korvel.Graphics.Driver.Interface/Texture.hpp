// Texel storage on the device: levels and layers that are uploaded, read and viewed.
#pragma once

#include "Korvel.Graphics.Driver.Interface/DeviceObjectDeclarations.hpp"
#include "Korvel.Graphics.Driver.Interface/ResourceDescriptions.hpp"
#include "Korvel.Graphics.Driver.Interface/TextureRegion.hpp"

#include "Korvel.Core/OnceFlag.hpp"
#include "Korvel.Core/Shareable.hpp"

#include <cstdint>

namespace Korvel::Graphics::Raster {
struct TextureData;
}

namespace Korvel::Graphics::Driver {

class Texture : public Core::Shareable {
    KORVEL_CLASS(Texture, Core::Shareable)

public:
    virtual TextureDescription getDescription() const = 0;
    // Null when the level cannot be mapped; a null region maps the whole level.
    virtual void* mapLevel(
        std::uint32_t level, std::uint32_t layer, std::uint32_t flags, const TextureRegion* region) = 0;
    virtual void unmapLevel(std::uint32_t level, std::uint32_t layer) = 0;
    // The whole level: readTextureSubData without regions.
    virtual void readTextureData(
        std::uint32_t level, std::uint32_t layer, std::uint64_t pitch, std::uint64_t slicePitch, void* destination);
    virtual void readTextureSubData(std::uint32_t level, std::uint32_t layer, std::uint64_t pitch,
        std::uint64_t slicePitch, const TextureRegion* sourceRegion, const TextureExtent* destinationSize,
        void* destination) = 0;
    // The whole level: uploadTextureSubData without regions.
    virtual void uploadTextureData(
        std::uint32_t level, std::uint32_t layer, std::uint64_t pitch, std::uint64_t slicePitch, const void* data);
    virtual void uploadTextureSubData(std::uint32_t level, std::uint32_t layer, std::uint64_t pitch,
        std::uint64_t slicePitch, const TextureExtent* sourceSize, const TextureRegion* destinationRegion,
        const void* data) = 0;
    virtual TextureViewDescription getFullViewDescription() const = 0;
    virtual Core::SharedPointer<TextureView> createView(const TextureViewDescription& description) = 0;
    // Made on first use and kept, also when it comes out empty.
    virtual const Core::SharedPointer<TextureView>& getOrCreateFullView();
    // Every level of every layer, layer by layer.
    virtual void uploadFromData(const Raster::TextureData& data);
    // Empty when the texture has no full view.
    virtual Core::SharedPointer<TextureImage> createTextureImage();

private:
    Core::OnceFlag fullViewOnce;
    Core::SharedPointer<TextureView> fullView;
};

// The view of every level and layer of a texture of this description, in its format, with its
// swizzle and main usage.
TextureViewDescription fullViewDescription(const TextureDescription& description);

} // namespace Korvel::Graphics::Driver
