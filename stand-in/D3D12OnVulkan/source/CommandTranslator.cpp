/*
 * Replays a recorded command stream into one Vulkan command buffer. State commands are mostly just
 * stored with a changed flag or handed to graphics_, compute_ or renderPass_, while copies,
 * resolves and barriers end the render pass and are recorded at once. Resource states are tracked
 * on the resources themselves and advance as barriers are translated, so streams must be
 * translated in the order they are submitted. Transfers take their image layout from the tracked
 * state; where it does not fit, layoutForTransfer changes it temporarily and restoreAfterTransfer
 * puts it back.
 */
#include "CommandTranslator.hpp"

#include "CommandList.hpp"
#include "CopyRegions.hpp"
#include "Device.hpp"
#include "PipelineState.hpp"
#include "Resource.hpp"
#include "ResourceStateTable.hpp"
#include "Subresources.hpp"
#include "VulkanStruct.hpp"

#include <algorithm>

namespace D3D12OnVulkan {
namespace {

// Splits a flat subresource index into plane, mip level and array slice, and names exactly one
// layer of one mip. The aspect is that of the single plane, so depth and stencil are copied
// separately.
VkImageSubresourceLayers copyLayers(const Resource& resource, unsigned subresource)
{
    SubresourceAddress address = subresourceAddress(resource.desc(), subresource);
    return VkImageSubresourceLayers{resource.planeAspect(address.plane), address.mipLevel, address.arraySlice, 1};
}

// Vulkan's copy and resolve commands accept the general layout for either side, or the transfer
// layout for their own direction.
bool copyMayUse(VkImageLayout layout, bool writes)
{
    return layout == VK_IMAGE_LAYOUT_GENERAL ||
           layout == (writes ? VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL : VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL);
}

// Combined depth-stencil images keep both planes in one layout: Vulkan transitions them together.
unsigned siblingPlane(const Resource& resource, unsigned subresource)
{
    // Planes follow one another in the numbering. With 3 mips and 2 layers a plane has 6
    // subresources, so 4 and 10 are siblings and each maps to the other.
    unsigned perPlane = resource.desc().MipLevels * arrayLayers(resource.desc());
    return subresource < perPlane ? subresource + perPlane : subresource - perPlane;
}

// The format is tested first because it can be absent, and reading it then would be invalid.
bool hasTwoPlanes(const Resource& resource)
{
    return resource.format() && planeCount(*resource.format()) == 2;
}

} // namespace

// Graphics and compute get separate binding state, as root arguments set for one must not affect
// the other.
CommandTranslator::CommandTranslator(Device& device, VkCommandBuffer buffer, TransientAllocator& transients)
    : device_(device), buffer_(buffer), transients_(transients), renderPass_(*this, buffer),
      graphics_(device, transients, buffer, VK_PIPELINE_BIND_POINT_GRAPHICS),
      compute_(device, transients, buffer, VK_PIPELINE_BIND_POINT_COMPUTE)
{
}

// Entry point for a whole stream. Bundles go through translateCommands instead, so this framing is
// not repeated in the middle of a list.
void CommandTranslator::translate(const CommandStream& commands)
{
    // Command buffers in one batch have no semaphore between them, so this barrier makes the
    // writes of the earlier ones visible to everything that follows.
    globalBarrier(VK_PIPELINE_STAGE_ALL_COMMANDS_BIT, VK_ACCESS_MEMORY_WRITE_BIT, VK_PIPELINE_STAGE_ALL_COMMANDS_BIT,
        VK_ACCESS_MEMORY_READ_BIT | VK_ACCESS_MEMORY_WRITE_BIT);
    // Images made since the last submission leave their undefined layout first, so that any
    // command (draws inside a pass among them) finds them in the layout of their state.
    device_.prepareNewImages([this](Resource& image) { prepareImage(image); });
    translateCommands(commands);
    // A pass still open after the last command has to be closed before the barrier below and
    // before the command buffer ends.
    renderPass_.end();
    // Makes the writes available to the host, so that the CPU can read them from mapped memory
    // once it has waited for the submission. Waiting alone does not do that in Vulkan.
    globalBarrier(VK_PIPELINE_STAGE_ALL_COMMANDS_BIT, VK_ACCESS_MEMORY_WRITE_BIT, VK_PIPELINE_STAGE_HOST_BIT,
        VK_ACCESS_HOST_READ_BIT | VK_ACCESS_HOST_WRITE_BIT);
}

void CommandTranslator::translateCommands(const CommandStream& commands)
{
    commands.forEach([this](const CommandHeader& command) { execute(command); });
}

// The casts rely on the type in the header, which the stream wrote when it appended the record.
// Trailing elements must be read with the same record type and count they were appended with, as
// both determine where they lie.
void CommandTranslator::execute(const CommandHeader& command)
{
    switch (command.type) {
    case CommandType::CopyBuffer: return copyBuffer(recordOf<CopyBufferCommand>(command));
    case CommandType::CopyTexture: return copyTexture(recordOf<CopyTextureCommand>(command));
    case CommandType::Barrier: return barrier(recordOf<BarrierCommand>(command));
    case CommandType::Resolve: return resolve(recordOf<ResolveCommand>(command));
    // Only remembered here; nothing is recorded for it at this point.
    case CommandType::SetPipelineState: pipeline_ = recordOf<SetPipelineStateCommand>(command).pipelineState; return;
    case CommandType::SetRootSignature: {
        const auto& record = recordOf<SetRootSignatureCommand>(command);
        (record.bindPoint == BindPoint::Graphics ? graphics_ : compute_).setRootSignature(record.rootSignature);
        return;
    }
    case CommandType::SetDescriptorHeaps: {
        const auto& record = recordOf<SetDescriptorHeapsCommand>(command);
        // Replaces both heaps together, so a null in the record unsets that kind of heap.
        heaps_ = {record.resources, record.samplers};
        return;
    }
    case CommandType::SetRootTable: {
        const auto& record = recordOf<SetRootTableCommand>(command);
        (record.bindPoint == BindPoint::Graphics ? graphics_ : compute_)
            .setTable(record.parameter, record.baseDescriptor);
        return;
    }
    case CommandType::SetRootConstants: {
        // The values overwrite part of the parameter's constants, starting at destinationOffset,
        // so a list can update a few without resending the others.
        const auto& record = recordOf<SetRootConstantsCommand>(command);
        (record.bindPoint == BindPoint::Graphics ? graphics_ : compute_)
            .setConstants(record.parameter, record.destinationOffset,
                CommandStream::elementsOf<SetRootConstantsCommand, std::uint32_t>(record, record.count));
        return;
    }
    case CommandType::SetTopology:
        topology_ = recordOf<SetTopologyCommand>(command).topology;
        topologyChanged_ = true;
        return;
    case CommandType::SetVertexBuffers: {
        const auto& record = recordOf<SetVertexBuffersCommand>(command);
        auto bindings = CommandStream::elementsOf<SetVertexBuffersCommand, VertexBufferBinding>(record, record.count);
        // startSlot plus count has to stay within vertexBuffers_; it is not checked again here.
        // Slots outside the range keep their earlier bindings.
        std::copy(bindings.begin(), bindings.end(), vertexBuffers_.begin() + record.startSlot);
        // One bit per slot. Shifting a 32-bit value by 32 is undefined, hence the separate case.
        // Two buffers from slot 3 give the mask 0b11, shifted to 0b11000; a count of 0 marks
        // nothing.
        std::uint32_t slots = record.count >= 32 ? ~0u : (1u << record.count) - 1;
        vertexBuffersChanged_ |= slots << record.startSlot;
        return;
    }
    case CommandType::SetIndexBuffer:
        indexBuffer_ = recordOf<SetIndexBufferCommand>(command);
        indexBufferChanged_ = true;
        return;
    case CommandType::SetViewports: {
        const auto& record = recordOf<SetViewportsCommand>(command);
        // Elements start at the record size rounded up to 8: this record is 12 bytes long, so its
        // viewports begin at byte 16.
        auto viewports = CommandStream::elementsOf<SetViewportsCommand, D3D12_VIEWPORT>(record, record.count);
        std::copy(viewports.begin(), viewports.end(), viewports_.begin());
        // Viewports are replaced as a whole from index 0. Older entries beyond the new count stay
        // in the array, so readers must go by the count.
        viewportCount_ = record.count;
        viewportsChanged_ = true;
        return;
    }
    case CommandType::SetScissors: {
        const auto& record = recordOf<SetScissorsCommand>(command);
        auto rects = CommandStream::elementsOf<SetScissorsCommand, D3D12_RECT>(record, record.count);
        std::copy(rects.begin(), rects.end(), scissors_.begin());
        scissorCount_ = record.count;
        // Scissors share the viewports' flag, so a change to either marks both.
        viewportsChanged_ = true;
        return;
    }
    case CommandType::SetStencilReference:
        stencilReference_ = recordOf<SetStencilReferenceCommand>(command).reference;
        stencilChanged_ = true;
        return;
    case CommandType::SetRenderTargets: {
        const auto& record = recordOf<SetRenderTargetsCommand>(command);
        // The depth stencil descriptor, if there is one, is the last element: two targets with
        // depth give three elements, and views[2] is the depth view. The views point into the
        // command stream rather than to a copy.
        auto views = CommandStream::elementsOf<SetRenderTargetsCommand, DescriptorSlot>(
            record, record.count + (record.hasDepthStencil ? 1 : 0));
        renderPass_.setTargets(views.first(record.count), record.hasDepthStencil ? &views[record.count] : nullptr);
        return;
    }
    case CommandType::ClearRenderTarget: {
        // Clears do not end the render pass here but are left to renderPass_. With a rectCount of
        // 0 it receives an empty span, which stands for the whole view.
        const auto& record = recordOf<ClearRenderTargetCommand>(command);
        renderPass_.clearColor(record.view, record.color,
            CommandStream::elementsOf<ClearRenderTargetCommand, D3D12_RECT>(record, record.rectCount));
        return;
    }
    case CommandType::ClearDepthStencil: {
        const auto& record = recordOf<ClearDepthStencilCommand>(command);
        renderPass_.clearDepthStencil(record.view, record.aspects, record.depth, record.stencil,
            CommandStream::elementsOf<ClearDepthStencilCommand, D3D12_RECT>(record, record.rectCount));
        return;
    }
    case CommandType::Draw:
    case CommandType::DrawIndexed: return draw(command);
    case CommandType::Dispatch: return dispatch(recordOf<DispatchCommand>(command));
    case CommandType::ExecuteBundle:
        // A bundle starts without a pipeline state or topology and inherits everything else.
        pipeline_ = nullptr;
        topology_ = D3D_PRIMITIVE_TOPOLOGY_UNDEFINED;
        topologyChanged_ = true;
        // Runs on this same translator, so the bundle sees the list's targets, bindings and open
        // pass. Nothing is put back afterwards: the pipeline state and topology the bundle leaves
        // behind stay current for the list.
        translateCommands(recordOf<ExecuteBundleCommand>(command).bundle->commands());
        return;
    case CommandType::PresentCopy: return presentCopy(recordOf<PresentCopyCommand>(command));
    }
}

// A Vulkan descriptor names the layout its image is in, so sets built before a layout change can
// no longer be used as they are. Temporary changes around transfers do not need this, since the
// old layout is restored.
void CommandTranslator::imageLayoutsChanged()
{
    graphics_.forgetSets();
    compute_.forgetSets();
}

// Covers all memory but changes no image layout; that takes an image barrier.
void CommandTranslator::globalBarrier(
    VkPipelineStageFlags from, VkAccessFlags fromAccess, VkPipelineStageFlags to, VkAccessFlags toAccess)
{
    auto barrier = vulkanStruct<VkMemoryBarrier>(VK_STRUCTURE_TYPE_MEMORY_BARRIER);
    barrier.srcAccessMask = fromAccess;
    barrier.dstAccessMask = toAccess;
    vkCmdPipelineBarrier(buffer_, from, to, 0, 1, &barrier, 0, nullptr, 0, nullptr);
}

// Only builds the barrier; the caller records it or collects it. It covers one mip level of one
// array layer.
VkImageMemoryBarrier CommandTranslator::imageBarrier(Resource& resource, unsigned subresource, VkImageLayout from,
    VkImageLayout to, VkAccessFlags fromAccess, VkAccessFlags toAccess) const
{
    SubresourceAddress address = subresourceAddress(resource.desc(), subresource);
    auto barrier = vulkanStruct<VkImageMemoryBarrier>(VK_STRUCTURE_TYPE_IMAGE_MEMORY_BARRIER);
    barrier.srcAccessMask = fromAccess;
    barrier.dstAccessMask = toAccess;
    barrier.oldLayout = from;
    barrier.newLayout = to;
    // No ownership moves between queue families.
    barrier.srcQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
    barrier.dstQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
    barrier.image = resource.image();
    // Naming only depth or only stencil in a layout change needs an extra Vulkan feature, so both
    // aspects are always named for combined images.
    VkImageAspectFlags aspect = hasTwoPlanes(resource) ? resource.allAspects() : resource.planeAspect(address.plane);
    barrier.subresourceRange = {aspect, address.mipLevel, 1, address.arraySlice, 1};
    return barrier;
}

// Moves a new image from the undefined layout to that of its tracked state, once. Later calls
// return at the flag, so callers may call it before each use. It records a barrier, so the callers
// here end the render pass first.
void CommandTranslator::prepareImage(Resource& resource)
{
    if (resource.isBuffer() || resource.layoutInitialised())
        return;
    resource.layoutInitialised() = true;
    // The first subresource's state stands for the whole image. barrier() calls this before it
    // changes a tracked state, so the subresources have not yet been moved apart by it.
    VulkanUse use = vulkanUseOf(resource.trackedStates().front());
    VkImageMemoryBarrier barrier = imageBarrier(resource, 0, VK_IMAGE_LAYOUT_UNDEFINED, use.layout, 0, use.access);
    // Replaces the single-subresource range from imageBarrier: the whole image leaves the
    // undefined layout in one step. Its contents are not preserved, and there is no earlier access
    // to wait for.
    barrier.subresourceRange = {resource.allAspects(), 0, VK_REMAINING_MIP_LEVELS, 0, VK_REMAINING_ARRAY_LAYERS};
    vkCmdPipelineBarrier(
        buffer_, VK_PIPELINE_STAGE_TOP_OF_PIPE_BIT, use.stages, 0, 0, nullptr, 0, nullptr, 1, &barrier);
}

// Adds one subresource's change to the collected barriers and updates its tracked state at once,
// so a later barrier in the same command already starts from the new state. Nothing reaches the
// command buffer until record().
void CommandTranslator::transition(Resource& resource, unsigned subresource, D3D12_RESOURCE_STATES before,
    D3D12_RESOURCE_STATES after, Barriers& barriers)
{
    std::vector<D3D12_RESOURCE_STATES>& states = resource.trackedStates();
    D3D12_RESOURCE_STATES current = states[subresource];
    // A mismatch is only reported; translation goes on from the tracked state.
    if (current != before)
        device_.reportUsageError("ResourceBarrier: the before state 0x%X of subresource %u of resource %p differs "
                                 "from its current state 0x%X.",
            static_cast<unsigned>(before), subresource, static_cast<void*>(&resource), static_cast<unsigned>(current));
    // Compares the tracked state, not the one the caller gave. Without a change there is neither a
    // layout to move nor a barrier to add.
    if (current == after)
        return;
    // The barrier starts from the state the resource really is in, so Vulkan sees a valid
    // transition even when the caller's before state was wrong.
    VulkanUse from = vulkanUseOf(current);
    VulkanUse to = vulkanUseOf(after);
    // One Vulkan call carries all collected barriers, so its stage masks must cover the stages of
    // each of them.
    barriers.sourceStages |= from.stages;
    barriers.destinationStages |= to.stages;
    states[subresource] = after;
    if (resource.isBuffer()) {
        auto barrier = vulkanStruct<VkBufferMemoryBarrier>(VK_STRUCTURE_TYPE_BUFFER_MEMORY_BARRIER);
        barrier.srcAccessMask = from.access;
        barrier.dstAccessMask = to.access;
        barrier.srcQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
        barrier.dstQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
        barrier.buffer = resource.buffer();
        barrier.offset = 0;
        barrier.size = VK_WHOLE_SIZE;
        barriers.buffers.push_back(barrier);
        return;
    }
    // The image barrier moves both planes, so the tracking has to follow for both. A later barrier
    // taking the other plane to the same state then adds nothing; a second one from the old layout
    // would be invalid.
    if (hasTwoPlanes(resource))
        states[siblingPlane(resource, subresource)] = after;
    barriers.images.push_back(imageBarrier(resource, subresource, from.layout, to.layout, from.access, to.access));
}

// Records everything collected as a single pipeline barrier, or nothing if there is nothing to do.
void CommandTranslator::record(const Barriers& barriers)
{
    if (!barriers.global && barriers.buffers.empty() && barriers.images.empty())
        return;
    auto memory = vulkanStruct<VkMemoryBarrier>(VK_STRUCTURE_TYPE_MEMORY_BARRIER);
    memory.srcAccessMask = VK_ACCESS_MEMORY_WRITE_BIT;
    memory.dstAccessMask = VK_ACCESS_MEMORY_READ_BIT | VK_ACCESS_MEMORY_WRITE_BIT;
    VkPipelineStageFlags anyStage = VK_PIPELINE_STAGE_ALL_COMMANDS_BIT;
    // A stage mask of 0 is not valid for this call, so an empty one becomes all commands. The
    // memory barrier is passed with a count of 0 unless a global one was requested.
    vkCmdPipelineBarrier(buffer_, barriers.sourceStages ? barriers.sourceStages : anyStage,
        barriers.destinationStages ? barriers.destinationStages : anyStage, 0, barriers.global ? 1 : 0, &memory,
        static_cast<std::uint32_t>(barriers.buffers.size()), barriers.buffers.data(),
        static_cast<std::uint32_t>(barriers.images.size()), barriers.images.data());
}

void CommandTranslator::barrier(const BarrierCommand& command)
{
    // General barriers and layout changes are not allowed inside a render pass unless the pass was
    // set up for them.
    renderPass_.end();
    Barriers barriers;
    for (const D3D12_RESOURCE_BARRIER& barrier :
        CommandStream::elementsOf<BarrierCommand, D3D12_RESOURCE_BARRIER>(command, command.count)) {
        if (barrier.Type != D3D12_RESOURCE_BARRIER_TYPE_TRANSITION) {
            // UAV and aliasing barriers order all earlier memory accesses before all later ones.
            barriers.global = true;
            barriers.sourceStages |= VK_PIPELINE_STAGE_ALL_COMMANDS_BIT;
            barriers.destinationStages |= VK_PIPELINE_STAGE_ALL_COMMANDS_BIT;
            continue;
        }
        const D3D12_RESOURCE_TRANSITION_BARRIER& transition = barrier.Transition;
        Resource& resource = *resourceOf(transition.pResource);
        // Has to come before the transition: the barrier starts from the layout of the tracked
        // state, which a new image does not have yet.
        prepareImage(resource);
        if (transition.Subresource != D3D12_RESOURCE_BARRIER_ALL_SUBRESOURCES) {
            // The local variable named transition hides the method, hence the explicit this.
            this->transition(resource, transition.Subresource, transition.StateBefore, transition.StateAfter, barriers);
            continue;
        }
        // Both planes of a depth-stencil image move together, so walking the first plane covers them.
        unsigned count = hasTwoPlanes(resource) ? resource.subresourceCount() / 2 : resource.subresourceCount();
        // With 3 mips, 2 layers and 2 planes there are 12 subresources, and the loop visits 6. The
        // others follow inside transition().
        for (unsigned subresource = 0; subresource < count; ++subresource)
            this->transition(resource, subresource, transition.StateBefore, transition.StateAfter, barriers);
    }
    record(barriers);
    // Buffer and global barriers leave descriptor sets valid; only image barriers change layouts.
    if (!barriers.images.empty())
        imageLayoutsChanged();
}

void CommandTranslator::copyBuffer(const CopyBufferCommand& command)
{
    renderPass_.end();
    // Vulkan does not accept a copy region of size 0.
    if (command.byteCount == 0)
        return;
    // The source offset comes first in the Vulkan struct, while the record lists the destination
    // first. Buffers have no layout, so no state is checked or changed here.
    VkBufferCopy region{command.sourceOffset, command.destinationOffset, command.byteCount};
    vkCmdCopyBuffer(buffer_, command.source->buffer(), command.destination->buffer(), 1, &region);
}

// Returns the layout the transfer command must name. If the tracked state does not allow the
// transfer, the misuse is reported and the subresource moved to the transfer layout, with the
// tracked state left alone. Each call therefore needs a restoreAfterTransfer with the same
// arguments and the returned layout.
VkImageLayout CommandTranslator::layoutForTransfer(
    Resource& resource, unsigned subresource, bool writes, const char* command)
{
    prepareImage(resource);
    D3D12_RESOURCE_STATES state = resource.trackedStates()[subresource];
    VulkanUse use = vulkanUseOf(state);
    if (copyMayUse(use.layout, writes))
        return use.layout;
    device_.reportUsageError("%s: the %s subresource %u is in state 0x%X, not %s.", command,
        writes ? "destination" : "source", subresource, static_cast<unsigned>(state),
        writes ? "COPY_DEST or RESOLVE_DEST" : "COPY_SOURCE or RESOLVE_SOURCE");
    VkImageLayout transfer = writes ? VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL : VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL;
    VkAccessFlags access = writes ? VK_ACCESS_TRANSFER_WRITE_BIT : VK_ACCESS_TRANSFER_READ_BIT;
    VkImageMemoryBarrier barrier = imageBarrier(resource, subresource, use.layout, transfer, use.access, access);
    vkCmdPipelineBarrier(buffer_, use.stages, VK_PIPELINE_STAGE_TRANSFER_BIT, 0, 0, nullptr, 0, nullptr, 1, &barrier);
    return transfer;
}

// Undoes layoutForTransfer. The tracked state was never changed, so it still tells which layout to
// return to: an image tracked in the color attachment layout goes to a transfer layout for the
// copy, then back.
void CommandTranslator::restoreAfterTransfer(
    Resource& resource, unsigned subresource, bool writes, VkImageLayout usedLayout)
{
    VulkanUse use = vulkanUseOf(resource.trackedStates()[subresource]);
    // The transfer ran in the layout of the state itself, so there was no temporary change to
    // undo.
    if (use.layout == usedLayout)
        return;
    VkAccessFlags access = writes ? VK_ACCESS_TRANSFER_WRITE_BIT : VK_ACCESS_TRANSFER_READ_BIT;
    VkImageMemoryBarrier barrier = imageBarrier(resource, subresource, usedLayout, use.layout, access, use.access);
    vkCmdPipelineBarrier(buffer_, VK_PIPELINE_STAGE_TRANSFER_BIT, use.stages, 0, 0, nullptr, 0, nullptr, 1, &barrier);
}

// Copies between two textures, or between a texture and a footprint in a buffer, in either
// direction. Buffer to buffer copies have their own command.
void CommandTranslator::copyTexture(const CopyTextureCommand& command)
{
    renderPass_.end();
    CopyRegion region = copyRegionOf(command);
    // Zero extents are not valid in Vulkan. Returning here also avoids layout changes for a copy
    // that does nothing.
    if (region.width == 0 || region.height == 0 || region.depth == 0)
        return;
    const TextureCopyPlace& to = command.destination;
    const TextureCopyPlace& from = command.source;

    if (!to.placed && !from.placed) {
        // Both layouts must be settled before the copy is recorded, as vkCmdCopyImage names them.
        // They are restored in reverse order below.
        VkImageLayout sourceLayout = layoutForTransfer(*from.resource, from.subresource, false, "CopyTextureRegion");
        VkImageLayout destinationLayout = layoutForTransfer(*to.resource, to.subresource, true, "CopyTextureRegion");
        VkImageCopy copy{};
        copy.srcSubresource = copyLayers(*from.resource, from.subresource);
        copy.srcOffset = {static_cast<std::int32_t>(region.sourceX), static_cast<std::int32_t>(region.sourceY),
            static_cast<std::int32_t>(region.sourceZ)};
        copy.dstSubresource = copyLayers(*to.resource, to.subresource);
        copy.dstOffset = {static_cast<std::int32_t>(region.destinationX),
            static_cast<std::int32_t>(region.destinationY), static_cast<std::int32_t>(region.destinationZ)};
        copy.extent = {region.width, region.height, region.depth};
        vkCmdCopyImage(
            buffer_, from.resource->image(), sourceLayout, to.resource->image(), destinationLayout, 1, &copy);
        restoreAfterTransfer(*to.resource, to.subresource, true, destinationLayout);
        restoreAfterTransfer(*from.resource, from.subresource, false, sourceLayout);
        return;
    }

    // From here on exactly one side is expected to be a footprint. The copy is described as buffer
    // and texture, with writesTexture giving the direction, so both directions share the code
    // below.
    const TextureCopyPlace& placed = to.placed ? to : from;
    const TextureCopyPlace& texture = to.placed ? from : to;
    bool writesTexture = !to.placed;
    UINT bufferX = writesTexture ? region.sourceX : region.destinationX;
    UINT bufferY = writesTexture ? region.sourceY : region.destinationY;
    UINT bufferZ = writesTexture ? region.sourceZ : region.destinationZ;
    UINT imageX = writesTexture ? region.destinationX : region.sourceX;
    UINT imageY = writesTexture ? region.destinationY : region.sourceY;
    UINT imageZ = writesTexture ? region.destinationZ : region.sourceZ;
    // Dereferenced without a test, so the footprint's format must be one that footprintShape
    // knows.
    FootprintShape shape = *footprintShape(placed.footprint.Footprint);

    VkBufferImageCopy copy{};
    // The position inside the footprint goes entirely into this byte offset, as Vulkan has no
    // separate x, y, z for the buffer side.
    copy.bufferOffset = footprintByteOffset(placed.footprint, bufferX, bufferY, bufferZ);
    // Vulkan wants the row length in texels, not bytes. A pitch of 256 gives 64 texels with 4-byte
    // blocks 1 texel wide, and 128 with 8-byte blocks 4 texels wide.
    copy.bufferRowLength = placed.footprint.Footprint.RowPitch / shape.blockBytes * shape.blockWidth;
    copy.bufferImageHeight = placed.footprint.Footprint.Height;
    copy.imageSubresource = copyLayers(*texture.resource, texture.subresource);
    copy.imageOffset = {
        static_cast<std::int32_t>(imageX), static_cast<std::int32_t>(imageY), static_cast<std::int32_t>(imageZ)};
    copy.imageExtent = {region.width, region.height, region.depth};

    // Only the texture needs a layout; the footprint's side is a plain buffer.
    VkImageLayout layout =
        layoutForTransfer(*texture.resource, texture.subresource, writesTexture, "CopyTextureRegion");
    if (writesTexture)
        vkCmdCopyBufferToImage(buffer_, placed.resource->buffer(), texture.resource->image(), layout, 1, &copy);
    else
        vkCmdCopyImageToBuffer(buffer_, texture.resource->image(), layout, placed.resource->buffer(), 1, &copy);
    restoreAfterTransfer(*texture.resource, texture.subresource, writesTexture, layout);
}

// Blits the first subresource of the back buffer into the window's image and leaves that image
// ready for presenting. The window's image is no Resource, so it has no tracked state and its
// barriers are written out here.
void CommandTranslator::presentCopy(const PresentCopyCommand& command)
{
    renderPass_.end();
    Resource& backBuffer = *command.backBuffer;
    VkImageLayout layout = layoutForTransfer(backBuffer, 0, false, "Present");
    // The window's image holds nothing worth keeping before the copy.
    auto barrier = vulkanStruct<VkImageMemoryBarrier>(VK_STRUCTURE_TYPE_IMAGE_MEMORY_BARRIER);
    barrier.srcAccessMask = 0;
    barrier.dstAccessMask = VK_ACCESS_TRANSFER_WRITE_BIT;
    barrier.oldLayout = VK_IMAGE_LAYOUT_UNDEFINED;
    barrier.newLayout = VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL;
    barrier.srcQueueFamilyIndex = barrier.dstQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
    barrier.image = command.image;
    barrier.subresourceRange = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 1, 0, 1};
    // The source stage is the one at which the submission waits for the acquire semaphore. That
    // chains the layout change behind the acquire; an earlier stage could let it run before the
    // image is available.
    vkCmdPipelineBarrier(buffer_, VK_PIPELINE_STAGE_TRANSFER_BIT, VK_PIPELINE_STAGE_TRANSFER_BIT, 0, 0, nullptr, 0,
        nullptr, 1, &barrier);

