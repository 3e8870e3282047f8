/*
 * Stores a texture as one memory block and copies rows in and out of it. create lays out the
 * levels of one layer, then multiplies that size by the stored layers. mapLevel turns a level and
 * layer into an address, and both the row copies and createView rely on its null result to reject
 * indices outside the texture. Views describe one level in place, so writes through a view's
 * surface change the texture itself.
 */
#include "Korvel.Graphics.Driver.SoftRenderer/SoftTexture.hpp"

#include "Korvel.Graphics.Driver.SoftRenderer/SoftTextureImage.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftTextureView.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"

#include "Korvel.Core/Allocation.hpp"
#include "Korvel.Core/ObjectFactory.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Korvel::Graphics::Driver::SoftRenderer {
namespace {

constexpr std::uint64_t cubeFaceCount = 6;

// Halves the size once per level and never goes below 1: a size of 5 gives 5, 2, 1. Shifting a
// 32-bit value by 32 or more is undefined, hence the test on the level.
std::uint32_t levelDimension(std::uint32_t size, std::uint32_t level)
{
    return std::max<std::uint32_t>(1, level < 32 ? size >> level : 0);
}

// The longest mip chain of the extent: each level halves it, down to 1 x 1 x 1.
std::uint32_t mipLevelsAllowed(const TextureDescription& description)
{
    // The bit width of the largest dimension is the level count: 1920 x 1080 gives 11, as 1920
    // shifted right by 10 is 1. The 1u keeps the result at 1 when the dimensions are all zero.
    return std::uint32_t(std::bit_width(std::max({description.width, description.height, description.depth, 1u})));
}

// Returns true when the product fits in 64 bits; only then may the caller use it.
bool multiplyChecked(std::uint64_t a, std::uint64_t b, std::uint64_t& product)
{
    return !__builtin_mul_overflow(a, b, &product);
}

} // namespace

Core::SharedPointer<SoftTexture> SoftTexture::create(const TextureDescription& description)
{
    if (description.mipLevels > mipLevelsAllowed(description))
        return {};
    Core::SharedPointer<SoftTexture> texture = Core::makeSharedObject<SoftTexture>();
    texture->description = description;
    const std::uint64_t bytesPerPixel = Raster::PixelFormat(description.format).bytesPerPixel();
    std::uint64_t layerSize = 0;
    texture->levels_.reserve(description.mipLevels);
    for (std::uint32_t i = 0; i < description.mipLevels; ++i) {
        SoftTextureLevel level;
        level.width = levelDimension(description.width, i);
        level.height = levelDimension(description.height, i);
        level.depth = levelDimension(description.depth, i);
        // Rounds the row up to a multiple of 4 bytes: 5 pixels of 3 bytes take 15 bytes and get a
        // pitch of 16.
        level.rowPitch = (bytesPerPixel * level.width + 3) / 4 * 4;
        std::uint64_t rows;
        if (!multiplyChecked(level.height, level.depth, rows) || !multiplyChecked(rows, level.rowPitch, level.size))
            return {};
        // The running sum is the level's offset before its own size is added, so level 0 starts at
        // 0 and each later level starts where the previous one ends.
        level.offset = layerSize;
        if (__builtin_add_overflow(layerSize, level.size, &layerSize))
            return {};
        texture->levels_.add(level);
    }
    const std::uint64_t facesPerLayer = description.type == TextureType::Cube ? cubeFaceCount : 1;
    std::uint64_t storageSize;
    // A cube with 2 layers stores 12. Both products are checked because a wrapped size would
    // allocate a block smaller than the offsets computed from it.
    if (!multiplyChecked(description.layers, facesPerLayer, texture->storedLayers_) ||
        !multiplyChecked(texture->storedLayers_, layerSize, storageSize))
        return {};
    texture->layerSize_ = layerSize;
    texture->storage_ = static_cast<std::uint8_t*>(Core::allocateZeroed(storageSize));
    if (texture->storage_ == nullptr)
        return {};
    return texture;
}

SoftTexture::~SoftTexture()
{
    Core::freeAllocation(storage_);
}

// The layer counts stored layers, so a cube with 2 layers accepts 0 to 11. Both indices are
// checked before the address is formed.
void* SoftTexture::mapLevel(std::uint32_t level, std::uint32_t layer, std::uint32_t, const TextureRegion*)
{
    if (level >= levels_.size() || layer >= storedLayers_)
        return nullptr;
    return storage_ + layer * layerSize_ + levels_.at(level).offset;
}

