/*
 * Builds texture images in memory and converts them between pixel formats. Each builder fills in
 * the format, extent and counts first, then calls computeLayout, and only then allocates data,
 * because the layout yields the size to allocate. An empty pointer reports a layout that does not
 * fit or memory that could not be had. Images made from a Form have a single level, while
 * convertFormat walks every level record of the source and the result side by side.
 */
#include "Korvel.Graphics.Core.Raster/Raster/TextureData.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/Form.hpp"

#include "Korvel.Core/ObjectFactory.hpp"
#include "Korvel.Core/Raise.hpp"

#include <algorithm>
#include <cstring>

namespace Korvel::Graphics::Raster {
namespace {

constexpr std::uint32_t rgb8 = 0xff000001, rgb8Srgb = 0xff000002, rgb8Snorm = 0xff000003, bgr8 = 0xff000004,
                        bgr8Srgb = 0xff000005;

} // namespace

Core::SharedPointer<TextureData> TextureData::create()
{
    return Core::makeSharedObject<TextureData>();
}

const TextureDataLevel& TextureData::level(std::uint32_t layer, std::uint32_t mipLevel) const
{
    // Must match the order in which computeLayout adds records: all levels of layer 0, then layer
    // 1. With 5 mip levels, layer 2 level 1 is record 2 * 5 + 1 = 11.
    return levelsData.at(std::size_t(layer) * mipLevelCount + mipLevel);
}

Core::SharedPointer<TextureData> TextureData::createUnfilledImage(
    std::uint32_t pixelFormat, std::uint32_t width, std::uint32_t height)
{
    auto result = create();
    TextureData& texture = *result;
    texture.type = TextureType::TwoDimensional;
    // The layout is computed from the linear format; the sRGB twin is only kept beside it.
    texture.pixelFormat = PixelFormat(pixelFormat).asLinear().value;
    texture.srgbPixelFormat = PixelFormat(pixelFormat).asSrgb().value;
    texture.width = width;
    texture.height = height;
    texture.depth = texture.mipLevelCount = texture.layerCount = 1;
    if (!texture.computeLayout())
        return {};
    texture.data = ByteBlock::uninitialized(texture.totalDataSize);
    if (!texture.data.holds(texture.totalDataSize))
        return {};
    return result;
}

Core::SharedPointer<TextureData> TextureData::fromForm(const Form& form)
{
    // Negative extents count as 0; cast directly to unsigned they would become huge sizes.
    auto result = createUnfilledImage(
        form.pixelFormat, std::uint32_t(std::max(form.extent.x, 0)), std::uint32_t(std::max(form.extent.y, 0)));
    if (!result)
        return {};
    TextureData& texture = *result;
    const TextureDataLevel& first = texture.level(0, 0);
    const std::uint64_t formSize = std::uint64_t(form.pitch) * texture.height;
    // With equal pitches the level can be smaller only for block formats, whose rows count blocks:
    // a height of 8 gives 2 rows, so the form's 8 rows would not fit.
    if (first.pitch == form.pitch && first.dataSize < formSize)
        Core::raiseAssertionFailure("Assertion firstLevel dataSize >= levelDataSize FAILED in "
                                    "Korvel.Graphics.Core.Raster\\Raster\\Form:68:26");
    // Same pitch and same size mean that the rows lie identically in both, padding included, so
    // one copy does for all of them.
    if (first.pitch == form.pitch && first.dataSize == texture.totalDataSize && first.dataSize == formSize) {
        std::memcpy(texture.data.data(), form.pixels.data(), formSize);
        return result;
    }
    // Some bytes are reached by no copy below: they stay zero.
    std::memset(texture.data.data(), 0, texture.totalDataSize);
    // The layout rounds a pitch up to a multiple of 4, and the form may use another. For 15 bytes
    // in the form and 16 here, 15 are copied and the last stays zero; the smaller pitch keeps each
    // copy inside both rows.
    const std::size_t rowBytes = std::min(first.pitch, form.pitch);
    for (std::uint32_t y = 0; y < texture.height; ++y)
        std::memcpy(texture.data.data() + std::size_t(y) * first.pitch, form.row(std::int32_t(y)), rowBytes);
    return result;
}

Core::SharedPointer<TextureData> TextureData::convertFormat(
    std::uint32_t newPixelFormat, std::uint32_t newSrgbPixelFormat, PixelConversion conversion) const
{
    // The loops below trust the level offsets, so data shorter than the layout would be read past
    // its end.
    if (data.size() < totalDataSize)
        return {};
    auto result = create();
    TextureData& converted = *result;
    converted.type = type;
    converted.pixelFormat = newPixelFormat;
    converted.srgbPixelFormat = newSrgbPixelFormat;
    converted.width = width;
    converted.height = height;
    converted.depth = depth;
    converted.mipLevelCount = mipLevelCount;
    converted.layerCount = layerCount;
    converted.reserved = reserved;
    converted.swizzle = swizzle;
    if (!converted.computeLayout())
        return {};
    // The loop pairs records by index, so both lists must have the same length. They differ if the
    // counts were changed without a new computeLayout.
    if (levelsData.size() != converted.levelsData.size())
        Core::raiseAssertionFailure("Assertion levelsData size = result _ levelsData size FAILED in "
                                    "Korvel.Graphics.Core.Raster\\Raster\\TextureData:96:22");
    // Only pixels are written below, so row padding in the new layout keeps these zeros.
    converted.data = ByteBlock::zeroed(converted.totalDataSize);
    if (!converted.data.holds(converted.totalDataSize))
        return {};

    const std::uint32_t sourcePixelBytes = PixelFormat(pixelFormat).bytesPerPixel();
    const std::uint32_t targetPixelBytes = PixelFormat(newPixelFormat).bytesPerPixel();
    for (std::size_t index = 0; index < levelsData.size(); ++index) {
        const TextureDataLevel& from = levelsData.at(index);
        const TextureDataLevel& to = converted.levelsData.at(index);
        for (std::uint32_t slice = 0; slice < from.depth; ++slice)
            for (std::uint32_t y = 0; y < from.height; ++y) {
                // Source and target addresses are worked out separately for each row, since pitch,
                // slice size and offset all depend on the pixel size.
                const std::uint8_t* in =
                    data.data() + from.offset + std::size_t(slice) * from.sliceSize + std::size_t(y) * from.pitch;
                std::uint8_t* out =
                    converted.data.data() + to.offset + std::size_t(slice) * to.sliceSize + std::size_t(y) * to.pitch;
                for (std::uint32_t x = 0; x < from.width; ++x, in += sourcePixelBytes, out += targetPixelBytes)
                    conversion(out, in);
            }
    }
    return result;
}

Core::SharedPointer<TextureData> TextureData::expandedToFourBytes(
    std::uint32_t newPixelFormat, std::uint32_t newSrgbPixelFormat) const
{
    // PixelConversion is a plain function pointer, so this lambda must not capture anything.
    return convertFormat(newPixelFormat, newSrgbPixelFormat, [](std::uint8_t* destination, const std::uint8_t* source) {
        destination[0] = source[0];
        destination[1] = source[1];
        destination[2] = source[2];
        destination[3] = 255;
    });
}

Core::SharedPointer<TextureData> TextureData::convertedForUpload() const
{
    // The first three bytes keep their order, so red-first and blue-first sources need different
    // target formats.
    switch (pixelFormat) {
    case rgb8:
    case rgb8Srgb: return expandedToFourBytes(28, 29);
    case rgb8Snorm: return expandedToFourBytes(31, 31);
    case bgr8:
    case bgr8Srgb: return expandedToFourBytes(87, 91);
    default: return {};
    }
}

} // namespace Korvel::Graphics::Raster
