/*
 * Builds the fallback textures and materials in setup, then loads texture files by name on demand.
 * A load resolves the name against the extension list and the search folders, reads the file,
 * creates a device texture with or without sRGB and returns an image of it. A step that yields
 * nothing ends in the fallback chosen by the calling loader. setup must run before a load, because
 * loading uses the engine's device and the checker texture made there. Loaded images are not kept,
 * so asking twice reads the file twice.
 */
#include "Brevon.Runtime.Core/ResourceCache.hpp"

#include "Brevon.Runtime.Core/Engine.hpp"
#include "Brevon.Runtime.Core/MetallicRoughnessMaterial.hpp"

#include "Korvel.Graphics.Driver.Interface/Texture.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/TextureData.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include <array>
#include <cstring>
#include <vector>

namespace Brevon::Runtime {
namespace {

using Rgba8 = std::array<std::uint8_t, 4>;
using TextureImagePointer = Core::SharedPointer<Driver::TextureImage>;

constexpr std::uint32_t checkerSize = 64;
// Must be a power of two, since makeCheckerTexture tests it as a single bit; 64 / 16 gives four
// squares a side.
constexpr std::uint32_t checkerSquare = 16;
constexpr std::uint32_t cubeFaceCount = 6;

Driver::TextureDescription defaultTextureDescription(Driver::TextureType type, std::uint32_t size, std::uint32_t format)
{
    Driver::TextureDescription description;
    description.type = type;
    description.width = size;
    description.height = size;
    description.depth = 1;
    description.layers = 1;
    description.mipLevels = 1;
    description.format = format;
    description.usageModes = Driver::TextureUsage::Sampled | Driver::TextureUsage::CopyDestination;
    description.mainUsageMode = Driver::TextureUsage::Sampled;
    description.heapType = Driver::HeapType::DeviceLocal;
    description.sampleCount = 1;
    description.sampleQuality = 0;
    return description;
}

// A 2D texture (one layer) or a cube (six faces), every layer given the same pixels.
TextureImagePointer makeTexture(Driver::RenderingDevice& device, Driver::TextureType type, std::uint32_t size,
    std::uint32_t format, const std::uint8_t* pixels)
{
    Core::SharedPointer<Driver::Texture> texture = device.createTexture(defaultTextureDescription(type, size, format));
    if (!texture)
        return {};
    // Cube faces are addressed as layers 0 to 5 on upload, although the description states one
    // layer.
    const std::uint32_t layers = type == Driver::TextureType::Cube ? cubeFaceCount : 1;
    // Four bytes a pixel, so only formats of that size fit here; the 64-pixel checker has a pitch
    // of 256 and 16384 bytes in its layer.
    const std::uint64_t pitch = std::uint64_t(size) * 4;
    for (std::uint32_t layer = 0; layer < layers; ++layer)
        texture->uploadTextureData(0, layer, pitch, pitch * size, pixels);
    return texture->createTextureImage();
}

TextureImagePointer makeSolidTexture(Driver::RenderingDevice& device, Driver::TextureType type, Rgba8 color)
{
    return makeTexture(device, type, 1, Raster::PixelFormat::R8G8B8A8_UNORM, color.data());
}

TextureImagePointer makeCheckerTexture(Driver::RenderingDevice& device)
{
    std::vector<std::uint8_t> pixels(std::size_t(checkerSize) * checkerSize * 4);
    for (std::uint32_t y = 0; y < checkerSize; ++y) {
        for (std::uint32_t x = 0; x < checkerSize; ++x) {
            // Bit 4 of x and y decides the square: x = 20, y = 3 gives 23 & 16, so white, while x
            // = 20, y = 18 gives 6 & 16, so black.
            const std::uint8_t shade = ((x ^ y) & checkerSquare) != 0 ? 255 : 0;
            const Rgba8 pixel = {shade, shade, shade, 255};
            std::memcpy(&pixels[(std::size_t(y) * checkerSize + x) * 4], pixel.data(), 4);
        }
    }
    return makeTexture(device, Driver::TextureType::TwoDimensional, checkerSize,
        Raster::PixelFormat::R8G8B8A8_UNORM_SRGB, pixels.data());
}

Core::FileReference withTextureExtension(const Core::FileReference& name, const char* extension)
{
    return name.withExtension(extension, std::strlen(extension));
}

// The name as it is, then with each extension in order; false when none exists.
bool findWithExtensions(const Core::FileReference& name, Core::FileReference& found)
{
    if (name.exists()) {
        found = name;
        return true;
    }
    // The list order decides when several files differ only in their extension; found is written
    // only on a hit.
    for (const char* extension : ResourceCache::textureExtensions) {
        Core::FileReference candidate = withTextureExtension(name, extension);
        if (candidate.exists()) {
            found = std::move(candidate);
            return true;
        }
    }
    return false;
}

} // namespace

Core::SharedPointer<ResourceCache> ResourceCache::create()
{
    return Core::makeSharedObject<ResourceCache>();
}

void ResourceCache::setup(const Core::SharedPointer<Engine>& owner)
{
    // Stored first, as the device and both materials are obtained through it; owner must not be
    // empty and must already have its device.
    engine_ = owner;
    addSearchFolder(Core::resourcesDirectory().resolvePath(assetFolderName, std::strlen(assetFolderName)));

    Driver::RenderingDevice& device = *engine_->getDevice();
    const Driver::TextureType flat = Driver::TextureType::TwoDimensional;
    const Driver::TextureType cube = Driver::TextureType::Cube;
    whiteTexture_ = makeSolidTexture(device, flat, {255, 255, 255, 255});
    blackTexture_ = makeSolidTexture(device, flat, {0, 0, 0, 255});
    transparentTexture_ = makeSolidTexture(device, flat, {0, 0, 0, 0});
    // With the usual 2c - 1 decoding, 128 / 255 gives about 0.004 and 255 gives 1, which is nearly
    // the unbent normal (0, 0, 1).
    flatNormalTexture_ = makeSolidTexture(device, flat, {128, 128, 255, 0});
    whiteCubeTexture_ = makeSolidTexture(device, cube, {255, 255, 255, 255});
    blackCubeTexture_ = makeSolidTexture(device, cube, {0, 0, 0, 255});
    checkerTexture_ = makeCheckerTexture(device);

    defaultMaterial_ = MetallicRoughnessMaterial::createAndBind(engine_);
    checkerMaterial_ = MetallicRoughnessMaterial::createAndBind(engine_);
    checkerMaterial_->baseColorTexture = checkerTexture_;
}

Core::FileReference ResourceCache::resolveTextureFile(const Core::FileReference& name) const
{
    Core::FileReference found;
    if (findWithExtensions(name, found))
        return found;
    // Walks from the last folder to the first and tries every extension in one folder before
    // moving on. Stopping at i = 1 keeps the unsigned index from wrapping, and an empty list is
    // simply skipped.
    for (std::uint64_t i = searchFolders_.size(); i > 0; --i)
        if (findWithExtensions(searchFolders_[i - 1].resolveReference(name), found))
            return found;
    // Nothing was found: the name comes back unchanged, so a caller must test exists() itself, as
    // loadTexture does.
    return name;
}

TextureImagePointer ResourceCache::loadTexture(const Core::FileReference& name, bool srgb, Failure failure)
{
    const TextureImagePointer onFailure = failure == Failure::Checker ? checkerTexture_ : TextureImagePointer();
    const Core::FileReference file = resolveTextureFile(name);
    if (!file.exists())
        return onFailure;
    Core::SharedPointer<Raster::TextureData> data = Raster::TextureData::readFromFileReference(file);
    if (!data)
        return onFailure;
    Driver::RenderingDevice& device = *engine_->getDevice();
    Core::SharedPointer<Driver::Texture> texture =
        srgb ? device.createSrgbTextureFromData(*data) : device.createTextureFromData(*data);
    if (!texture)
        return onFailure;
    TextureImagePointer image = texture->createTextureImage();
    return image ? image : onFailure;
}

TextureImagePointer ResourceCache::loadColorTexture(const Core::FileReference& name)
{
    return loadTexture(name, true, Failure::Checker);
}

TextureImagePointer ResourceCache::loadCubeTexture(const Core::FileReference& name)
{
    // The checker is two-dimensional and cannot stand in for a cube, so a failure gives an empty
    // pointer.
    return loadTexture(name, true, Failure::Empty);
}

TextureImagePointer ResourceCache::loadNormalTexture(const Core::FileReference& name)
{
    // Normals are vectors, not colours, so no sRGB conversion is wanted; a material left with the
    // empty result reads the flat normal through getNormalTexture.
    return loadTexture(name, false, Failure::Empty);
}

} // namespace Brevon::Runtime
