// One pipeline state per distinct graphics or compute description.
#pragma once

#include "Korvel.Graphics.Driver.Common/CacheKeyTraits.hpp"
#include "Korvel.Graphics.Driver.Common/DeviceObjectCache.hpp"

#include "Korvel.Graphics.Driver.Interface/ComputePipelineDescription.hpp"
#include "Korvel.Graphics.Driver.Interface/PipelineState.hpp"
#include "Korvel.Graphics.Driver.Interface/PipelineStateDescription.hpp"

namespace Korvel::Graphics::Driver {

// Graphics and compute states lie in separate dictionaries, as their key types differ, but share
// the base's one lock. Since builds run outside that lock, a slow one does not block lookups of
// the other kind.
class PipelineStateCache : public DeviceObjectCache {
    KORVEL_CLASS(PipelineStateCache, DeviceObjectCache)

public:
    static Core::SharedPointer<PipelineStateCache> create();

    // Empty if the device is gone or the build failed. A failed build is remembered, so the same
    // description is not tried again.
    virtual Core::SharedPointer<PipelineState> getOrCreateGraphicsPipelineState(
        const PipelineStateDescription& description);
    virtual Core::SharedPointer<PipelineState> getOrCreateComputePipelineState(
        const ComputePipelineDescription& description);
    // Failed builds count too, because their empty value takes an entry.
    std::uint64_t graphicsPipelineCount() const { return countOf(graphicsPipelines); }
    std::uint64_t computePipelineCount() const { return countOf(computePipelines); }

private:
    // Equal descriptions must also hash alike, or a stored state is not found again.
    DeviceObjectDictionary<PipelineStateDescription, PipelineState, DescriptionKeyTraits<PipelineStateDescription>>
        graphicsPipelines;
    DeviceObjectDictionary<ComputePipelineDescription, PipelineState, DescriptionKeyTraits<ComputePipelineDescription>>
        computePipelines;
};

Core::SharedPointer<PipelineStateCache> createPipelineStateCache(const Core::WeakPointer<RenderingDevice>& device);

} // namespace Korvel::Graphics::Driver
