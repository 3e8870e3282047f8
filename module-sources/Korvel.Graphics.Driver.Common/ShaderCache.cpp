/*
 * Makes shaders and stages on demand. A stage request that misses first gets the shader of the
 * entry point's module, so one call can fill both dictionaries.
 */
#include "Korvel.Graphics.Driver.Common/ShaderCache.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Korvel::Graphics::Driver {

Core::SharedPointer<ShaderCache> ShaderCache::create()
{
    return Core::makeSharedObject<ShaderCache>();
}

Core::SharedPointer<Shader> ShaderCache::getOrCreateShaderForModule(const ShaderModule* module)
{
    if (module == nullptr)
        return {};
    return getOrCreate(shaders, module,
        [](RenderingDevice& device, const ShaderModule* key) { return device.createShaderForModule(*key); });
}

Core::SharedPointer<ShaderStageHandle> ShaderCache::getOrCreateStageForEntryPoint(const ShaderEntryPoint* entryPoint)
{
    if (entryPoint == nullptr)
        return {};
    // The steps of getOrCreate are written out here because it would store an empty stage when the
    // shader is missing.
    if (std::optional<Core::SharedPointer<ShaderStageHandle>> found = lookUp(stages, entryPoint))
        return std::move(*found);
    // The lock is free again at this point, as it must be: this call takes it too.
    Core::SharedPointer<Shader> shader = getOrCreateShaderForModule(entryPoint->module);
    if (!shader)
        return {};
    Core::SharedPointer<ShaderStageHandle> stage = shader->createStageForEntryPoint(*entryPoint);
    // An empty stage from an existing shader is stored and not tried again.
    store(stages, entryPoint, stage);
    return stage;
}

Core::SharedPointer<ShaderCache> createShaderCache(const Core::WeakPointer<RenderingDevice>& device)
{
    return newDeviceObjectCacheFor<ShaderCache>(device);
}

} // namespace Korvel::Graphics::Driver
