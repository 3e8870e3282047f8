// A command list over an ID3D12GraphicsCommandList, with a stack of pushed buffer transitions
// that closing unwinds.
#pragma once

#include "CInterface/Ref.hpp"

#include "D3D12OnVulkan/Direct3D12.hpp"

#include <vector>

namespace OrixD3D12 {

class ODXShaderResourceBinding;
class ODXShaderSignature;

class ODXCommandList final : public orix::command_list {
public:
    // Open for recording; empty for a type outside 1 to 4 or when the device refuses.
    static orix::ref<orix::command_list> create(const orix::ref<orix::device>& device, orix_command_list_type type,
        const orix::ref<orix::command_allocator>& allocator, const orix::ref<orix::pipeline_state>& initialState);

    orix_error setShaderSignature(const orix::ref<orix::shader_signature>& signature) override;
    orix_error setViewport(int32_t x, int32_t y, int32_t width, int32_t height) override;
    orix_error setScissor(int32_t x, int32_t y, int32_t width, int32_t height) override;
    orix_error usePipelineState(const orix::ref<orix::pipeline_state>& pipeline) override;
    orix_error useVertexBinding(const orix::ref<orix::vertex_binding>& binding) override;
    orix_error useIndexBuffer(const orix::ref<orix::buffer>& buffer) override;
    orix_error useIndexBufferAt(const orix::ref<orix::buffer>& buffer, uint32_t offset, uint32_t indexSize) override;
    orix_error useDrawIndirectBuffer(const orix::ref<orix::buffer>& buffer) override;
    orix_error useComputeDispatchIndirectBuffer(const orix::ref<orix::buffer>& buffer) override;
    orix_error useShaderResources(const orix::ref<orix::shader_resource_binding>& binding) override;
    orix_error useComputeShaderResources(const orix::ref<orix::shader_resource_binding>& binding) override;
    orix_error drawArrays(
        uint32_t vertexCount, uint32_t instanceCount, uint32_t firstVertex, uint32_t baseInstance) override;
    orix_error drawArraysIndirect(uint32_t offset, uint32_t drawCount) override;
    orix_error drawElements(uint32_t indexCount, uint32_t instanceCount, uint32_t firstIndex, int32_t baseVertex,
        uint32_t baseInstance) override;
    orix_error drawElementsIndirect(uint32_t offset, uint32_t drawCount) override;
    orix_error dispatchCompute(uint32_t x, uint32_t y, uint32_t z) override;
    orix_error dispatchComputeIndirect(uint32_t offset) override;
    orix_error setStencilReference(uint32_t reference) override;
    orix_error executeBundle(const orix::ref<orix::command_list>& bundle) override;
    orix_error close() override;
    orix_error reset(const orix::ref<orix::command_allocator>& allocator,
        const orix::ref<orix::pipeline_state>& initialState) override;
    orix_error resetBundle(const orix::ref<orix::command_allocator>& allocator,
        const orix::ref<orix::pipeline_state>& initialState, const orix_inheritance_info* inheritanceInfo) override;
    orix_error beginRenderPass(const orix::ref<orix::renderpass>& renderpass,
        const orix::ref<orix::framebuffer>& framebuffer, orix_bool bundleContent) override;
    orix_error endRenderPass() override;
    orix_error resolveFramebuffer(
        const orix::ref<orix::framebuffer>& destination, const orix::ref<orix::framebuffer>& source) override;
    orix_error resolveTexture(const orix::ref<orix::texture>& source, uint32_t sourceLevel, uint32_t sourceLayer,
        const orix::ref<orix::texture>& destination, uint32_t destinationLevel, uint32_t destinationLayer,
        uint32_t levelCount, uint32_t layerCount, uint32_t aspect) override;
    orix_error pushConstants(uint32_t offset, uint32_t size, const void* values) override;
    orix_error memoryBarrier(uint32_t, uint32_t, uint32_t, uint32_t) override;
    orix_error bufferMemoryBarrier(
        const orix::ref<orix::buffer>& buffer, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override;
    orix_error textureMemoryBarrier(const orix::ref<orix::texture>& texture, uint32_t, uint32_t, uint32_t, uint32_t,
        const orix_subresource_range*) override;
    orix_error pushBufferTransitionBarrier(
        const orix::ref<orix::buffer>& buffer, orix_buffer_usage_mask usage) override;
    orix_error pushTextureTransitionBarrier(
        const orix::ref<orix::texture>& texture, orix_texture_usage_mask usage, const orix_subresource_range*) override;
    orix_error popBufferTransitionBarrier() override;
    orix_error popTextureTransitionBarrier() override;
    orix_error copyBuffer(const orix::ref<orix::buffer>& source, uint32_t sourceOffset,
        const orix::ref<orix::buffer>& destination, uint32_t destinationOffset, uint32_t size) override;
    orix_error copyBufferToTexture(const orix::ref<orix::buffer>& buffer, const orix::ref<orix::texture>& texture,
        const orix_buffer_texture_copy_region* region) override;
    orix_error copyTextureToBuffer(const orix::ref<orix::texture>& texture, const orix::ref<orix::buffer>& buffer,
        const orix_buffer_texture_copy_region* region) override;

    ID3D12GraphicsCommandList* d3dList() const { return list.get(); }
    // Closed without a fault: the list may be executed.
    bool isClosed() const { return closed; }

private:
    struct PushedTransition {
        orix::ref<orix::buffer> buffer;
        orix_buffer_usage_mask usage;
    };

    bool graphicsCapable() const
    {
        return type == ORIX_COMMAND_LIST_TYPE_DIRECT || type == ORIX_COMMAND_LIST_TYPE_BUNDLE;
    }
    bool computeCapable() const { return graphicsCapable() || type == ORIX_COMMAND_LIST_TYPE_COMPUTE; }
    // The usage of the buffer's most recent pushed transition, else its main usage.
    orix_buffer_usage_mask currentUsage(const orix::ref<orix::buffer>& buffer) const;
    // The signature's heaps and, in them, every table set since the signature; its heap lock is
    // held.
    void setHeapsAndTables(const ODXShaderSignature& signature);
    void setTable(const ODXShaderResourceBinding& binding, bool compute);

    // The table of each bank of the current signature set on the list, per bind point, and the
    // signature's heap generation they were set in.
    static constexpr int32_t noTable = -2;
    static constexpr int32_t spareTable = -1;
    struct SetTables {
        std::vector<int32_t> graphics;
        std::vector<int32_t> compute;
        uint64_t heapGeneration = 0;
    };

    orix::ref<orix::device> device;
    ComPointer<ID3D12GraphicsCommandList> list;
    orix_command_list_type type = 0;
    bool closed = false;
    // The framebuffer of the open render pass.
    orix::ref<orix::framebuffer> currentFramebuffer;
    // Bound by setShaderSignature until closing; held, so that a signature released meanwhile
    // is still there for pushConstants.
    orix::ref<orix::shader_signature> currentSignature;
    SetTables setTables;
    // Every descriptor heap set since the list was last reset.
    std::vector<ComPointer<ID3D12DescriptorHeap>> heldHeaps;
    std::vector<PushedTransition> transitionStack;
};

} // namespace OrixD3D12
