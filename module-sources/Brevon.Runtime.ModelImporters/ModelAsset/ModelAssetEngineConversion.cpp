// Conversion of a model asset's images, textures and materials into the engine's textures and
// materials. Meshes, nodes, scenes, skins and animations have no engine counterpart.
#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAsset.hpp"

#include "Brevon.Runtime.Core/Engine.hpp"
#include "Brevon.Runtime.Core/MetallicRoughnessMaterial.hpp"
#include "Brevon.Runtime.Core/ResourceCache.hpp"

#include "Korvel.Core/NativeFileSystem.hpp"
#include "Korvel.Core/Raise.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/TextureData.hpp"
#include "Korvel.Graphics.Driver.Interface/Texture.hpp"

namespace Brevon::Runtime {

using Korvel::Core::SharedPointer;
using Korvel::Graphics::Raster::TextureData;

// Needs the asset alive, because the URI only has meaning relative to the asset's folder:
// "textures/wood.png" is looked up below that folder. An element whose asset is gone gives an
// empty result, like an empty URI.
SharedPointer<TextureData> ModelAssetImage::readTextureDataFromUri(const SharedPointer<Engine>& engine) const
{
    const SharedPointer<ModelAsset> asset = getModelAsset();
    if (uri.isEmpty() || !asset)
        return {};
    const Korvel::Core::FileReference named = asset->folder.resolveReference(
        Korvel::Core::FileReference::make(*Korvel::Core::nativeFileSystem(), uri.data(), uri.size()));
    // The cache may substitute another file for the named one; an engine without a cache reads the
    // named file directly.
    const SharedPointer<ResourceCache>& cache = engine->getResourceCache();
    return TextureData::readFromFileReference(cache ? cache->resolveTextureFile(named) : named);
}

SharedPointer<TextureData> ModelAssetImage::readTextureDataFromBufferView() const
{
    if (mimeType.isEmpty() || !bufferView)
        return {};
    Korvel::Core::MemoryStream stream = bufferView->makeReadStream();
    return TextureData::readFromStreamWithMimeType(stream, mimeType.data(), mimeType.size());
}

SharedPointer<TextureData> ModelAssetImage::getTextureData(const SharedPointer<Engine>& engine) const
{
    // The view decides alone: when its bytes do not decode, the URI is not tried as a fallback.
    const SharedPointer<TextureData> data =
        bufferView ? readTextureDataFromBufferView() : readTextureDataFromUri(engine);
    if (!data)
        return {};
    SharedPointer<TextureData> withMips;
    // The filter must follow the encoding. sRGB values are not proportional to light: black and
    // white texels, 0 and 255, average to about 188 in linear light, while plain averaging gives
    // 128. Averaged normals lose their unit length, hence a filter of their own.
    switch (usage) {
    case ModelAssetImageUsage::Color: withMips = data->generateMipmapsSrgb(); break;
    case ModelAssetImageUsage::Linear: withMips = data->generateMipmapsLinear(); break;
    case ModelAssetImageUsage::NormalMap: withMips = data->generateNormalMapMipmaps(); break;
    default: Korvel::Core::raiseUnreachableCase();
    }
    return withMips ? withMips : data;
}

SharedPointer<Korvel::Graphics::Driver::TextureImage> ModelAssetImage::getEngineTexture(
    const SharedPointer<Engine>& engine)
{
    const SharedPointer<Korvel::Graphics::Driver::RenderingDevice>& device = engine->getDevice();
    // Every material of a model may show one image: decoding it for each of them would hold as
    // many copies of its pixels and mips on the device.
    if (SharedPointer<Korvel::Graphics::Driver::TextureImage> made = engineTexture_.lock()) {
        // Usage and device are compared because both shape the result: an image first shown as
        // Color and later set to Linear needs other mips and another format, and a texture belongs
        // to the device that made it.
        if (engineTextureUsage_ == usage && engineTextureDevice_.lock().get() == device.get())
            return made;
    }
    const SharedPointer<TextureData> data = getTextureData(engine);
    if (!data)
        return {};
    // An sRGB texture is decoded to linear when sampled. Data that is not colour must avoid this:
    // a stored 128 would read as about 0.22 instead of 0.50.
    const SharedPointer<Korvel::Graphics::Driver::Texture> texture = usage == ModelAssetImageUsage::Color
                                                                         ? device->createSrgbTextureFromData(*data)
                                                                         : device->createTextureFromData(*data);
    if (!texture)
        return {};
    SharedPointer<Korvel::Graphics::Driver::TextureImage> made = texture->createTextureImage();
    // The three fields describe one texture and change together, only after it was made. A failed
    // attempt returns earlier and leaves them as they were, so the next call tries again.
    engineTexture_ = made;
    engineTextureDevice_ = device;
    engineTextureUsage_ = usage;
    return made;
}

SharedPointer<Korvel::Graphics::Driver::TextureImage> ModelAssetTexture::toEngine(
    const SharedPointer<Engine>& engine) const
{
    return image ? image->getEngineTexture(engine) : SharedPointer<Korvel::Graphics::Driver::TextureImage>();
}

SharedPointer<MetallicRoughnessMaterial> ModelAssetMetallicRoughnessMaterial::toEngine(
    const SharedPointer<Engine>& engine)
{
    if (engineMaterial)
        return engineMaterial;
    SharedPointer<MetallicRoughnessMaterial> material = MetallicRoughnessMaterial::createAndBind(engine);
    material->doubleSided = doubleSided;
    material->hasAlphaBlending = alphaMode == ModelAssetAlphaMode::Blend;
    material->stateData.emission = {emissiveFactor.x, emissiveFactor.y, emissiveFactor.z, 1.0f};
    material->stateData.albedo = baseColorFactor;
    // Outside Mask mode the cutoff is forced to 0, so that the 0.5 a reader leaves on an opaque or
    // blended material does not reach the state data.
    material->stateData.alphaCutoff = alphaMode == ModelAssetAlphaMode::Mask ? alphaCutoff : 0.0f;
    material->stateData.metallicFactor = metallicFactor;
    material->stateData.roughnessFactor = roughnessFactor;
    // Absent textures leave their slot empty: the engine draws with its defaults there.
    const auto convert = [&](const SharedPointer<ModelAssetTexture>& texture) {
        return texture ? texture->toEngine(engine) : SharedPointer<Korvel::Graphics::Driver::TextureImage>();
    };
    // The material holds each texture as soon as it is assigned, which keeps the image's weak
    // reference alive. When metallic-roughness and occlusion show one image, the second conversion
    // finds the first one's texture instead of decoding again.
    material->baseColorTexture = convert(baseColorTexture);
    material->emissiveTexture = convert(emissiveTexture);
    material->normalTexture = convert(normalTexture);
    material->metallicRoughnessTexture = convert(metallicRoughnessTexture);
    material->occlusionTexture = convert(occlusionTexture);
    // Stored last, so a conversion that raises midway leaves no half-filled material for later
    // calls to return.
    engineMaterial = material;
    return material;
}

} // namespace Brevon::Runtime
