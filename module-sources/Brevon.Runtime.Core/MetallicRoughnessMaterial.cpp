/*
 * Answers the textures of a material, putting a default from the engine's resource cache in place
 * of one that is not set. The getters share one helper and differ only in the member they read and
 * the fallback they name. The members themselves are never filled in, so a texture set later is
 * picked up by the next call.
 */
#include "Brevon.Runtime.Core/MetallicRoughnessMaterial.hpp"

#include "Brevon.Runtime.Core/ResourceCache.hpp"

namespace Brevon::Runtime {
namespace {

using TextureImagePointer = Core::SharedPointer<Driver::TextureImage>;

// The fallback is passed as a member function pointer, so it is called only when needed. With
// neither a texture nor a cache, the result is empty.
TextureImagePointer ownOrDefault(const TextureImagePointer& own, const ResourceCache* cache,
    const TextureImagePointer& (ResourceCache::*fallback)() const)
{
    if (own || cache == nullptr)
        return own;
    return (cache->*fallback)();
}

} // namespace

Core::SharedPointer<MetallicRoughnessMaterial> MetallicRoughnessMaterial::createAndBind(
    const Core::SharedPointer<Engine>& engine)
{
    return createBoundMaterial<MetallicRoughnessMaterial>(engine);
}

TextureImagePointer MetallicRoughnessMaterial::getBaseColorTexture() const
{
    return ownOrDefault(baseColorTexture, resourceCache(), &ResourceCache::whiteTexture);
}

TextureImagePointer MetallicRoughnessMaterial::getNormalTexture() const
{
    // White would not do here: in the usual encoding it stands for the slanted normal (1, 1, 1).
    return ownOrDefault(normalTexture, resourceCache(), &ResourceCache::flatNormalTexture);
}

TextureImagePointer MetallicRoughnessMaterial::getEmissiveTexture() const
{
    return ownOrDefault(emissiveTexture, resourceCache(), &ResourceCache::whiteTexture);
}

TextureImagePointer MetallicRoughnessMaterial::getOcclusionTexture() const
{
    return ownOrDefault(occlusionTexture, resourceCache(), &ResourceCache::whiteTexture);
}

TextureImagePointer MetallicRoughnessMaterial::getMetallicRoughnessTexture() const
{
    return ownOrDefault(metallicRoughnessTexture, resourceCache(), &ResourceCache::whiteTexture);
}

} // namespace Brevon::Runtime
