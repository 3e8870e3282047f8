// Translates a recorded command stream into a Vulkan command buffer. Runs at submission, under the
// submission mutex, so the resource states it tracks follow the order the GPU executes in.
#pragma once

#include "CommandRecords.hpp"
#include "DescriptorBinder.hpp"
#include "RenderPass.hpp"

#include <vulkan/vulkan.h>

#include <array>
#include <vector>

namespace D3D12OnVulkan {

class Device;
class PipelineState;
class Resource;
class TransientAllocator;

class CommandTranslator {
public:
    CommandTranslator(Device& device, VkCommandBuffer buffer, TransientAllocator& transients);

    // Records the stream between a barrier that orders it after earlier work and one that makes
    // its writes visible to the host.
    void translate(const CommandStream& commands);

    // Brings a render target's or depth stencil's subresources into a state they may be drawn to
    // in (reporting misuse) and answers their layout. Only outside rendering.
    VkImageLayout prepareAttachment(const DescriptorSlot& view);

private:
    struct Barriers {
        VkPipelineStageFlags sourceStages = 0;
        VkPipelineStageFlags destinationStages = 0;
        bool global = false;
        std::vector<VkBufferMemoryBarrier> buffers;
        std::vector<VkImageMemoryBarrier> images;
    };

    void translateCommands(const CommandStream& commands);
    void execute(const CommandHeader& command);

    void copyBuffer(const CopyBufferCommand& command);
    void copyTexture(const CopyTextureCommand& command);
    void barrier(const BarrierCommand& command);
    void resolve(const ResolveCommand& command);
    void draw(const CommandHeader& command);
    void dispatch(const DispatchCommand& command);
    void presentCopy(const PresentCopyCommand& command);

    // Binds what a draw needs; false (with a report where it is misuse) when it cannot run.
    bool prepareDraw(bool indexed);
    void bindDynamicState();
    VkExtent2D viewportExtent() const;

    // Moves a new image out of its undefined layout into the layout of its initial state.
    void prepareImage(Resource& resource);
    void transition(Resource& resource, unsigned subresource, D3D12_RESOURCE_STATES before, D3D12_RESOURCE_STATES after,
        Barriers& barriers);
    void record(const Barriers& barriers);
    void globalBarrier(
        VkPipelineStageFlags from, VkAccessFlags fromAccess, VkPipelineStageFlags to, VkAccessFlags toAccess);
    // After transitions of images: descriptor sets name layouts and are made anew.
    void imageLayoutsChanged();

    // The layout a transfer (copy or resolve) uses for a subresource: its current one when
    // transfers may use that, else a transfer layout entered now (reported as misuse) and left
    // by restoreAfterTransfer.
    VkImageLayout layoutForTransfer(Resource& resource, unsigned subresource, bool writes, const char* command);
    void restoreAfterTransfer(Resource& resource, unsigned subresource, bool writes, VkImageLayout usedLayout);
    VkImageMemoryBarrier imageBarrier(Resource& resource, unsigned subresource, VkImageLayout from, VkImageLayout to,
        VkAccessFlags fromAccess, VkAccessFlags toAccess) const;

    Device& device_;
    VkCommandBuffer buffer_;
    TransientAllocator& transients_;
    RenderPass renderPass_;
    DescriptorBinder graphics_;
    DescriptorBinder compute_;
    ShaderVisibleHeaps heaps_;

    PipelineState* pipeline_ = nullptr;
    VkPipeline boundGraphicsPipeline_ = VK_NULL_HANDLE;
    VkPipeline boundComputePipeline_ = VK_NULL_HANDLE;
    D3D_PRIMITIVE_TOPOLOGY topology_ = D3D_PRIMITIVE_TOPOLOGY_UNDEFINED;
    std::uint32_t viewportCount_ = 0;
    std::array<D3D12_VIEWPORT, 16> viewports_{};
    std::uint32_t scissorCount_ = 0;
    std::array<D3D12_RECT, 16> scissors_{};
    std::uint32_t stencilReference_ = 0;
    std::array<VertexBufferBinding, 32> vertexBuffers_{};
    // Bit per slot. Pipelines take strides from the bound vertex buffers, so even a draw without
    // any binds one (a null buffer in slot 0).
    std::uint32_t vertexBuffersChanged_ = 1;
    SetIndexBufferCommand indexBuffer_{};

    // Dynamic state the command buffer has not been given since it last changed.
    bool viewportsChanged_ = true;
    bool topologyChanged_ = true;
    bool stencilChanged_ = true;
    bool blendConstantsSet_ = false;
    bool indexBufferChanged_ = false;
    VkExtent2D dynamicExtent_{}; // the pass extent the viewports and scissors were set for
};

} // namespace D3D12OnVulkan
