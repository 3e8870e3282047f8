// One shader signature per distinct signature description.
#pragma once

#include "Korvel.Graphics.Driver.Common/CacheKeyTraits.hpp"
#include "Korvel.Graphics.Driver.Common/DeviceObjectCache.hpp"

#include "Korvel.Graphics.Driver.Interface/ShaderSignature.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderSignatureDescription.hpp"

namespace Korvel::Graphics::Driver {

// Pairs the generic device-object cache with one dictionary; the base class supplies lookup and
// counting, so a change to caching behaviour belongs there and not here.
class ShaderSignatureCache : public DeviceObjectCache {
    KORVEL_CLASS(ShaderSignatureCache, DeviceObjectCache)

public:
    // Takes no device; createShaderSignatureCache is the factory that ties a cache to one.
    static Core::SharedPointer<ShaderSignatureCache> create();

    virtual Core::SharedPointer<ShaderSignature> getOrCreateShaderSignature(
        const ShaderSignatureDescription& description);
    std::uint64_t size() const { return countOf(signatures); }

private:
    // DescriptionKeyTraits governs how descriptions act as keys, so it decides which of them share
    // a signature.
    DeviceObjectDictionary<ShaderSignatureDescription, ShaderSignature,
        DescriptionKeyTraits<ShaderSignatureDescription>>
        signatures;
};

Core::SharedPointer<ShaderSignatureCache> createShaderSignatureCache(const Core::WeakPointer<RenderingDevice>& device);

} // namespace Korvel::Graphics::Driver
