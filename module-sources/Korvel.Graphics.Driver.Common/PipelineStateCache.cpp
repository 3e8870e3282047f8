/*
 * Answers pipeline requests from two dictionaries through the base class's getOrCreate, which runs
 * the lambda passed to it only on a miss and with a live device. A cache from create alone has no
 * device yet; createPipelineStateCache also sets it.
 */
#include "Korvel.Graphics.Driver.Common/PipelineStateCache.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Korvel::Graphics::Driver {

Core::SharedPointer<PipelineStateCache> PipelineStateCache::create()
{
    return Core::makeSharedObject<PipelineStateCache>();
}

Core::SharedPointer<PipelineState> PipelineStateCache::getOrCreateGraphicsPipelineState(
    const PipelineStateDescription& description)
{
    // The device comes in as an argument because the cache holds it only weakly; getOrCreate keeps
    // it locked while the lambda runs.
    return getOrCreate(
        graphicsPipelines, description, [](RenderingDevice& device, const PipelineStateDescription& key) {
            return device.createGraphicsPipelineState(key);
        });
}

Core::SharedPointer<PipelineState> PipelineStateCache::getOrCreateComputePipelineState(
    const ComputePipelineDescription& description)
{
    return getOrCreate(
        computePipelines, description, [](RenderingDevice& device, const ComputePipelineDescription& key) {
            return device.createComputePipelineState(key);
        });
}

Core::SharedPointer<PipelineStateCache> createPipelineStateCache(const Core::WeakPointer<RenderingDevice>& device)
{
    return newDeviceObjectCacheFor<PipelineStateCache>(device);
}

} // namespace Korvel::Graphics::Driver