    // Scaled to the window's size, as the platform stretches back buffers that do not fit.
    MipExtent source = mipExtent(backBuffer.desc(), 0);
    VkImageBlit blit{};
    blit.srcSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
    // The region is given by two corners; the first stays at 0, 0, 0 from the initialisation
    // above.
    blit.srcOffsets[1] = {std::int32_t(source.width), std::int32_t(source.height), 1};
    blit.dstSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
    blit.dstOffsets[1] = {std::int32_t(command.extent.width), std::int32_t(command.extent.height), 1};
    // A 1280x720 back buffer in a 1920x1080 window is filtered linearly. With equal sizes each
    // pixel maps to exactly one other, so nearest is enough and nothing is blurred.
    bool scaled = source.width != command.extent.width || source.height != command.extent.height;
    vkCmdBlitImage(buffer_, backBuffer.image(), layout, command.image, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, 1, &blit,
        scaled ? VK_FILTER_LINEAR : VK_FILTER_NEAREST);

    // The same barrier is reused for the way out: image and range stay, only accesses and layouts
    // change. Presenting requires this final layout, and no destination access is needed because
    // the present waits on a semaphore.
    barrier.srcAccessMask = VK_ACCESS_TRANSFER_WRITE_BIT;
    barrier.dstAccessMask = 0;
    barrier.oldLayout = VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL;
    barrier.newLayout = VK_IMAGE_LAYOUT_PRESENT_SRC_KHR;
    vkCmdPipelineBarrier(buffer_, VK_PIPELINE_STAGE_TRANSFER_BIT, VK_PIPELINE_STAGE_BOTTOM_OF_PIPE_BIT, 0, 0, nullptr,
        0, nullptr, 1, &barrier);
    restoreAfterTransfer(backBuffer, 0, false, layout);
}

