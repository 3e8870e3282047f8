// The Direct3D 12 device behind an Orix device: the D3D12 device, its default queue, the memory
// allocator every buffer and texture is placed in, and the transfer contexts that copy data
// synchronously.
#pragma once

#include "CInterface/Ref.hpp"
#include "Direct3D12/TransferContext.hpp"

#include "D3D12OnVulkan/Direct3D12.hpp"
#include "D3D12OnVulkan/MemoryAllocator.hpp"

namespace OrixD3D12 {

// Obtained through open, and from then on the source of the backend's other objects. The create
// methods return plain handles whose reference belongs to the caller, while the accessors after
// them lend pointers and references to things the device owns. Code that keeps using a lent one
// must hold a reference to the device.
class ODXDevice final : public orix::device {
public:
    // Empty when any step of opening fails.
    static orix::ref<orix::device> open(const orix_device_open_info* openInfo);
    ~ODXDevice() override;

    // Hands out a new reference to the same queue at each call, which the caller has to release.
    orix_command_queue getDefaultCommandQueue() override;
    orix_swap_chain createSwapChain(
        const orix::ref<orix::command_queue>& commandQueue, const orix_swap_chain_create_info* createInfo) override;
    orix_buffer createBuffer(const orix_buffer_description* description, const void* initialData) override;
    orix_vertex_layout createVertexLayout() override;
    // Null for an empty layout.
    orix_vertex_binding createVertexBinding(const orix::ref<orix::vertex_layout>& layout) override;
    orix_shader createShader(orix_shader_type type) override;
    orix_shader_signature_builder createShaderSignatureBuilder() override;
    orix_pipeline_builder createPipelineBuilder() override;
    orix_compute_pipeline_builder createComputePipelineBuilder() override;
    // commandQueue has no influence on the allocator.
    orix_command_allocator createCommandAllocator(
        orix_command_list_type type, const orix::ref<orix::command_queue>& commandQueue) override;
    orix_command_list createCommandList(orix_command_list_type type,
        const orix::ref<orix::command_allocator>& allocator,
        const orix::ref<orix::pipeline_state>& initialPipelineState) override;
    orix_shader_language getPreferredShaderLanguage() override;
    orix_shader_language getPreferredIntermediateShaderLanguage() override;
    orix_shader_language getPreferredHighLevelShaderLanguage() override;
    orix_framebuffer createFrameBuffer(uint32_t width, uint32_t height, uint32_t colorCount,
        const orix_texture_view* colorViews, const orix::ref<orix::texture_view>& depthStencilView) override;
    orix_renderpass createRenderPass(const orix_renderpass_description* description) override;
    orix_texture createTexture(const orix_texture_description* description) override;
    orix_sampler createSampler(const orix_sampler_description* description) override;
    orix_fence createFence() override;
    // 0 when the format cannot be used with that sample count, and 1 for a single sample.
    uint32_t getMultiSampleQualityLevels(orix_texture_format format, uint32_t sampleCount) override;
    orix_bool hasTopLeftNdcOrigin() override;
    orix_bool hasBottomLeftTextureCoordinates() override;
    orix_bool isFeatureSupported(orix_feature feature) override;
    // 0 for a limit that is not known.
    uint32_t getLimitValue(orix_limit limit) override;
    orix_vr_system getVRSystem() override;
    orix_offline_shader_compiler createOfflineShaderCompiler() override;
    orix_state_tracker_cache createStateTrackerCache(const orix::ref<orix::command_queue>& commandQueue) override;
    // Blocks the calling thread until the default queue has run what was submitted to it.
    orix_error finishExecution() override;

    ID3D12Device* d3dDevice() const { return device.get(); }
    D3D12MA::Allocator* allocator() const { return memoryAllocator.get(); }
    // Tells what the opener asked for: it is true even when no debug layer was installed to be
    // enabled.
    bool debugLayerEnabled() const { return debugLayer; }
    // The three contexts are shared by all users of the device and submit to its default queue.
    TransferContext& commandTransfer() { return plainTransfer; }
    StagingTransferContext& uploadTransfer() { return upload; }
    StagingTransferContext& readbackTransfer() { return readback; }

    // The backend's diagnostic channel: printf rules, cut to 1023 characters, to the debugger
    // output.
    [[gnu::format(printf, 1, 2)]] static void printDebugMessage(const char* format, ...);

private:
    // Called once, by open. It stops at the first step that fails and leaves the cleanup to the
    // members' destructors.
    bool initialize(const orix_device_open_info& openInfo);

    // Destroyed from the last to the first: the transfer contexts, the allocator, the D3D12
    // device, the default queue.
    orix::ref<orix::command_queue> defaultQueue;
    ComPointer<ID3D12Device> device;
    ComPointer<D3D12MA::Allocator> memoryAllocator;
    bool isOpen = false;
    bool debugLayer = false;
    // The contexts hold nothing usable until initialize has given them the device and the queue.
    TransferContext plainTransfer;
    // The direction is fixed at construction, because initialize passes both staging contexts the
    // same arguments.
    StagingTransferContext upload{StagingTransferContext::Direction::upload};
    StagingTransferContext readback{StagingTransferContext::Direction::readback};
};

// Gives the backend's other classes access to the device behind the interface reference they hold.
// The reference must be to an ODXDevice, and the pointer is borrowed from it, so it must not
// outlive the device.
inline ODXDevice* deviceOf(const orix::ref<orix::device>& device)
{
    return device.as<ODXDevice>();
}

} // namespace OrixD3D12
