// The translation of draws and dispatches: pipelines for the bound targets, descriptor sets,
// and the state Vulkan keeps dynamic (viewports, scissors, topology, stencil reference, vertex
// and index buffers).
#include "CommandTranslator.hpp"

#include "Device.hpp"
#include "PipelineState.hpp"
#include "Resource.hpp"
#include "ResourceStateTable.hpp"
#include "Subresources.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

namespace D3D12OnVulkan {
namespace {

// One platform topology in Vulkan's terms: the exact topology set as dynamic state, the list
// topology that stands for its class and is compared with the pipeline's, and whether it is a
// strip, where an index may cut the primitive.
struct TopologyOf {
    VkPrimitiveTopology topology;
    VkPrimitiveTopology topologyClass;
    bool strip;
};

// Topologies with adjacency keep the class of their plain form, so a line list with adjacency
// still counts as lines.
TopologyOf topologyOf(D3D_PRIMITIVE_TOPOLOGY topology)
{
    constexpr VkPrimitiveTopology points = VK_PRIMITIVE_TOPOLOGY_POINT_LIST, lines = VK_PRIMITIVE_TOPOLOGY_LINE_LIST,
                                  triangles = VK_PRIMITIVE_TOPOLOGY_TRIANGLE_LIST;
    switch (topology) {
    case D3D_PRIMITIVE_TOPOLOGY_POINTLIST: return {points, points, false};
    case D3D_PRIMITIVE_TOPOLOGY_LINELIST: return {lines, lines, false};
    case D3D_PRIMITIVE_TOPOLOGY_LINESTRIP: return {VK_PRIMITIVE_TOPOLOGY_LINE_STRIP, lines, true};
    case D3D_PRIMITIVE_TOPOLOGY_TRIANGLELIST: return {triangles, triangles, false};
    case D3D_PRIMITIVE_TOPOLOGY_TRIANGLESTRIP: return {VK_PRIMITIVE_TOPOLOGY_TRIANGLE_STRIP, triangles, true};
    case D3D_PRIMITIVE_TOPOLOGY_LINELIST_ADJ: return {VK_PRIMITIVE_TOPOLOGY_LINE_LIST_WITH_ADJACENCY, lines, false};
    case D3D_PRIMITIVE_TOPOLOGY_LINESTRIP_ADJ: return {VK_PRIMITIVE_TOPOLOGY_LINE_STRIP_WITH_ADJACENCY, lines, true};
    case D3D_PRIMITIVE_TOPOLOGY_TRIANGLELIST_ADJ:
        return {VK_PRIMITIVE_TOPOLOGY_TRIANGLE_LIST_WITH_ADJACENCY, triangles, false};
    case D3D_PRIMITIVE_TOPOLOGY_TRIANGLESTRIP_ADJ:
        return {VK_PRIMITIVE_TOPOLOGY_TRIANGLE_STRIP_WITH_ADJACENCY, triangles, true};
    // Anything else, such as an undefined topology or a patch list, gets a value that names no
    // real topology, for the class comparison in prepareDraw to turn down.
    default: return {VK_PRIMITIVE_TOPOLOGY_MAX_ENUM, VK_PRIMITIVE_TOPOLOGY_MAX_ENUM, false};
    }
}

// The layouts an attachment may be drawn to in.
bool drawable(VkImageLayout layout, bool depthStencil, bool readOnly)
{
    // The general layout permits every kind of attachment access, so it needs no transition.
    if (layout == VK_IMAGE_LAYOUT_GENERAL)
        return true;
    if (!depthStencil)
        return layout == VK_IMAGE_LAYOUT_COLOR_ATTACHMENT_OPTIMAL;
    // The read-only layout serves only a view that writes neither depth nor stencil.
    return layout == VK_IMAGE_LAYOUT_DEPTH_STENCIL_ATTACHMENT_OPTIMAL ||
           (readOnly && layout == VK_IMAGE_LAYOUT_DEPTH_STENCIL_READ_ONLY_OPTIMAL);
}

} // namespace

// Brings the layers a view covers into a state they can be drawn to in and returns the Vulkan
// layout of the first one. Layers already in a usable layout are left alone; the others are
// reported as misuse and moved, so the draw can still go ahead.
VkImageLayout CommandTranslator::prepareAttachment(const DescriptorSlot& view)
{
    Resource& texture = *view.resource;
    const D3D12_RESOURCE_DESC& desc = texture.desc();
    bool depthStencil = view.kind == DescriptorKind::DepthStencil;
    // Read-only means that all aspects of the view are. With read-only depth but writable stencil
    // the two masks differ, and the depth-write state is wanted.
    bool readOnly = depthStencil && view.readOnlyAspects == view.aspects;
    D3D12_RESOURCE_STATES wanted = !depthStencil ? D3D12_RESOURCE_STATE_RENDER_TARGET
                                   : readOnly    ? D3D12_RESOURCE_STATE_DEPTH_READ
                                                 : D3D12_RESOURCE_STATE_DEPTH_WRITE;
    prepareImage(texture);
    Barriers barriers;
    for (unsigned layer = view.image.firstLayer; layer < unsigned(view.image.firstLayer) + view.image.layerCount;
         ++layer) {
        // Both planes of a depth-stencil image share one layout, so the first plane speaks for them.
        unsigned subresource = view.image.firstMip + layer * unsigned(desc.MipLevels);
        // Subresources are numbered mip first, then layer: with 10 mips, mip 2 of layer 3 is 2 + 3
        // * 10 = 32.
        D3D12_RESOURCE_STATES state = texture.trackedStates()[subresource];
        if (drawable(vulkanUseOf(state).layout, depthStencil, readOnly))
            continue;
        device_.reportUsageError("A %s is drawn to in state 0x%X; it is moved to state 0x%X.",
            depthStencil ? "depth stencil" : "render target", static_cast<unsigned>(state),
            static_cast<unsigned>(wanted));
        transition(texture, subresource, state, wanted, barriers);
    }
    // The barriers of all layers are gathered by the loop and recorded together.
    record(barriers);
    if (!barriers.images.empty())
        imageLayoutsChanged();
    unsigned first = view.image.firstMip + unsigned(view.image.firstLayer) * unsigned(desc.MipLevels);
    // Looked up after the loop, because a transition there may have moved the first layer to
    // another state.
    return vulkanUseOf(texture.trackedStates()[first]).layout;
}

// The smallest extent from the origin that holds all viewports, but at least 1 by 1. A viewport at
// x = 10.5 with width 100 ends at 110.5 and gives 111. Negative ends become 0 before the
// conversion, since converting a negative float to an unsigned integer is undefined.
VkExtent2D CommandTranslator::viewportExtent() const
{
    VkExtent2D extent{1, 1};
    for (std::uint32_t i = 0; i < viewportCount_; ++i) {
        const D3D12_VIEWPORT& viewport = viewports_[i];
        extent.width = std::max(
            extent.width, static_cast<std::uint32_t>(std::max(0.0f, std::ceil(viewport.TopLeftX + viewport.Width))));
        extent.height = std::max(
            extent.height, static_cast<std::uint32_t>(std::max(0.0f, std::ceil(viewport.TopLeftY + viewport.Height))));
    }
    return extent;
}

// Records the dynamic state that has changed since it was last recorded, each group under its own
// flag. It must follow renderPass_.begin, whose extent it reads, and the choice of pipeline, on
// which primitive restart depends.
void CommandTranslator::bindDynamicState()
{
    VkExtent2D area = renderPass_.extent();
    // The extent counts as a change too, because the default viewport and scissor are made from
    // it.
    if (viewportsChanged_ || area.width != dynamicExtent_.width || area.height != dynamicExtent_.height) {
        // Viewports flip y: the platform's y runs down the target, Vulkan's clip space up.
        std::array<VkViewport, 16> viewports;
        std::array<VkRect2D, 16> scissors;
        // At least one viewport is needed for drawing, so with none set a single one covering the
        // whole area stands in.
        std::uint32_t count = std::max(viewportCount_, 1u);
        for (std::uint32_t i = 0; i < count; ++i) {
            D3D12_VIEWPORT viewport =
                i < viewportCount_ ? viewports_[i] : D3D12_VIEWPORT{0, 0, float(area.width), float(area.height), 0, 1};
            // The flip starts at the bottom edge and uses a negative height: top 0 and height 600
            // become y 600 and height -600, so clip-space y = 1 lands on 600 - 300 - 300 = 0, the
            // top row. Depth bounds are clamped because Vulkan by default accepts only 0 to 1.
            viewports[i] = VkViewport{viewport.TopLeftX, viewport.TopLeftY + viewport.Height, viewport.Width,
                -viewport.Height, std::clamp(viewport.MinDepth, 0.0f, 1.0f), std::clamp(viewport.MaxDepth, 0.0f, 1.0f)};
            if (i < scissorCount_) {
                const D3D12_RECT& rect = scissors_[i];
                // Vulkan refuses negative scissor offsets, so the corner is clamped and the size
                // measured from the clamped corner: left -10 and right 50 give offset 0 and width
                // 50. A rectangle whose right lies before its left gets width 0 and lets nothing
                // through.
                std::int32_t left = std::max<LONG>(rect.left, 0), top = std::max<LONG>(rect.top, 0);
                scissors[i] = VkRect2D{{left, top}, {std::uint32_t(std::max<std::int64_t>(rect.right - left, 0)),
                                                        std::uint32_t(std::max<std::int64_t>(rect.bottom - top, 0))}};
            } else {
                // A viewport without its own scissor rectangle gets the whole area. Vulkan
                // requires as many scissors as viewports, hence the shared count.
                scissors[i] = VkRect2D{{0, 0}, area};
            }
        }
        vkCmdSetViewportWithCount(buffer_, count, viewports.data());
        vkCmdSetScissorWithCount(buffer_, count, scissors.data());
        viewportsChanged_ = false;
        dynamicExtent_ = area;
    }
    if (topologyChanged_) {
        TopologyOf topology = topologyOf(topology_);
        vkCmdSetPrimitiveTopology(buffer_, topology.topology);
        // Restart is turned on only for strips whose pipeline state asks for a cut value; in a
        // list, the cut value stays an ordinary index.
        vkCmdSetPrimitiveRestartEnable(buffer_, topology.strip && pipeline_->stripCut());
        topologyChanged_ = false;
    }
    if (stencilChanged_) {
        vkCmdSetStencilReference(buffer_, VK_STENCIL_FACE_FRONT_AND_BACK, stencilReference_);
        stencilChanged_ = false;
    }
    if (!blendConstantsSet_) {
        // The platform's blend factor when none is set.
        const float ones[4] = {1, 1, 1, 1};
        vkCmdSetBlendConstants(buffer_, ones);
        blendConstantsSet_ = true;
    }
    // Each bit marks a changed slot, and each pass binds one run of neighboring bits. For 0b1101
    // the first pass binds slot 0, the second finds first = 2 and count = 2 and binds slots 2 and
    // 3, and then the mask is 0.
    while (vertexBuffersChanged_) {
        std::uint32_t first = static_cast<std::uint32_t>(std::countr_zero(vertexBuffersChanged_));
        std::uint32_t count = static_cast<std::uint32_t>(std::countr_one(vertexBuffersChanged_ >> first));
        std::array<VkBuffer, 32> buffers;
        std::array<VkDeviceSize, 32> offsets, sizes, strides;
        for (std::uint32_t i = 0; i < count; ++i) {
            const VertexBufferBinding& binding = vertexBuffers_[first + i];
            buffers[i] = binding.buffer;
            // Vulkan requires offset 0 where the buffer is null.
            offsets[i] = binding.buffer ? binding.offset : 0;
            sizes[i] = binding.buffer ? binding.size : VK_WHOLE_SIZE;
            strides[i] = binding.stride;
        }
        vkCmdBindVertexBuffers2(buffer_, first, count, buffers.data(), offsets.data(), sizes.data(), strides.data());
        // Shifting a 32-bit value by 32 is undefined, so a full run is handled apart. Otherwise
        // count 2 at first 2 gives 0b11 << 2 = 0b1100, the bits just bound.
        std::uint32_t run = count >= 32 ? ~0u : ((1u << count) - 1) << first;
        vertexBuffersChanged_ &= ~run;
    }
    // With no buffer set the flag stays up, so the binding is made once there is one. Draws
    // without indices may pass here in that state.
    if (indexBufferChanged_ && indexBuffer_.buffer) {
        vkCmdBindIndexBuffer(buffer_, indexBuffer_.buffer, indexBuffer_.offset, indexBuffer_.indexType);
        indexBufferChanged_ = false;
    }
}

// Gets everything in place for one draw and returns false if the draw must be left out. The checks
// that need no render pass come first, so a draw they refuse neither begins one nor records
// anything.
bool CommandTranslator::prepareDraw(bool indexed)
{
    if (!pipeline_ || pipeline_->isCompute()) {
        device_.reportUsageError("A draw without a graphics pipeline state is left out.");
        return false;
    }
    TopologyOf topology = topologyOf(topology_);
    if (topology.topologyClass != pipeline_->topologyClass()) {
        device_.reportUsageError("A draw whose topology does not fit its pipeline state's type is left out.");
        return false;
    }
    if (indexed && !indexBuffer_.buffer) {
        device_.reportUsageError("An indexed draw without an index buffer is left out.");
        return false;
    }
    // With no viewport set the loop passes and bindDynamicState supplies a default. The negated
    // comparison also catches a width that is not a number. Only a height of exactly 0 is empty
    // here; a negative one goes on to be drawn.
    for (std::uint32_t i = 0; i < viewportCount_; ++i) {
        // Empty viewports draw nothing.
        if (!(viewports_[i].Width > 0) || viewports_[i].Height == 0)
            return false;
    }
    // Must precede the calls below: the formats that select the pipeline are read from the pass.
    renderPass_.begin(viewportExtent());
    AttachmentFormats formats = renderPass_.formats();
    // Without attachments no target gives a sample count, so the pipeline state's declared one is
    // used.
    if (formats.colorCount == 0 && formats.depthStencil == VK_FORMAT_UNDEFINED)
        formats.samples = pipeline_->declaredSamples();
    VkPipeline pipeline = pipeline_->graphicsPipeline(formats);
    if (!pipeline) {
        device_.reportUsageError("The device refused the pipeline for the bound targets; the draw is left out.");
        return false;
    }
    // Compares the Vulkan handle, not the pipeline state, since one state can yield different
    // pipelines for different target formats.
    if (pipeline != boundGraphicsPipeline_) {
        vkCmdBindPipeline(buffer_, VK_PIPELINE_BIND_POINT_GRAPHICS, pipeline);
        boundGraphicsPipeline_ = pipeline;
        topologyChanged_ = true; // the restart setting depends on the pipeline state
    }
    if (!graphics_.bind(*pipeline_, heaps_)) {
        device_.reportUsageError("Descriptor sets for a draw could not be made; the draw is left out.");
        return false;
    }
    // Comes last, so that it sees topologyChanged_ as raised above. A draw left out earlier keeps
    // its change flags, and the next successful draw records them.
    bindDynamicState();
    return true;
}

void CommandTranslator::draw(const CommandHeader& command)
{
    // The type in the header tells which record the command is, and recordOf must be asked for
    // that same type.
    bool indexed = command.type == CommandType::DrawIndexed;
    if (!prepareDraw(indexed))
        return;
    if (indexed) {
        const auto& record = recordOf<DrawIndexedCommand>(command);
        vkCmdDrawIndexed(buffer_, record.indexCount, record.instanceCount, record.firstIndex, record.vertexOffset,
            record.firstInstance);
    } else {
        const auto& record = recordOf<DrawCommand>(command);
        vkCmdDraw(buffer_, record.vertexCount, record.instanceCount, record.firstVertex, record.firstInstance);
    }
}

void CommandTranslator::dispatch(const DispatchCommand& command)
{
    // Vulkan does not allow a dispatch inside a render pass, so an open one is ended first, even
    // if the dispatch is then left out.
    renderPass_.end();
    if (!pipeline_ || !pipeline_->isCompute()) {
        device_.reportUsageError("A dispatch without a compute pipeline state is left out.");
        return;
    }
    // Compute has its own bind point in Vulkan, so its bound pipeline is remembered apart from the
    // graphics one and neither disturbs the other.
    if (pipeline_->computePipeline() != boundComputePipeline_) {
        boundComputePipeline_ = pipeline_->computePipeline();
        vkCmdBindPipeline(buffer_, VK_PIPELINE_BIND_POINT_COMPUTE, boundComputePipeline_);
    }
    if (!compute_.bind(*pipeline_, heaps_)) {
        device_.reportUsageError("Descriptor sets for a dispatch could not be made; the dispatch is left out.");
        return;
    }
    vkCmdDispatch(buffer_, command.x, command.y, command.z);
}

} // namespace D3D12OnVulkan
