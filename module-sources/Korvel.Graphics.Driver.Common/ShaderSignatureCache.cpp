/*
 * Supplies shader signatures keyed by their description: the inherited getOrCreate does the
 * lookup, and this class adds only the creation step.
 */
#include "Korvel.Graphics.Driver.Common/ShaderSignatureCache.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Korvel::Graphics::Driver {

Core::SharedPointer<ShaderSignatureCache> ShaderSignatureCache::create()
{
    return Core::makeSharedObject<ShaderSignatureCache>();
}

Core::SharedPointer<ShaderSignature> ShaderSignatureCache::getOrCreateShaderSignature(
    const ShaderSignatureDescription& description)
{
    // The lambda captures nothing and builds from the key it is handed, on the device it is
    // handed.
    return getOrCreate(signatures, description, [](RenderingDevice& device, const ShaderSignatureDescription& key) {
        return device.createShaderSignature(key);
    });
}

Core::SharedPointer<ShaderSignatureCache> createShaderSignatureCache(const Core::WeakPointer<RenderingDevice>& device)
{
    return newDeviceObjectCacheFor<ShaderSignatureCache>(device);
}

} // namespace Korvel::Graphics::Driver
