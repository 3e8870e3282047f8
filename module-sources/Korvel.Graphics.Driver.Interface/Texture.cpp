/*
 * Supplies the parts of a texture that are the same for every device, built on the virtual calls a
 * device implements. Whole-level transfers go through the sub-data calls, and uploadFromData goes
 * through uploadTextureData level by level. The full view is made once and shared by
 * getOrCreateFullView and the images from createTextureImage.
 */
#include "Korvel.Graphics.Driver.Interface/Texture.hpp"

#include "Korvel.Graphics.Driver.Interface/TextureImage.hpp"
#include "Korvel.Graphics.Driver.Interface/TextureView.hpp"

#include "Korvel.Graphics.Core.Raster/Raster/TextureData.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Korvel::Graphics::Driver {

void Texture::readTextureData(
    std::uint32_t level, std::uint32_t layer, std::uint64_t pitch, std::uint64_t slicePitch, void* destination)
{
    // The two null pointers stand for the source region and destination size, which selects the
    // whole level.
    readTextureSubData(level, layer, pitch, slicePitch, nullptr, nullptr, destination);
}

void Texture::uploadTextureData(
    std::uint32_t level, std::uint32_t layer, std::uint64_t pitch, std::uint64_t slicePitch, const void* data)
{
    uploadTextureSubData(level, layer, pitch, slicePitch, nullptr, nullptr, data);
}

TextureViewDescription fullViewDescription(const TextureDescription& description)
{
    TextureViewDescription view;
    view.type = description.type;
    view.format = description.format;
    view.sampleCount = description.sampleCount;
    view.swizzle = description.swizzle;
    // A view has one usage, so it takes the main one rather than the whole usageModes mask.
    view.usageMode = description.mainUsageMode;
    view.baseMipLevel = 0;
    view.levelCount = description.mipLevels;
    view.baseArrayLayer = 0;
    view.layerCount = description.layers;
    return view;
}

const Core::SharedPointer<TextureView>& Texture::getOrCreateFullView()
{
    // The once flag also covers a failed createView: later calls return the same empty pointer and
    // do not try again.
    Core::onceInitialize(fullViewOnce, [this] { fullView = createView(getFullViewDescription()); });
    return fullView;
}

void Texture::uploadFromData(const Raster::TextureData& data)
{
    const std::uint64_t available = data.data.size();
    for (std::uint32_t layer = 0; layer < data.layerCount; ++layer) {
        for (std::uint32_t level = 0; level < data.mipLevelCount; ++level) {
            // Records lie layer by layer: with 5 levels per layer, layer 2 level 3 is record 2 * 5
            // + 3 = 13.
            const std::uint64_t index = std::uint64_t(layer) * data.mipLevelCount + level;
            const Raster::TextureDataLevel& record = data.levelsData.at(index);
            // A level record that reaches past the bytes would make the device read beyond them.
            if (std::uint64_t(record.offset) + record.dataSize > available)
                continue;
            uploadTextureData(level, layer, record.pitch, record.sliceSize, data.data.data() + record.offset);
        }
    }
}

Core::SharedPointer<TextureImage> Texture::createTextureImage()
{
    const Core::SharedPointer<TextureView>& view = getOrCreateFullView();
    if (!view)
        return {};
    // Each call makes a new image, which holds a strong reference and so keeps this texture alive.
    return Core::makeSharedObject<TextureImage>(Core::strongFromSelf(this), view);
}

} // namespace Korvel::Graphics::Driver