// Walks the rows of a clipped region for both directions of transfer. The copy callback receives
// the texel address, the byte offset in the caller's memory and the length, and it alone decides
// which side is written.
template <class Copy>
void SoftTexture::copyRows(std::uint32_t levelIndex, std::uint32_t layer, std::uint64_t pitch, std::uint64_t slicePitch,
    const TextureRegion* region, Copy copy)
{
    auto* levelStart = static_cast<std::uint8_t*>(mapLevel(levelIndex, layer, 0, nullptr));
    if (levelStart == nullptr)
        return;
    const SoftTextureLevel& level = levels_.at(levelIndex);
    const std::uint64_t bytesPerPixel = Raster::PixelFormat(description.format).bytesPerPixel();
    TextureRegion area{0, 0, 0, {level.width, level.height, level.depth}};
    if (region != nullptr)
        area = *region;
    // This must precede the subtractions below, which are unsigned and would wrap for a start
    // beyond the level.
    if (area.x >= level.width || area.y >= level.height || area.z >= level.depth)
        return;
    const std::uint64_t width = std::min<std::uint64_t>(area.extent.width, level.width - area.x);
    const std::uint64_t height = std::min<std::uint64_t>(area.extent.height, level.height - area.y);
    const std::uint64_t depth = std::min<std::uint64_t>(area.extent.depth, level.depth - area.z);
    const std::uint64_t rowBytes = width * bytesPerPixel;
    // A tight pitch follows the clipped width, not the requested one: 20 pixels asked for at x 90
    // of a level 100 wide become 10, and the caller's rows are then taken as 10 pixels apart. The
    // slice pitch uses the clipped height in the same way.
    const std::uint64_t callerPitch = pitch != 0 ? pitch : rowBytes;
    const std::uint64_t callerSlicePitch = slicePitch != 0 ? slicePitch : callerPitch * height;
    // A caller pitch shorter than the row limits the copy to that pitch, so neighbouring rows in
    // the caller's memory do not overlap.
    const std::uint64_t copied = std::min(rowBytes, callerPitch);
    if (copied == 0)
        return;
    for (std::uint64_t z = 0; z < depth; ++z) {
        for (std::uint64_t y = 0; y < height; ++y) {
            // Depth slices lie level.height rows apart whatever the region's height: in a level 4
            // rows high, z 1 and y 2 is row 6.
            std::uint8_t* texels =
                levelStart + ((area.z + z) * level.height + area.y + y) * level.rowPitch + area.x * bytesPerPixel;
            copy(texels, z * callerSlicePitch + y * callerPitch, copied);
        }
    }
}

void SoftTexture::readTextureSubData(std::uint32_t level, std::uint32_t layer, std::uint64_t pitch,
    std::uint64_t slicePitch, const TextureRegion* sourceRegion, const TextureExtent*, void* destination)
{
    auto* bytes = static_cast<std::uint8_t*>(destination);
    copyRows(level, layer, pitch, slicePitch, sourceRegion,
        [bytes](std::uint8_t* texels, std::uint64_t offset, std::uint64_t length) {
            std::memcpy(bytes + offset, texels, length);
        });
}

void SoftTexture::uploadTextureSubData(std::uint32_t level, std::uint32_t layer, std::uint64_t pitch,
    std::uint64_t slicePitch, const TextureExtent*, const TextureRegion* destinationRegion, const void* data)
{
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    copyRows(level, layer, pitch, slicePitch, destinationRegion,
        [bytes](std::uint8_t* texels, std::uint64_t offset, std::uint64_t length) {
            std::memcpy(texels, bytes + offset, length);
        });
}

TextureViewDescription SoftTexture::getFullViewDescription() const
{
    return fullViewDescription(description);
}

Core::SharedPointer<TextureView> SoftTexture::createView(const TextureViewDescription& viewDescription)
{
    if (viewDescription.baseArrayLayer >= description.layers)
        return {};
    auto* pixels =
        static_cast<std::uint8_t*>(mapLevel(viewDescription.baseMipLevel, viewDescription.baseArrayLayer, 0, nullptr));
    if (pixels == nullptr)
        return {};
    const SoftTextureLevel& level = levels_.at(viewDescription.baseMipLevel);
    Core::SharedPointer<SoftTextureView> view = Core::makeSharedObject<SoftTextureView>();
    // The pointer is weak so that a texture keeping its own full view does not keep itself alive
    // through it.
    view->texture = Core::WeakPointer<Texture>(Core::strongFromSelf<Texture>(this));
    Raster::PixelSurface& surface = view->surface;
    surface.extent = {std::int32_t(level.width), std::int32_t(level.height)};
    surface.pitch = std::int32_t(level.rowPitch);
    // The format comes from the view description, while the pitch and extent come from the stored
    // level.
    surface.pixelFormat = viewDescription.format;
    surface.pixels = pixels;
    // These two calls take no arguments and work from the surface's fields, so those have to be
    // filled in first.
    surface.computeBounds();
    surface.computeBytesPerPixel();
    return view;
}

Core::SharedPointer<TextureImage> SoftTexture::createTextureImage()
{
    const Core::SharedPointer<TextureView>& view = getOrCreateFullView();
    if (!view)
        return {};
    // The image is handed a strong pointer to the texture because the view holds only a weak one.
    return Core::makeSharedObject<SoftTextureImage>(Core::strongFromSelf<Texture>(this), view);
}

} // namespace Korvel::Graphics::Driver::SoftRenderer
