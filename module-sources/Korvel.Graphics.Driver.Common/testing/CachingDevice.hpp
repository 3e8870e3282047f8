// The recording device with the shared caches and state tracker installed, as both real
// devices install them.
#pragma once

#include "Korvel.Graphics.Driver.Common/PipelineStateCache.hpp"
#include "Korvel.Graphics.Driver.Common/ShaderCache.hpp"
#include "Korvel.Graphics.Driver.Common/ShaderSignatureCache.hpp"
#include "Korvel.Graphics.Driver.Common/StateTracker.hpp"
#include "Korvel.Graphics.Driver.Common/VertexLayoutCache.hpp"
#include "Korvel.Graphics.Driver.Interface/testing/RecordingDevice.hpp"

namespace Korvel::Graphics::Driver::Testing {

// Fills the device's four cache members during initialize through its own virtual create methods,
// each of which hands this device to the matching factory in Driver. State trackers are not
// stored: each call makes a new one over a new list of this device.
class CachingDevice : public RecordingDevice {
    KORVEL_CLASS(CachingDevice, RecordingDevice)

public:
    void initialize() override
    {
        // These calls are virtual, so a derived device can replace a single cache by overriding
        // its create method.
        shaderSignatureCache = createShaderSignatureCache();
        vertexLayoutCache = createVertexLayoutCache();
        shaderCache = createShaderCache();
        pipelineStateCache = createPipelineStateCache();
    }
    Pointer<ShaderSignatureCache> createShaderSignatureCache() override
    {
        // The Driver:: prefix is required: inside the class the plain name finds this member,
        // which takes no arguments, and hides the free function.
        return Driver::createShaderSignatureCache(Core::strongFromSelf(this));
    }
    Pointer<VertexLayoutCache> createVertexLayoutCache() override
    {
        return Driver::createVertexLayoutCache(Core::strongFromSelf(this));
    }
    Pointer<PipelineStateCache> createPipelineStateCache() override
    {
        return Driver::createPipelineStateCache(Core::strongFromSelf(this));
    }
    Pointer<ShaderCache> createShaderCache() override { return Driver::createShaderCache(Core::strongFromSelf(this)); }
    Pointer<StateTracker> createStateTracker(
        CommandListType listType, const Pointer<CommandAllocator>& allocator) override
    {
        // The factory calls back into this device for the list and the two caches, and answers
        // empty if no list is made.
        return Driver::createStateTracker(*this, listType, allocator);
    }
};

} // namespace Korvel::Graphics::Driver::Testing
