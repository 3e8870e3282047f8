/*
 * Holds a constant table that pairs platform texel formats with Vulkan ones, and answers questions
 * about planes, copy layouts and aspects from its rows. The index that leads from a format number
 * to its row is worked out at compile time, so a lookup is two array reads without locks or
 * set-up. Callers start with findFormat, which may return null, and pass the row it gives to the
 * other functions. Those functions decide mainly by the row's kind, so a new row needs the right
 * builder as well as the right Vulkan format.
 */
#include "FormatTable.hpp"

#include <array>

namespace D3D12OnVulkan {
namespace {

// The small builders here fix the kind and flags of a row, so that the table states only what
// differs. A plain colour row has no depth format: a depth-stencil flag does not change what
// resourceVulkanFormat returns for it.
constexpr FormatInfo color(DXGI_FORMAT format, VkFormat vulkan, unsigned char bytes)
{
    return FormatInfo{format, vulkan, FormatKind::Color, bytes, false, VK_FORMAT_UNDEFINED};
}

// The optional depth format marks the families that can also back a depth buffer. In the table
// these are R32 with D32_SFLOAT and R16 with D16_UNORM; the other rows made here leave it
// undefined.
constexpr FormatInfo typeless(
    DXGI_FORMAT format, VkFormat vulkan, unsigned char bytes, VkFormat depth = VK_FORMAT_UNDEFINED)
{
    return FormatInfo{format, vulkan, FormatKind::Color, bytes, true, depth};
}

// The byte count is for a whole 4 x 4 block, not for a texel: BC1 has 8 bytes for 16 texels, BC7
// has 16.
constexpr FormatInfo compressed(DXGI_FORMAT format, VkFormat vulkan, unsigned char bytes, bool isTypeless = false)
{
    return FormatInfo{format, vulkan, FormatKind::Compressed, bytes, isTypeless, VK_FORMAT_UNDEFINED};
}

// The Vulkan format is a depth format already, so depthFormat can stay undefined and
// resourceVulkanFormat still returns a depth format with or without the flag.
constexpr FormatInfo depth(DXGI_FORMAT format, VkFormat vulkan, unsigned char bytes)
{
    return FormatInfo{format, vulkan, FormatKind::Depth, bytes, false, VK_FORMAT_UNDEFINED};
}

// The depth format repeats the Vulkan format, so even the typeless members of these families are
// created as the combined format whatever the flags say. The byte count describes the platform's
// packed texel (8 or 4); planeLayout does not use it, since it measures the two planes apart.
constexpr FormatInfo depthStencil(DXGI_FORMAT format, VkFormat vulkan, unsigned char bytes, bool isTypeless)
{
    return FormatInfo{format, vulkan, FormatKind::DepthStencil, bytes, isTypeless, vulkan};
}

// Typeless formats are created as one member of their family (views choose another later).
// Formats whose channel order Vulkan lacks use the nearest one of the same memory layout; the
// views of a later stage swizzle where the channels differ (A8, the X8 formats).
constexpr std::array formats = {
    typeless(DXGI_FORMAT_R32G32B32A32_TYPELESS, VK_FORMAT_R32G32B32A32_UINT, 16),
    color(DXGI_FORMAT_R32G32B32A32_FLOAT, VK_FORMAT_R32G32B32A32_SFLOAT, 16),
    color(DXGI_FORMAT_R32G32B32A32_UINT, VK_FORMAT_R32G32B32A32_UINT, 16),
    color(DXGI_FORMAT_R32G32B32A32_SINT, VK_FORMAT_R32G32B32A32_SINT, 16),
    typeless(DXGI_FORMAT_R32G32B32_TYPELESS, VK_FORMAT_R32G32B32_UINT, 12),
    color(DXGI_FORMAT_R32G32B32_FLOAT, VK_FORMAT_R32G32B32_SFLOAT, 12),
    color(DXGI_FORMAT_R32G32B32_UINT, VK_FORMAT_R32G32B32_UINT, 12),
    color(DXGI_FORMAT_R32G32B32_SINT, VK_FORMAT_R32G32B32_SINT, 12),
    typeless(DXGI_FORMAT_R16G16B16A16_TYPELESS, VK_FORMAT_R16G16B16A16_UINT, 8),
    color(DXGI_FORMAT_R16G16B16A16_FLOAT, VK_FORMAT_R16G16B16A16_SFLOAT, 8),
    color(DXGI_FORMAT_R16G16B16A16_UNORM, VK_FORMAT_R16G16B16A16_UNORM, 8),
    color(DXGI_FORMAT_R16G16B16A16_UINT, VK_FORMAT_R16G16B16A16_UINT, 8),
    color(DXGI_FORMAT_R16G16B16A16_SNORM, VK_FORMAT_R16G16B16A16_SNORM, 8),
    color(DXGI_FORMAT_R16G16B16A16_SINT, VK_FORMAT_R16G16B16A16_SINT, 8),
    typeless(DXGI_FORMAT_R32G32_TYPELESS, VK_FORMAT_R32G32_UINT, 8),
    color(DXGI_FORMAT_R32G32_FLOAT, VK_FORMAT_R32G32_SFLOAT, 8),
    color(DXGI_FORMAT_R32G32_UINT, VK_FORMAT_R32G32_UINT, 8),
    color(DXGI_FORMAT_R32G32_SINT, VK_FORMAT_R32G32_SINT, 8),
    depthStencil(DXGI_FORMAT_R32G8X24_TYPELESS, VK_FORMAT_D32_SFLOAT_S8_UINT, 8, true),
    depthStencil(DXGI_FORMAT_D32_FLOAT_S8X24_UINT, VK_FORMAT_D32_SFLOAT_S8_UINT, 8, false),
    depthStencil(DXGI_FORMAT_R32_FLOAT_X8X24_TYPELESS, VK_FORMAT_D32_SFLOAT_S8_UINT, 8, true),
    depthStencil(DXGI_FORMAT_X32_TYPELESS_G8X24_UINT, VK_FORMAT_D32_SFLOAT_S8_UINT, 8, true),
    typeless(DXGI_FORMAT_R10G10B10A2_TYPELESS, VK_FORMAT_A2B10G10R10_UINT_PACK32, 4),
    color(DXGI_FORMAT_R10G10B10A2_UNORM, VK_FORMAT_A2B10G10R10_UNORM_PACK32, 4),
    color(DXGI_FORMAT_R10G10B10A2_UINT, VK_FORMAT_A2B10G10R10_UINT_PACK32, 4),
    color(DXGI_FORMAT_R11G11B10_FLOAT, VK_FORMAT_B10G11R11_UFLOAT_PACK32, 4),
    typeless(DXGI_FORMAT_R8G8B8A8_TYPELESS, VK_FORMAT_R8G8B8A8_UNORM, 4),
    color(DXGI_FORMAT_R8G8B8A8_UNORM, VK_FORMAT_R8G8B8A8_UNORM, 4),
    color(DXGI_FORMAT_R8G8B8A8_UNORM_SRGB, VK_FORMAT_R8G8B8A8_SRGB, 4),
    color(DXGI_FORMAT_R8G8B8A8_UINT, VK_FORMAT_R8G8B8A8_UINT, 4),
    color(DXGI_FORMAT_R8G8B8A8_SNORM, VK_FORMAT_R8G8B8A8_SNORM, 4),
    color(DXGI_FORMAT_R8G8B8A8_SINT, VK_FORMAT_R8G8B8A8_SINT, 4),
    typeless(DXGI_FORMAT_R16G16_TYPELESS, VK_FORMAT_R16G16_UINT, 4),
    color(DXGI_FORMAT_R16G16_FLOAT, VK_FORMAT_R16G16_SFLOAT, 4),
    color(DXGI_FORMAT_R16G16_UNORM, VK_FORMAT_R16G16_UNORM, 4),
    color(DXGI_FORMAT_R16G16_UINT, VK_FORMAT_R16G16_UINT, 4),
    color(DXGI_FORMAT_R16G16_SNORM, VK_FORMAT_R16G16_SNORM, 4),
    color(DXGI_FORMAT_R16G16_SINT, VK_FORMAT_R16G16_SINT, 4),
    typeless(DXGI_FORMAT_R32_TYPELESS, VK_FORMAT_R32_UINT, 4, VK_FORMAT_D32_SFLOAT),
    depth(DXGI_FORMAT_D32_FLOAT, VK_FORMAT_D32_SFLOAT, 4),
    color(DXGI_FORMAT_R32_FLOAT, VK_FORMAT_R32_SFLOAT, 4),
    color(DXGI_FORMAT_R32_UINT, VK_FORMAT_R32_UINT, 4),
    color(DXGI_FORMAT_R32_SINT, VK_FORMAT_R32_SINT, 4),
    depthStencil(DXGI_FORMAT_R24G8_TYPELESS, VK_FORMAT_D24_UNORM_S8_UINT, 4, true),
    depthStencil(DXGI_FORMAT_D24_UNORM_S8_UINT, VK_FORMAT_D24_UNORM_S8_UINT, 4, false),
    depthStencil(DXGI_FORMAT_R24_UNORM_X8_TYPELESS, VK_FORMAT_D24_UNORM_S8_UINT, 4, true),
    depthStencil(DXGI_FORMAT_X24_TYPELESS_G8_UINT, VK_FORMAT_D24_UNORM_S8_UINT, 4, true),
    typeless(DXGI_FORMAT_R8G8_TYPELESS, VK_FORMAT_R8G8_UNORM, 2),
    color(DXGI_FORMAT_R8G8_UNORM, VK_FORMAT_R8G8_UNORM, 2),
    color(DXGI_FORMAT_R8G8_UINT, VK_FORMAT_R8G8_UINT, 2),
    color(DXGI_FORMAT_R8G8_SNORM, VK_FORMAT_R8G8_SNORM, 2),
    color(DXGI_FORMAT_R8G8_SINT, VK_FORMAT_R8G8_SINT, 2),
    typeless(DXGI_FORMAT_R16_TYPELESS, VK_FORMAT_R16_UINT, 2, VK_FORMAT_D16_UNORM),
    color(DXGI_FORMAT_R16_FLOAT, VK_FORMAT_R16_SFLOAT, 2),
    depth(DXGI_FORMAT_D16_UNORM, VK_FORMAT_D16_UNORM, 2),
    color(DXGI_FORMAT_R16_UNORM, VK_FORMAT_R16_UNORM, 2),
    color(DXGI_FORMAT_R16_UINT, VK_FORMAT_R16_UINT, 2),
    color(DXGI_FORMAT_R16_SNORM, VK_FORMAT_R16_SNORM, 2),
    color(DXGI_FORMAT_R16_SINT, VK_FORMAT_R16_SINT, 2),
    typeless(DXGI_FORMAT_R8_TYPELESS, VK_FORMAT_R8_UNORM, 1),
    color(DXGI_FORMAT_R8_UNORM, VK_FORMAT_R8_UNORM, 1),
    color(DXGI_FORMAT_R8_UINT, VK_FORMAT_R8_UINT, 1),
    color(DXGI_FORMAT_R8_SNORM, VK_FORMAT_R8_SNORM, 1),
    color(DXGI_FORMAT_R8_SINT, VK_FORMAT_R8_SINT, 1),
    color(DXGI_FORMAT_A8_UNORM, VK_FORMAT_R8_UNORM, 1),
    color(DXGI_FORMAT_R9G9B9E5_SHAREDEXP, VK_FORMAT_E5B9G9R9_UFLOAT_PACK32, 4),
    compressed(DXGI_FORMAT_BC1_TYPELESS, VK_FORMAT_BC1_RGBA_UNORM_BLOCK, 8, true),
    compressed(DXGI_FORMAT_BC1_UNORM, VK_FORMAT_BC1_RGBA_UNORM_BLOCK, 8),
    compressed(DXGI_FORMAT_BC1_UNORM_SRGB, VK_FORMAT_BC1_RGBA_SRGB_BLOCK, 8),
    compressed(DXGI_FORMAT_BC2_TYPELESS, VK_FORMAT_BC2_UNORM_BLOCK, 16, true),
    compressed(DXGI_FORMAT_BC2_UNORM, VK_FORMAT_BC2_UNORM_BLOCK, 16),
    compressed(DXGI_FORMAT_BC2_UNORM_SRGB, VK_FORMAT_BC2_SRGB_BLOCK, 16),
    compressed(DXGI_FORMAT_BC3_TYPELESS, VK_FORMAT_BC3_UNORM_BLOCK, 16, true),
    compressed(DXGI_FORMAT_BC3_UNORM, VK_FORMAT_BC3_UNORM_BLOCK, 16),
    compressed(DXGI_FORMAT_BC3_UNORM_SRGB, VK_FORMAT_BC3_SRGB_BLOCK, 16),
    compressed(DXGI_FORMAT_BC4_TYPELESS, VK_FORMAT_BC4_UNORM_BLOCK, 8, true),
    compressed(DXGI_FORMAT_BC4_UNORM, VK_FORMAT_BC4_UNORM_BLOCK, 8),
    compressed(DXGI_FORMAT_BC4_SNORM, VK_FORMAT_BC4_SNORM_BLOCK, 8),
    compressed(DXGI_FORMAT_BC5_TYPELESS, VK_FORMAT_BC5_UNORM_BLOCK, 16, true),
    compressed(DXGI_FORMAT_BC5_UNORM, VK_FORMAT_BC5_UNORM_BLOCK, 16),
    compressed(DXGI_FORMAT_BC5_SNORM, VK_FORMAT_BC5_SNORM_BLOCK, 16),
    color(DXGI_FORMAT_B5G6R5_UNORM, VK_FORMAT_R5G6B5_UNORM_PACK16, 2),
    color(DXGI_FORMAT_B5G5R5A1_UNORM, VK_FORMAT_A1R5G5B5_UNORM_PACK16, 2),
    color(DXGI_FORMAT_B8G8R8A8_UNORM, VK_FORMAT_B8G8R8A8_UNORM, 4),
    color(DXGI_FORMAT_B8G8R8X8_UNORM, VK_FORMAT_B8G8R8A8_UNORM, 4),
    typeless(DXGI_FORMAT_B8G8R8A8_TYPELESS, VK_FORMAT_B8G8R8A8_UNORM, 4),
    color(DXGI_FORMAT_B8G8R8A8_UNORM_SRGB, VK_FORMAT_B8G8R8A8_SRGB, 4),
    typeless(DXGI_FORMAT_B8G8R8X8_TYPELESS, VK_FORMAT_B8G8R8A8_UNORM, 4),
    color(DXGI_FORMAT_B8G8R8X8_UNORM_SRGB, VK_FORMAT_B8G8R8A8_SRGB, 4),
    compressed(DXGI_FORMAT_BC6H_TYPELESS, VK_FORMAT_BC6H_UFLOAT_BLOCK, 16, true),
    compressed(DXGI_FORMAT_BC6H_UF16, VK_FORMAT_BC6H_UFLOAT_BLOCK, 16),
    compressed(DXGI_FORMAT_BC6H_SF16, VK_FORMAT_BC6H_SFLOAT_BLOCK, 16),
    compressed(DXGI_FORMAT_BC7_TYPELESS, VK_FORMAT_BC7_UNORM_BLOCK, 16, true),
    compressed(DXGI_FORMAT_BC7_UNORM, VK_FORMAT_BC7_UNORM_BLOCK, 16),
    compressed(DXGI_FORMAT_BC7_UNORM_SRGB, VK_FORMAT_BC7_SRGB_BLOCK, 16),
};

// Index by format number; 0 means the format is not in the table.
constexpr unsigned highestFormat = DXGI_FORMAT_BC7_UNORM_SRGB;

// Stores row number plus one, which leaves 0 for numbers without a row.
// DXGI_FORMAT_R32G32B32A32_FLOAT is number 2 and stands in row 1, so index[2] becomes 2. An
// unsigned char limits the table to 255 rows. Should a format be listed twice, the later row wins.
constexpr std::array<unsigned char, highestFormat + 1> makeIndex()
{
    std::array<unsigned char, highestFormat + 1> index{};
    for (unsigned i = 0; i < formats.size(); ++i)
        index[formats[i].format] = static_cast<unsigned char>(i + 1);
    return index;
}
// Being constexpr, this turns a row whose format number exceeds highestFormat into a compile error
// instead of a write past the array. A format above BC7_UNORM_SRGB therefore needs highestFormat
// raised too.
constexpr auto formatIndex = makeIndex();

} // namespace

const FormatInfo* findFormat(DXGI_FORMAT format)
{
    // The range test has to come first, because it guards the array read after it.
    // DXGI_FORMAT_UNKNOWN is 0 and has no row, so it ends here as well.
    if (format > highestFormat || formatIndex[format] == 0)
        return nullptr;
    return &formats[formatIndex[format] - 1];
}

// DXGI_FORMAT_R32_TYPELESS shows both outcomes: with the depth-stencil flag it becomes
// VK_FORMAT_D32_SFLOAT, without it VK_FORMAT_R32_UINT.
VkFormat resourceVulkanFormat(const FormatInfo& info, D3D12_RESOURCE_FLAGS flags)
{
    if ((flags & D3D12_RESOURCE_FLAG_ALLOW_DEPTH_STENCIL) && info.depthFormat != VK_FORMAT_UNDEFINED)
        return info.depthFormat;
    return info.vulkanFormat;
}

unsigned planeCount(const FormatInfo& info)
{
    return info.kind == FormatKind::DepthStencil ? 2 : 1;
}

// The plane number matters only for combined depth-stencil formats, where 0 is depth and any other
// number gives stencil; callers should stay below planeCount. Block sizes let one formula serve
// all kinds: a BC1 row 256 texels wide is 256 / 4 = 64 blocks of 8 bytes, 512 bytes in all.
PlaneLayout planeLayout(const FormatInfo& info, unsigned plane)
{
    switch (info.kind) {
    case FormatKind::Compressed: return PlaneLayout{info.format, 4, 4, info.blockBytes, VK_IMAGE_ASPECT_COLOR_BIT};
    case FormatKind::Depth: return PlaneLayout{info.format, 1, 1, info.blockBytes, VK_IMAGE_ASPECT_DEPTH_BIT};
    case FormatKind::DepthStencil:
        // Vulkan copies the depth plane as 32-bit texels and the stencil plane as bytes.
        if (plane == 0)
            return PlaneLayout{DXGI_FORMAT_R32_TYPELESS, 1, 1, 4, VK_IMAGE_ASPECT_DEPTH_BIT};
        // One byte per texel, whatever the packed format takes: D24_UNORM_S8_UINT is 4 bytes in
        // the table, yet its planes are described as 4 and 1.
        return PlaneLayout{DXGI_FORMAT_R8_TYPELESS, 1, 1, 1, VK_IMAGE_ASPECT_STENCIL_BIT};
    case FormatKind::Color: break;
    }
    // Colour leaves the switch and lands here, so the function also returns a value for a kind
    // outside the enumeration.
    return PlaneLayout{info.format, 1, 1, info.blockBytes, VK_IMAGE_ASPECT_COLOR_BIT};
}

VkImageAspectFlags allAspects(const FormatInfo& info)
{
    switch (info.kind) {
    case FormatKind::Depth: return VK_IMAGE_ASPECT_DEPTH_BIT;
    case FormatKind::DepthStencil: return VK_IMAGE_ASPECT_DEPTH_BIT | VK_IMAGE_ASPECT_STENCIL_BIT;
    // Covers colour and compressed formats; Vulkan addresses both through the colour aspect.
    default: return VK_IMAGE_ASPECT_COLOR_BIT;
    }
}

} // namespace D3D12OnVulkan
