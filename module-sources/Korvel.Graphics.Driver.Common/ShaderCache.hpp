// One shader per shader module record and one stage per entry-point record, keyed by the
// records' addresses.
#pragma once

#include "Korvel.Graphics.Driver.Common/CacheKeyTraits.hpp"
#include "Korvel.Graphics.Driver.Common/DeviceObjectCache.hpp"

#include "Korvel.Graphics.Driver.Interface/Shader.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderEntryPoint.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderStageHandle.hpp"

namespace Korvel::Graphics::Driver {

class ShaderCache : public DeviceObjectCache {
    KORVEL_CLASS(ShaderCache, DeviceObjectCache)

public:
    static Core::SharedPointer<ShaderCache> create();

    // Empty for a null module.
    virtual Core::SharedPointer<Shader> getOrCreateShaderForModule(const ShaderModule* module);
    // The stage made by the shader of the entry point's module; a shader that cannot be made
    // gives an empty stage that is not stored.
    virtual Core::SharedPointer<ShaderStageHandle> getOrCreateStageForEntryPoint(const ShaderEntryPoint* entryPoint);
    std::uint64_t shaderCount() const { return countOf(shaders); }
    std::uint64_t stageCount() const { return countOf(stages); }

private:
    DeviceObjectDictionary<const ShaderModule*, Shader, RecordAddressKeyTraits<ShaderModule>> shaders;
    DeviceObjectDictionary<const ShaderEntryPoint*, ShaderStageHandle, RecordAddressKeyTraits<ShaderEntryPoint>> stages;
};

Core::SharedPointer<ShaderCache> createShaderCache(const Core::WeakPointer<RenderingDevice>& device);

} // namespace Korvel::Graphics::Driver
