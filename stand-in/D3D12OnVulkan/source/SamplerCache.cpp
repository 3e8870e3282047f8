/*
 * Translates sampler descriptions into Vulkan samplers and returns the same handle for a repeated
 * description. isValidSampler screens a description first, so the translation can rely on known
 * filter bits and address modes. SamplerCache::sampler then searches its entries under the mutex
 * and creates a sampler only on a miss. Anisotropy, LOD bias and border colours are reduced to
 * what the device offers, while an unavailable min/max reduction makes the call fail. The cache
 * owns the handles and destroys them in its destructor.
 */
#include "SamplerCache.hpp"

#include "EnumMappings.hpp"
#include "VulkanContext.hpp"
#include "VulkanStruct.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace D3D12OnVulkan {
namespace {

// Bits of D3D12_FILTER, with the reduction above them. D3D12_FILTER_COMPARISON_MIN_MAG_MIP_LINEAR
// is 0x95: shifted right by 7 it gives 1, comparison, and its low seven bits, 0x15, are the three
// linear bits.
constexpr unsigned mipLinear = 0x1, magnificationLinear = 0x4, minificationLinear = 0x10, anisotropic = 0x40;
constexpr unsigned reductionShift = 7;
enum Reduction : unsigned { standard = 0, comparison = 1, minimum = 2, maximum = 3 };

VkSamplerAddressMode addressModeOf(D3D12_TEXTURE_ADDRESS_MODE mode)
{
    switch (mode) {
    case D3D12_TEXTURE_ADDRESS_MODE_MIRROR: return VK_SAMPLER_ADDRESS_MODE_MIRRORED_REPEAT;
    case D3D12_TEXTURE_ADDRESS_MODE_CLAMP: return VK_SAMPLER_ADDRESS_MODE_CLAMP_TO_EDGE;
    case D3D12_TEXTURE_ADDRESS_MODE_BORDER: return VK_SAMPLER_ADDRESS_MODE_CLAMP_TO_BORDER;
    case D3D12_TEXTURE_ADDRESS_MODE_MIRROR_ONCE: return VK_SAMPLER_ADDRESS_MODE_MIRROR_CLAMP_TO_EDGE;
    // Wrap ends up here; isValidSampler has already refused modes outside the enumeration.
    default: return VK_SAMPLER_ADDRESS_MODE_REPEAT;
    }
}

// The three border colours every device has; others need custom border colours.
VkBorderColor standardBorderColor(const FLOAT color[4], bool& exact)
{
    bool black = color[0] == 0 && color[1] == 0 && color[2] == 0;
    bool white = color[0] == 1 && color[1] == 1 && color[2] == 1;
    // White with alpha 0 is not exact, because Vulkan's transparent colour is black.
    exact = (black && (color[3] == 0 || color[3] == 1)) || (white && color[3] == 1);
    // An inexact colour still gets the nearest of the three as a fallback. For 0.2, 0.4, 0.3 with
    // alpha 1 the sum is 0.9, which picks opaque black.
    if (color[3] < 0.5f)
        return VK_BORDER_COLOR_FLOAT_TRANSPARENT_BLACK;
    return color[0] + color[1] + color[2] < 1.5f ? VK_BORDER_COLOR_FLOAT_OPAQUE_BLACK
                                                 : VK_BORDER_COLOR_FLOAT_OPAQUE_WHITE;
}

bool isAddressMode(D3D12_TEXTURE_ADDRESS_MODE mode)
{
    return mode >= D3D12_TEXTURE_ADDRESS_MODE_WRAP && mode <= D3D12_TEXTURE_ADDRESS_MODE_MIRROR_ONCE;
}

} // namespace

bool isValidSampler(const D3D12_SAMPLER_DESC& desc)
{
    unsigned filter = desc.Filter;
    unsigned reduction = filter >> reductionShift;
    unsigned basic = filter & ((1u << reductionShift) - 1);
    if (reduction > maximum || (basic & ~(mipLinear | magnificationLinear | minificationLinear | anisotropic)))
        return false;
    // The anisotropic bit is valid only together with all three linear bits. A MaxAnisotropy of 0
    // or 1 passes, and sampler() then leaves anisotropy off.
    if ((basic & anisotropic) && (basic != D3D12_FILTER_ANISOTROPIC || desc.MaxAnisotropy > 16))
        return false;
    // A comparison filter needs a real function; the other reductions also accept NONE.
    if (reduction == comparison ? desc.ComparisonFunc == D3D12_COMPARISON_FUNC_NONE
                                : desc.ComparisonFunc > D3D12_COMPARISON_FUNC_ALWAYS)
        return false;
    if (desc.ComparisonFunc > D3D12_COMPARISON_FUNC_ALWAYS)
        return false;
    if (!isAddressMode(desc.AddressU) || !isAddressMode(desc.AddressV) || !isAddressMode(desc.AddressW))
        return false;
    // The LOD bounds may be infinite but not NaN: std::max in sampler() would return a NaN first
    // argument unchanged and pass it to Vulkan.
    return std::isfinite(desc.MipLODBias) && !std::isnan(desc.MinLOD) && !std::isnan(desc.MaxLOD);
}

