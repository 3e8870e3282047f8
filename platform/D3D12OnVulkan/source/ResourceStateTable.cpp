/*
 * Translates D3D12 resource states into the pipeline stages, access flags and image layout that a
 * Vulkan barrier needs. One table holds a row per state bit; a mask of all its bits, computed from
 * it at compile time, answers whether a state is known. The translation joins the rows of all bits
 * set in a combined state and settles on one layout for them. It doesn't reject unknown bits but
 * passes over them, so a caller that cares has to ask isKnownResourceState as well.
 */
#include "ResourceStateTable.hpp"

#include <array>

namespace D3D12OnVulkan {
namespace {

// One state bit and its Vulkan counterpart. The layout has a meaning for images only; rows for
// buffer uses carry GENERAL.
struct StateUse {
    D3D12_RESOURCE_STATES state;
    VkPipelineStageFlags stages;
    VkAccessFlags access;
    VkImageLayout layout;
};

constexpr VkPipelineStageFlags shaderStages =
    VK_PIPELINE_STAGE_VERTEX_SHADER_BIT | VK_PIPELINE_STAGE_FRAGMENT_SHADER_BIT | VK_PIPELINE_STAGE_COMPUTE_SHADER_BIT;
// Depth may be tested before or after the fragment shader runs, so both stages are named.
constexpr VkPipelineStageFlags depthStages =
    VK_PIPELINE_STAGE_EARLY_FRAGMENT_TESTS_BIT | VK_PIPELINE_STAGE_LATE_FRAGMENT_TESTS_BIT;

// Rows are matched by bit. COMMON is 0 and could never match, so it has no row and is handled
// apart.
constexpr std::array stateUses = {
    StateUse{D3D12_RESOURCE_STATE_VERTEX_AND_CONSTANT_BUFFER, VK_PIPELINE_STAGE_VERTEX_INPUT_BIT | shaderStages,
             VK_ACCESS_VERTEX_ATTRIBUTE_READ_BIT | VK_ACCESS_UNIFORM_READ_BIT, VK_IMAGE_LAYOUT_GENERAL},
    StateUse{D3D12_RESOURCE_STATE_INDEX_BUFFER, VK_PIPELINE_STAGE_VERTEX_INPUT_BIT, VK_ACCESS_INDEX_READ_BIT,
             VK_IMAGE_LAYOUT_GENERAL},
    StateUse{D3D12_RESOURCE_STATE_RENDER_TARGET, VK_PIPELINE_STAGE_COLOR_ATTACHMENT_OUTPUT_BIT,
             VK_ACCESS_COLOR_ATTACHMENT_READ_BIT | VK_ACCESS_COLOR_ATTACHMENT_WRITE_BIT,
             VK_IMAGE_LAYOUT_COLOR_ATTACHMENT_OPTIMAL},
    StateUse{D3D12_RESOURCE_STATE_UNORDERED_ACCESS, shaderStages, VK_ACCESS_SHADER_READ_BIT | VK_ACCESS_SHADER_WRITE_BIT,
             VK_IMAGE_LAYOUT_GENERAL},
    StateUse{D3D12_RESOURCE_STATE_DEPTH_WRITE, depthStages,
             VK_ACCESS_DEPTH_STENCIL_ATTACHMENT_READ_BIT | VK_ACCESS_DEPTH_STENCIL_ATTACHMENT_WRITE_BIT,
             VK_IMAGE_LAYOUT_DEPTH_STENCIL_ATTACHMENT_OPTIMAL},
    StateUse{D3D12_RESOURCE_STATE_DEPTH_READ, depthStages, VK_ACCESS_DEPTH_STENCIL_ATTACHMENT_READ_BIT,
             VK_IMAGE_LAYOUT_DEPTH_STENCIL_READ_ONLY_OPTIMAL},
    StateUse{D3D12_RESOURCE_STATE_NON_PIXEL_SHADER_RESOURCE,
             VK_PIPELINE_STAGE_VERTEX_SHADER_BIT | VK_PIPELINE_STAGE_COMPUTE_SHADER_BIT, VK_ACCESS_SHADER_READ_BIT,
             VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL},
    StateUse{D3D12_RESOURCE_STATE_PIXEL_SHADER_RESOURCE, VK_PIPELINE_STAGE_FRAGMENT_SHADER_BIT,
             VK_ACCESS_SHADER_READ_BIT, VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL},
    StateUse{D3D12_RESOURCE_STATE_STREAM_OUT, VK_PIPELINE_STAGE_ALL_COMMANDS_BIT, VK_ACCESS_MEMORY_WRITE_BIT,
             VK_IMAGE_LAYOUT_GENERAL},
    StateUse{D3D12_RESOURCE_STATE_INDIRECT_ARGUMENT, VK_PIPELINE_STAGE_DRAW_INDIRECT_BIT,
             VK_ACCESS_INDIRECT_COMMAND_READ_BIT, VK_IMAGE_LAYOUT_GENERAL},
    StateUse{D3D12_RESOURCE_STATE_COPY_DEST, VK_PIPELINE_STAGE_TRANSFER_BIT, VK_ACCESS_TRANSFER_WRITE_BIT,
             VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL},
    StateUse{D3D12_RESOURCE_STATE_COPY_SOURCE, VK_PIPELINE_STAGE_TRANSFER_BIT, VK_ACCESS_TRANSFER_READ_BIT,
             VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL},
    StateUse{D3D12_RESOURCE_STATE_RESOLVE_DEST, VK_PIPELINE_STAGE_TRANSFER_BIT, VK_ACCESS_TRANSFER_WRITE_BIT,
             VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL},
    StateUse{D3D12_RESOURCE_STATE_RESOLVE_SOURCE, VK_PIPELINE_STAGE_TRANSFER_BIT, VK_ACCESS_TRANSFER_READ_BIT,
             VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL},
};

// Derived from the table, so a new row makes its state known without a second list to maintain.
constexpr unsigned knownStates = [] {
    unsigned all = 0;
    for (const StateUse& use : stateUses)
        all |= use.state;
    return all;
}();

} // namespace

bool isKnownResourceState(D3D12_RESOURCE_STATES state)
{
    // One bit outside the table is enough for false. COMMON, being 0, passes.
    return (static_cast<unsigned>(state) & ~knownStates) == 0;
}

VulkanUse vulkanUseOf(D3D12_RESOURCE_STATES state)
{
    // The common state lets any later use follow, so it waits for and makes visible everything.
    if (state == D3D12_RESOURCE_STATE_COMMON)
        return VulkanUse{VK_PIPELINE_STAGE_ALL_COMMANDS_BIT, VK_ACCESS_MEMORY_READ_BIT | VK_ACCESS_MEMORY_WRITE_BIT,
                         VK_IMAGE_LAYOUT_GENERAL};
    // UNDEFINED marks that no layout has been chosen yet, which works because no row uses it.
    VulkanUse use{0, 0, VK_IMAGE_LAYOUT_UNDEFINED};
    bool single = true;
    for (const StateUse& entry : stateUses) {
        if (!(state & entry.state))
            continue;
        use.stages |= entry.stages;
        use.access |= entry.access;
        // The first matching row sets the layout and later ones must agree. Pixel and non-pixel
        // shader resource together keep SHADER_READ_ONLY_OPTIMAL; depth read with pixel shader
        // resource differ and end in GENERAL.
        if (use.layout == VK_IMAGE_LAYOUT_UNDEFINED)
            use.layout = entry.layout;
        else if (use.layout != entry.layout)
            single = false;
    }
    // A combination of states whose layouts differ (GENERIC_READ among them) needs one layout
    // that serves all of them.
    if (!single || use.layout == VK_IMAGE_LAYOUT_UNDEFINED)
        use.layout = VK_IMAGE_LAYOUT_GENERAL;
    // Reached when no row matched. The access stays 0, but a classic Vulkan barrier may not have
    // an empty stage mask, so it covers all commands.
    if (use.stages == 0)
        use.stages = VK_PIPELINE_STAGE_ALL_COMMANDS_BIT;
    return use;
}

} // namespace D3D12OnVulkan