// Resolves one whole subresource of a multisampled image into one of another image, with both
// offsets at 0.
void CommandTranslator::resolve(const ResolveCommand& command)
{
    renderPass_.end();
    Resource& from = *command.source;
    Resource& to = *command.destination;
    VkImageLayout sourceLayout = layoutForTransfer(from, command.sourceSubresource, false, "ResolveSubresource");
    VkImageLayout destinationLayout = layoutForTransfer(to, command.destinationSubresource, true, "ResolveSubresource");
    // The extent is that of the source's mip level, not of the full image, so the destination
    // subresource must be at least that large.
    MipExtent extent = mipExtent(from.desc(), subresourceAddress(from.desc(), command.sourceSubresource).mipLevel);
    VkImageResolve region{};
    region.srcSubresource = copyLayers(from, command.sourceSubresource);
    region.dstSubresource = copyLayers(to, command.destinationSubresource);
    region.extent = {extent.width, extent.height, 1};
    vkCmdResolveImage(buffer_, from.image(), sourceLayout, to.image(), destinationLayout, 1, &region);
    restoreAfterTransfer(to, command.destinationSubresource, true, destinationLayout);
    restoreAfterTransfer(from, command.sourceSubresource, false, sourceLayout);
}

} // namespace D3D12OnVulkan
