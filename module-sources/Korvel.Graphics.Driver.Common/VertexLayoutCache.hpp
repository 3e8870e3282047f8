// One vertex layout per distinct layout description.
#pragma once

#include "Korvel.Graphics.Driver.Common/CacheKeyTraits.hpp"
#include "Korvel.Graphics.Driver.Common/DeviceObjectCache.hpp"

#include "Korvel.Graphics.Driver.Interface/VertexLayout.hpp"
#include "Korvel.Graphics.Driver.Interface/VertexLayoutDescription.hpp"

namespace Korvel::Graphics::Driver {

// The vertex-layout counterpart of ShaderSignatureCache: the base class supplies lookup and
// counting, and this class contributes the dictionary and the call that builds a layout.
class VertexLayoutCache : public DeviceObjectCache {
    KORVEL_CLASS(VertexLayoutCache, DeviceObjectCache)

public:
    // Takes no device; createVertexLayoutCache is the factory that ties a cache to one.
    static Core::SharedPointer<VertexLayoutCache> create();

    virtual Core::SharedPointer<VertexLayout> getOrCreateVertexLayout(const VertexLayoutDescription& description);
    std::uint64_t size() const { return countOf(layouts); }

private:
    // The key traits decide which descriptions count as the same and so share one layout.
    DeviceObjectDictionary<VertexLayoutDescription, VertexLayout, DescriptionKeyTraits<VertexLayoutDescription>>
        layouts;
};

Core::SharedPointer<VertexLayoutCache> createVertexLayoutCache(const Core::WeakPointer<RenderingDevice>& device);

} // namespace Korvel::Graphics::Driver
