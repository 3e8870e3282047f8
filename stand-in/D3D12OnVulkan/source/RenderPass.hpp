// Render passes as translation infers them: the targets set last, begun by the first draw (with
// the clears recorded before it as load operations) and ended by whatever may not run inside a
// pass (barriers, copies, resolves, dispatches, new targets, the end of the list). Clears that
// no draw follows still happen when the pass ends.
#pragma once

#include "D3D12OnVulkan/Direct3D12.hpp"
#include "DescriptorSlot.hpp"
#include "GraphicsPipelineDescription.hpp"

#include <vulkan/vulkan.h>

#include <array>
#include <span>

namespace D3D12OnVulkan {

class CommandTranslator;

class RenderPass {
public:
    RenderPass(CommandTranslator& translator, VkCommandBuffer buffer) : translator_(translator), buffer_(buffer) { }

    void setTargets(std::span<const DescriptorSlot> colors, const DescriptorSlot* depthStencil);
    void clearColor(const DescriptorSlot& view, const FLOAT color[4], std::span<const D3D12_RECT> rects);
    void clearDepthStencil(const DescriptorSlot& view, VkImageAspectFlags aspects, FLOAT depth, UINT8 stencil,
        std::span<const D3D12_RECT> rects);

    // Begins rendering to the targets unless it runs; a pass without targets covers the extent.
    void begin(VkExtent2D extentWithoutTargets);
    void end();

    bool rendering() const { return rendering_; }
    const AttachmentFormats& formats() const { return formats_; }
    // The area every target covers; empty without targets.
    VkExtent2D extent() const { return extent_; }

private:
    struct Target {
        DescriptorSlot view;
        VkImageAspectFlags clearAspects; // what the pass's load operation clears
        VkClearValue clearValue;
    };

    std::uint32_t targetCount() const { return colorCount_ + (hasDepthStencil_ ? 1 : 0); }
    Target* boundTarget(const DescriptorSlot& view);
    void clearInside(const Target& target, std::uint32_t colorIndex, VkImageAspectFlags aspects, VkClearValue value,
        std::span<const D3D12_RECT> rects);
    // Renders once to the targets given, clearing what they ask, with no draw.
    void renderAlone(std::span<Target> targets, std::uint32_t colorCount, VkExtent2D extent);
    void beginRendering(std::span<Target> targets, std::uint32_t colorCount, VkExtent2D extent, std::uint32_t layers);

    CommandTranslator& translator_;
    VkCommandBuffer buffer_;
    std::array<Target, D3D12_SIMULTANEOUS_RENDER_TARGET_COUNT + 1> targets_{};
    std::uint32_t colorCount_ = 0;
    bool hasDepthStencil_ = false;
    bool rendering_ = false;
    AttachmentFormats formats_;
    VkExtent2D extent_{};
    std::uint32_t layers_ = 1;
};

} // namespace D3D12OnVulkan
