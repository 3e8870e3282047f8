/*
 * Records dynamic rendering passes and delays whole-view clears so that they can become load
 * operations. A clear of a bound target outside a pass is only noted in its Target; begin turns
 * the notes into clears as it opens the pass, and end records an otherwise empty pass for notes
 * still waiting. Clears with rectangles, or inside an open pass, are recorded directly. The
 * rendering_ flag tells whether the pass over the bound targets is open, and setTargets ends the
 * old pass before changing anything.
 */
#include "RenderPass.hpp"

#include "CommandTranslator.hpp"
#include "VulkanStruct.hpp"

#include <algorithm>
#include <cstring>

namespace D3D12OnVulkan {
namespace {

VkClearValue colorValue(const FLOAT color[4])
{
    VkClearValue value{};
    std::memcpy(value.color.float32, color, 4 * sizeof(float));
    return value;
}

VkExtent2D extentOf(const DescriptorSlot& view)
{
    return {view.image.width, view.image.height};
}

bool isDepthStencil(const DescriptorSlot& view)
{
    return view.kind == DescriptorKind::DepthStencil;
}

} // namespace

void RenderPass::setTargets(std::span<const DescriptorSlot> colors, const DescriptorSlot* depthStencil)
{
    // Must come first: it closes the pass or flushes pending clears using the old targets, counts
    // and extent.
    end();
    colorCount_ =
        static_cast<std::uint32_t>(std::min<std::size_t>(colors.size(), D3D12_SIMULTANEOUS_RENDER_TARGET_COUNT));
    hasDepthStencil_ = depthStencil != nullptr;
    formats_ = {};
    formats_.colorCount = colorCount_;
    // Starts at the maximum so the loop can take minimums. Targets of 1920x1080 and 2048x1024 give
    // a pass area of 1920x1024.
    extent_ = {~0u, ~0u};
    layers_ = ~0u;
    for (std::uint32_t i = 0; i < targetCount(); ++i) {
        // Colors fill the first slots and the depth-stencil view follows them. beginRendering
        // relies on this order to tell them apart.
        const DescriptorSlot& view = i < colorCount_ ? colors[i] : *depthStencil;
        targets_[i] = Target{view, 0, {}};
        if (i < colorCount_)
            formats_.colors[i] = view.format;
        else
            formats_.depthStencil = view.format;
        // The sample count comes from the first target alone.
        if (i == 0)
            formats_.samples = static_cast<VkSampleCountFlagBits>(view.samples);
        extent_.width = std::min(extent_.width, view.image.width);
        extent_.height = std::min(extent_.height, view.image.height);
        layers_ = std::min<std::uint32_t>(layers_, view.image.layerCount);
    }
    // Without targets the maximums would remain, so the extent is zeroed until begin supplies one.
    if (targetCount() == 0) {
        extent_ = {};
        layers_ = 1;
    }
}

// Matches by image view handle. The result points into targets_, which lets clearColor work out
// the slot number.
RenderPass::Target* RenderPass::boundTarget(const DescriptorSlot& view)
{
    for (std::uint32_t i = 0; i < targetCount(); ++i) {
        if (targets_[i].view.imageView == view.imageView)
            return &targets_[i];
    }
    return nullptr;
}

void RenderPass::clearColor(const DescriptorSlot& view, const FLOAT color[4], std::span<const D3D12_RECT> rects)
{
    VkClearValue value = colorValue(color);
    if (Target* target = boundTarget(view)) {
        // A full clear before the pass opens costs no command yet. A second one simply replaces
        // the value of the first.
        if (rects.empty() && !rendering_) {
            target->clearAspects = VK_IMAGE_ASPECT_COLOR_BIT;
            target->clearValue = value;
            return;
        }
        // Does nothing if the pass is open. Otherwise it applies clears already pending, so this
        // one lands on top of them. The empty extent is unused, as there is a target.
        begin({});
        clearInside(
            *target, static_cast<std::uint32_t>(target - targets_.data()), VK_IMAGE_ASPECT_COLOR_BIT, value, rects);
        return;
    }
    // A view that is no target is cleared in a pass of its own.
    end();
    // With rectangles no aspect is marked, so the pass loads the image and what lies outside them
    // survives.
    Target alone{view, rects.empty() ? VkImageAspectFlags(VK_IMAGE_ASPECT_COLOR_BIT) : 0, value};
    if (rects.empty()) {
        renderAlone(std::span(&alone, 1), 1, extentOf(view));
        return;
    }
    // This leaves rendering_ false, which makes clearInside measure by the view rather than by the
    // bound targets.
    beginRendering(std::span(&alone, 1), 1, extentOf(view), view.image.layerCount);
    clearInside(alone, 0, VK_IMAGE_ASPECT_COLOR_BIT, value, rects);
    vkCmdEndRendering(buffer_);
}

void RenderPass::clearDepthStencil(const DescriptorSlot& view, VkImageAspectFlags aspects, FLOAT depth, UINT8 stencil,
    std::span<const D3D12_RECT> rects)
{
    VkClearValue value{};
    value.depthStencil = {depth, stencil};
    if (Target* target = boundTarget(view)) {
        if (rects.empty() && !rendering_) {
            // A second clear of one aspect keeps the value the first gave the other.
            if (target->clearAspects & ~aspects) {
                // Clearing depth to 1.0 and then stencil to 5 arrives here the second time. Only
                // stencil changes, and the pending value becomes 1.0 and 5.
                if (aspects & VK_IMAGE_ASPECT_DEPTH_BIT)
                    target->clearValue.depthStencil.depth = depth;
                if (aspects & VK_IMAGE_ASPECT_STENCIL_BIT)
                    target->clearValue.depthStencil.stencil = stencil;
            } else {
                // Nothing pending lies outside these aspects, so the whole value can be replaced.
                target->clearValue = value;
            }
            // Aspects add up over several clears, and only marked ones are cleared when the pass
            // opens.
            target->clearAspects |= aspects;
            return;
        }
        begin({});
        clearInside(*target, 0, aspects, value, rects);
        return;
    }
    end();
    Target alone{view, rects.empty() ? aspects : 0, value};
    if (rects.empty()) {
        renderAlone(std::span(&alone, 1), 0, extentOf(view));
        return;
    }
    beginRendering(std::span(&alone, 1), 0, extentOf(view), view.image.layerCount);
    clearInside(alone, 0, aspects, value, rects);
    vkCmdEndRendering(buffer_);
}

// Must be called between the begin and end of a rendering pass, since vkCmdClearAttachments works
// only there. An empty rects list clears the whole area.
void RenderPass::clearInside(const Target& target, std::uint32_t colorIndex, VkImageAspectFlags aspects,
    VkClearValue value, std::span<const D3D12_RECT> rects)
{
    VkClearAttachment attachment{aspects, isDepthStencil(target.view) ? 0 : colorIndex, value};
    VkExtent2D area = rendering_ ? extent_ : extentOf(target.view);
    std::uint32_t layers = rendering_ ? layers_ : target.view.image.layerCount;
    auto clip = [](LONG value, std::uint32_t limit) {
        // Clamps in 64 bits, so negative edges and limits above the LONG range compare correctly.
        // In a 1920 wide area, edges -10 and 5000 become 0 and 1920.
        return static_cast<std::uint32_t>(std::clamp<std::int64_t>(value, 0, limit));
    };
    if (rects.empty()) {
        VkClearRect whole{{{0, 0}, area}, 0, layers};
        vkCmdClearAttachments(buffer_, 1, &attachment, 1, &whole);
        return;
    }
    for (const D3D12_RECT& rect : rects) {
        std::uint32_t left = clip(rect.left, area.width), right = clip(rect.right, area.width);
        std::uint32_t top = clip(rect.top, area.height), bottom = clip(rect.bottom, area.height);
        // Inverted rectangles and those wholly outside end up here: 2000 to 3000 in a width of
        // 1920 clamps to 1920 twice. Vulkan does not accept empty clear rectangles.
        if (right <= left || bottom <= top)
            continue;
        VkClearRect clipped{{{std::int32_t(left), std::int32_t(top)}, {right - left, bottom - top}}, 0, layers};
        vkCmdClearAttachments(buffer_, 1, &attachment, 1, &clipped);
    }
}

// Does nothing if a pass is open. The argument matters only when no target is bound.
void RenderPass::begin(VkExtent2D extentWithoutTargets)
{
    if (rendering_)
        return;
    VkExtent2D extent = targetCount() ? extent_ : extentWithoutTargets;
    // Vulkan needs a render area of at least one pixel each way.
    extent.width = std::max(extent.width, 1u);
    extent.height = std::max(extent.height, 1u);
    if (targetCount() == 0)
        extent_ = extent;
    beginRendering(std::span(targets_.data(), targetCount()), colorCount_, extent, layers_);
    rendering_ = true;
    // The load operations have taken these clears over. Left set, they would wipe the drawing when
    // a later pass begins or end flushes.
    for (Target& target : targets_)
        target.clearAspects = 0;
}

void RenderPass::end()
{
    if (rendering_) {
        vkCmdEndRendering(buffer_);
        rendering_ = false;
        // The borrowed extent belongs to this pass only; the next begin without targets brings its
        // own.
        if (targetCount() == 0)
            extent_ = {};
        return;
    }
    // No pass was opened since these clears were noted, so one must be recorded now or they would
    // be lost.
    bool pendingClears = false;
    for (std::uint32_t i = 0; i < targetCount(); ++i)
        pendingClears = pendingClears || targets_[i].clearAspects != 0;
    if (!pendingClears)
        return;
    renderAlone(std::span(targets_.data(), targetCount()), colorCount_, extent_);
    for (Target& target : targets_)
        target.clearAspects = 0;
}

// The pass holds no draws; its load operations do the clearing.
void RenderPass::renderAlone(std::span<Target> targets, std::uint32_t colorCount, VkExtent2D extent)
{
    std::uint32_t layers = ~0u;
    for (const Target& target : targets)
        layers = std::min<std::uint32_t>(layers, target.view.image.layerCount);
    beginRendering(targets, colorCount, extent, targets.empty() ? 1 : layers);
    vkCmdEndRendering(buffer_);
}

void RenderPass::beginRendering(
    std::span<Target> targets, std::uint32_t colorCount, VkExtent2D extent, std::uint32_t layers)
{
    std::array<VkRenderingAttachmentInfo, D3D12_SIMULTANEOUS_RENDER_TARGET_COUNT> colors{};
    auto depth = vulkanStruct<VkRenderingAttachmentInfo>(VK_STRUCTURE_TYPE_RENDERING_ATTACHMENT_INFO);
    auto stencil = depth;
    auto info = vulkanStruct<VkRenderingInfo>(VK_STRUCTURE_TYPE_RENDERING_INFO);
    for (std::uint32_t i = 0; i < targets.size(); ++i) {
        const Target& target = targets[i];
        // Has to precede vkCmdBeginRendering, because the layout it returns goes into the
        // attachment.
        VkImageLayout layout = translator_.prepareAttachment(target.view);
        auto attachment = vulkanStruct<VkRenderingAttachmentInfo>(VK_STRUCTURE_TYPE_RENDERING_ATTACHMENT_INFO);
        attachment.imageView = target.view.imageView;
        attachment.imageLayout = layout;
        attachment.storeOp = VK_ATTACHMENT_STORE_OP_STORE;
        attachment.clearValue = target.clearValue;
        if (i < colorCount) {
            attachment.loadOp = target.clearAspects ? VK_ATTACHMENT_LOAD_OP_CLEAR : VK_ATTACHMENT_LOAD_OP_LOAD;
            colors[i] = attachment;
            continue;
        }
        // One view feeds two attachments, so each aspect gets its own load operation. With only
        // depth pending, depth is cleared and stencil loaded.
        for (VkImageAspectFlagBits aspect : {VK_IMAGE_ASPECT_DEPTH_BIT, VK_IMAGE_ASPECT_STENCIL_BIT}) {
            // A format without stencil never sets the stencil attachment pointer.
            if (!(target.view.aspects & aspect))
                continue;
            VkRenderingAttachmentInfo& planar = aspect == VK_IMAGE_ASPECT_DEPTH_BIT ? depth : stencil;
            planar = attachment;
            planar.loadOp = target.clearAspects & aspect ? VK_ATTACHMENT_LOAD_OP_CLEAR : VK_ATTACHMENT_LOAD_OP_LOAD;
            // Read-only views keep what the image holds.
            if (target.view.readOnlyAspects & aspect)
                planar.storeOp = VK_ATTACHMENT_STORE_OP_NONE;
            (aspect == VK_IMAGE_ASPECT_DEPTH_BIT ? info.pDepthAttachment : info.pStencilAttachment) = &planar;
        }
    }
    info.renderArea = {{0, 0}, extent};
    info.layerCount = std::max(layers, 1u);
    info.colorAttachmentCount = colorCount;
    // This array and the depth and stencil structures are locals, so they need to last only until
    // the call below has read them.
    info.pColorAttachments = colors.data();
    vkCmdBeginRendering(buffer_, &info);
}

} // namespace D3D12OnVulkan
