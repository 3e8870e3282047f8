/*
 * Supplies vertex layouts keyed by their description, leaving lookup to the inherited getOrCreate
 * and adding only the creation step.
 */
#include "Korvel.Graphics.Driver.Common/VertexLayoutCache.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Korvel::Graphics::Driver {

Core::SharedPointer<VertexLayoutCache> VertexLayoutCache::create()
{
    return Core::makeSharedObject<VertexLayoutCache>();
}

Core::SharedPointer<VertexLayout> VertexLayoutCache::getOrCreateVertexLayout(const VertexLayoutDescription& description)
{
    // Everything needed arrives as parameters, so the lambda captures nothing and builds from the
    // key, not from the outer description.
    return getOrCreate(layouts, description, [](RenderingDevice& device, const VertexLayoutDescription& key) {
        return device.createVertexLayoutFromDescription(key);
    });
}

Core::SharedPointer<VertexLayoutCache> createVertexLayoutCache(const Core::WeakPointer<RenderingDevice>& device)
{
    return newDeviceObjectCacheFor<VertexLayoutCache>(device);
}

} // namespace Korvel::Graphics::Driver