SamplerCache::~SamplerCache()
{
    // The device must still exist here, and no pending GPU work may use these samplers. The mutex
    // is not taken, so no other thread may still be calling sampler().
    for (const Entry& entry : entries_)
        vkDestroySampler(vulkan_.device(), entry.sampler, nullptr);
}

VkSampler SamplerCache::sampler(const D3D12_SAMPLER_DESC& desc)
{
    if (!isValidSampler(desc))
        return VK_NULL_HANDLE;
    // Held from the search to the insertion, so two threads asking for one new description cannot
    // both create a sampler.
    std::lock_guard lock(mutex_);
    for (const Entry& entry : entries_) {
        // Compares bytes, not values: a bias of 0.0 and one of -0.0 get separate entries. The
        // fields are all four bytes wide, so there is no padding to differ.
        if (std::memcmp(&entry.desc, &desc, sizeof desc) == 0)
            return entry.sampler;
    }

    const VulkanCapabilities& capabilities = vulkan_.capabilities();
    unsigned filter = desc.Filter;
    unsigned reduction = filter >> reductionShift;
    auto info = vulkanStruct<VkSamplerCreateInfo>(VK_STRUCTURE_TYPE_SAMPLER_CREATE_INFO);
    info.minFilter = filter & minificationLinear ? VK_FILTER_LINEAR : VK_FILTER_NEAREST;
    info.magFilter = filter & magnificationLinear ? VK_FILTER_LINEAR : VK_FILTER_NEAREST;
    info.mipmapMode = filter & mipLinear ? VK_SAMPLER_MIPMAP_MODE_LINEAR : VK_SAMPLER_MIPMAP_MODE_NEAREST;
    info.addressModeU = addressModeOf(desc.AddressU);
    info.addressModeV = addressModeOf(desc.AddressV);
    info.addressModeW = addressModeOf(desc.AddressW);
    float biasLimit = capabilities.limits.maxSamplerLodBias;
    info.mipLodBias = std::clamp(desc.MipLODBias, -biasLimit, biasLimit);
    // Without device support the sampler keeps plain linear filtering, as the anisotropic filter
    // also carries the linear bits.
    if ((filter & anisotropic) && capabilities.samplerAnisotropy && desc.MaxAnisotropy > 1) {
        info.anisotropyEnable = VK_TRUE;
        info.maxAnisotropy = std::min(float(desc.MaxAnisotropy), capabilities.limits.maxSamplerAnisotropy);
    }
    info.compareEnable = reduction == comparison;
    info.compareOp = compareOpOf(desc.ComparisonFunc);
    // Vulkan requires maxLod to be no less than minLod. A MinLOD of 3 with a MaxLOD of 1 becomes
    // the range 3 to 3.
    info.minLod = std::max(desc.MinLOD, 0.0f);
    info.maxLod = std::max(desc.MaxLOD, info.minLod);

    bool exact = false;
    info.borderColor = standardBorderColor(desc.BorderColor, exact);
    auto custom = vulkanStruct<VkSamplerCustomBorderColorCreateInfoEXT>(
        VK_STRUCTURE_TYPE_SAMPLER_CUSTOM_BORDER_COLOR_CREATE_INFO_EXT);
    const void* next = nullptr;
    bool usesBorder = desc.AddressU == D3D12_TEXTURE_ADDRESS_MODE_BORDER ||
                      desc.AddressV == D3D12_TEXTURE_ADDRESS_MODE_BORDER ||
                      desc.AddressW == D3D12_TEXTURE_ADDRESS_MODE_BORDER;
    // The border colour matters only if an axis uses border addressing. Without custom colours the
    // nearest built-in one stays in place.
    if (usesBorder && !exact && capabilities.customBorderColors) {
        std::memcpy(custom.customBorderColor.float32, desc.BorderColor, sizeof desc.BorderColor);
        custom.format = VK_FORMAT_UNDEFINED;
        info.borderColor = VK_BORDER_COLOR_FLOAT_CUSTOM_EXT;
        next = &custom;
    }
    // Handed the chain so far, so that a custom border colour stays linked when this structure
    // becomes the head. Both structures are declared outside the branches because Vulkan reads
    // them in vkCreateSampler.
    auto reductionInfo =
        vulkanStruct<VkSamplerReductionModeCreateInfo>(VK_STRUCTURE_TYPE_SAMPLER_REDUCTION_MODE_CREATE_INFO, next);
    if (reduction == minimum || reduction == maximum) {
        // Ordinary filtering would return different values from a minimum or maximum, so there is
        // no fallback.
        if (!capabilities.samplerFilterMinmax)
            return VK_NULL_HANDLE;
        reductionInfo.reductionMode =
            reduction == minimum ? VK_SAMPLER_REDUCTION_MODE_MIN : VK_SAMPLER_REDUCTION_MODE_MAX;
        next = &reductionInfo;
    }
    info.pNext = next;

    VkSampler sampler = VK_NULL_HANDLE;
    if (vkCreateSampler(vulkan_.device(), &info, nullptr, &sampler) != VK_SUCCESS)
        return VK_NULL_HANDLE;
    // Only successes are stored; a refused description is tried again on the next call.
    entries_.push_back(Entry{desc, sampler});
    return sampler;
}

} // namespace D3D12OnVulkan
