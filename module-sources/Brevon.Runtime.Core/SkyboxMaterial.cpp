/*
 * Creates sky-box materials bound to an engine and picks the cube map they show.
 */
#include "Brevon.Runtime.Core/SkyboxMaterial.hpp"

#include "Brevon.Runtime.Core/ResourceCache.hpp"

namespace Brevon::Runtime {

Core::SharedPointer<SkyboxMaterial> SkyboxMaterial::createAndBind(const Core::SharedPointer<Engine>& engine)
{
    return createBoundMaterial<SkyboxMaterial>(engine);
}

Core::SharedPointer<Driver::TextureImage> SkyboxMaterial::getTexture() const
{
    const ResourceCache* cache = resourceCache();
    // One return serves two cases: a set skyTexture wins, and without a cache the pointer goes
    // back empty.
    if (skyTexture || cache == nullptr)
        return skyTexture;
    return cache->whiteCubeTexture();
}

} // namespace Brevon::Runtime
