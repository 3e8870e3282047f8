/*
 * Decides how a texture is seen through a view: which Vulkan format, which aspects and which
 * channel order. The path splits on the image's own format, since depth images keep that format
 * and differ only in aspect, while colour images may take the requested one. A caller's component
 * mapping is then laid over the result by mappedComponents.
 */
#include "ViewFormats.hpp"

#include "FormatTable.hpp"
#include "Resource.hpp"

namespace D3D12OnVulkan {
namespace {

constexpr VkComponentMapping identity{
    VK_COMPONENT_SWIZZLE_R, VK_COMPONENT_SWIZZLE_G, VK_COMPONENT_SWIZZLE_B, VK_COMPONENT_SWIZZLE_A};

// Formats stored in a Vulkan format of other channels: alpha-only as red, and the X8 formats,
// whose fourth byte is unused.
VkComponentMapping formatComponents(DXGI_FORMAT format)
{
    switch (format) {
    case DXGI_FORMAT_A8_UNORM:
        return {
            VK_COMPONENT_SWIZZLE_ZERO, VK_COMPONENT_SWIZZLE_ZERO, VK_COMPONENT_SWIZZLE_ZERO, VK_COMPONENT_SWIZZLE_R};
    case DXGI_FORMAT_B8G8R8X8_UNORM:
    case DXGI_FORMAT_B8G8R8X8_TYPELESS:
    case DXGI_FORMAT_B8G8R8X8_UNORM_SRGB:
        return {VK_COMPONENT_SWIZZLE_R, VK_COMPONENT_SWIZZLE_G, VK_COMPONENT_SWIZZLE_B, VK_COMPONENT_SWIZZLE_ONE};
    default: return identity;
    }
}

bool namesStencil(DXGI_FORMAT format)
{
    return format == DXGI_FORMAT_X24_TYPELESS_G8_UINT || format == DXGI_FORMAT_X32_TYPELESS_G8X24_UINT;
}

// Only the two combined formats carry stencil; an attachment view of them covers both aspects.
VkImageAspectFlags depthAspects(VkFormat format)
{
    return format == VK_FORMAT_D24_UNORM_S8_UINT || format == VK_FORMAT_D32_SFLOAT_S8_UINT
               ? VK_IMAGE_ASPECT_DEPTH_BIT | VK_IMAGE_ASPECT_STENCIL_BIT
               : VK_IMAGE_ASPECT_DEPTH_BIT;
}

} // namespace

// Formats outside these four, stencil-only VK_FORMAT_S8_UINT among them, take the colour path in
// viewFormatOf.
bool isDepthFormat(VkFormat format)
{
    return format == VK_FORMAT_D16_UNORM || format == VK_FORMAT_D32_SFLOAT || format == VK_FORMAT_D24_UNORM_S8_UINT ||
           format == VK_FORMAT_D32_SFLOAT_S8_UINT;
}

std::optional<ViewFormat> viewFormatOf(const Resource& texture, DXGI_FORMAT format, ViewPurpose purpose)
{
    VkFormat imageFormat = texture.vulkanFormat();
    const FormatInfo* requested = findFormat(format == DXGI_FORMAT_UNKNOWN ? texture.desc().Format : format);
    if (!requested)
        return std::nullopt;

    // Each purpose returns inside this branch, so the code after it deals with colour images only.
    if (isDepthFormat(imageFormat)) {
        // Depth data is viewed only through the depth format, one aspect at a time for sampling.
        switch (purpose) {
        case ViewPurpose::RenderTarget: return std::nullopt;
        case ViewPurpose::DepthStencil: return ViewFormat{imageFormat, depthAspects(imageFormat), identity};
        case ViewPurpose::Sample:
            // The requested format matters here only for picking the aspect: X24_TYPELESS_G8_UINT
            // selects stencil, and gives nothing on a D16 image, which has none.
            if (namesStencil(requested->format)) {
                if (!(depthAspects(imageFormat) & VK_IMAGE_ASPECT_STENCIL_BIT))
                    return std::nullopt;
                // The platform hands the stencil value over in the second component.
                return ViewFormat{imageFormat, VK_IMAGE_ASPECT_STENCIL_BIT,
                    {VK_COMPONENT_SWIZZLE_ZERO, VK_COMPONENT_SWIZZLE_R, VK_COMPONENT_SWIZZLE_ZERO,
                        VK_COMPONENT_SWIZZLE_ONE}};
            }
            return ViewFormat{imageFormat, VK_IMAGE_ASPECT_DEPTH_BIT, identity};
        }
    }

    if (purpose == ViewPurpose::DepthStencil || requested->kind == FormatKind::Depth ||
        requested->kind == FormatKind::DepthStencil)
        return std::nullopt;
    VkFormat viewFormat = requested->vulkanFormat;
    const FormatInfo& own = *texture.format();
    // Vulkan allows another view format only on images created as mutable. An R32_FLOAT view of an
    // R16G16B16A16_FLOAT texture falls back, as 4 bytes differ from 8.
    if (viewFormat != imageFormat &&
        (!texture.mutableFormat() || requested->blockBytes != own.blockBytes || requested->kind != own.kind))
        viewFormat = imageFormat;
    // Vulkan demands identity components on attachment views, so only sampling gets the
    // reordering.
    VkComponentMapping components = purpose == ViewPurpose::Sample ? formatComponents(requested->format) : identity;
    return ViewFormat{viewFormat, VK_IMAGE_ASPECT_COLOR_BIT, components};
}

VkComponentMapping mappedComponents(VkComponentMapping base, UINT mapping)
{
    // Identity means the channel of its own position, so it must be named before it can move to
    // another position.
    const VkComponentSwizzle memory[4] = {base.r == VK_COMPONENT_SWIZZLE_IDENTITY ? VK_COMPONENT_SWIZZLE_R : base.r,
        base.g == VK_COMPONENT_SWIZZLE_IDENTITY ? VK_COMPONENT_SWIZZLE_G : base.g,
        base.b == VK_COMPONENT_SWIZZLE_IDENTITY ? VK_COMPONENT_SWIZZLE_B : base.b,
        base.a == VK_COMPONENT_SWIZZLE_IDENTITY ? VK_COMPONENT_SWIZZLE_A : base.a};
    VkComponentSwizzle result[4];
    for (unsigned component = 0; component < 4; ++component) {
        // Each component takes three bits, lowest first: 0 to 3 pick a channel, 4 gives zero and
        // the rest one. The default mapping 0x1688 yields 0, 1, 2, 3 and leaves the base
        // unchanged; its bit 12 is never read.
        unsigned source = (mapping >> (3 * component)) & 7;
        result[component] = source < 4                                               ? memory[source]
                            : source == D3D12_SHADER_COMPONENT_MAPPING_FORCE_VALUE_0 ? VK_COMPONENT_SWIZZLE_ZERO
                                                                                     : VK_COMPONENT_SWIZZLE_ONE;
    }
    return {result[0], result[1], result[2], result[3]};
}

} // namespace D3D12OnVulkan
