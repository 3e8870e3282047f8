/*
 * Translates the interface's sampler settings into a Direct3D 12 sampler description once, at
 * creation, and keeps the result in the object. No descriptor is made here: a resource binding
 * reads the description later and creates one in its own table. Filters and nonzero address modes
 * pass through as numbers, while compare functions are mapped case by case because the two
 * numberings differ.
 */
#include "Direct3D12/ODXSampler.hpp"

#include "CInterface/MakeObject.hpp"

namespace OrixD3D12 {
namespace {

constexpr unsigned filterReductionBits = 0x180;
constexpr unsigned comparisonReduction = 0x80;

// Direct3D 12 has no address mode 0, so 0 is taken as wrapping; other values must already be its
// own numbers, as they are cast unchecked.
D3D12_TEXTURE_ADDRESS_MODE addressModeOf(orix_texture_address_mode mode)
{
    return mode == 0 ? D3D12_TEXTURE_ADDRESS_MODE_WRAP : static_cast<D3D12_TEXTURE_ADDRESS_MODE>(mode);
}

} // namespace

std::optional<D3D12_COMPARISON_FUNC> comparisonFunctionOf(orix_compare_function function)
{
    switch (function) {
    case ORIX_COMPARE_FUNCTION_ALWAYS: return D3D12_COMPARISON_FUNC_ALWAYS;
    case ORIX_COMPARE_FUNCTION_NEVER: return D3D12_COMPARISON_FUNC_NEVER;
    case ORIX_COMPARE_FUNCTION_LESS: return D3D12_COMPARISON_FUNC_LESS;
    case ORIX_COMPARE_FUNCTION_LESS_OR_EQUAL: return D3D12_COMPARISON_FUNC_LESS_EQUAL;
    case ORIX_COMPARE_FUNCTION_EQUAL: return D3D12_COMPARISON_FUNC_EQUAL;
    case ORIX_COMPARE_FUNCTION_NOT_EQUAL: return D3D12_COMPARISON_FUNC_NOT_EQUAL;
    case ORIX_COMPARE_FUNCTION_GREATER: return D3D12_COMPARISON_FUNC_GREATER;
    case ORIX_COMPARE_FUNCTION_GREATER_OR_EQUAL: return D3D12_COMPARISON_FUNC_GREATER_EQUAL;
    default: return std::nullopt;
    }
}

orix::ref<orix::sampler> ODXSampler::create(const orix_sampler_description& description)
{
    D3D12_SAMPLER_DESC sampler{};
    sampler.Filter = static_cast<D3D12_FILTER>(description.filter);
    sampler.AddressU = addressModeOf(description.address_u);
    sampler.AddressV = addressModeOf(description.address_v);
    sampler.AddressW = addressModeOf(description.address_w);
    sampler.MipLODBias = description.mip_lod_bias;
    // A negative anisotropy becomes 0, as UINT cannot hold it.
    sampler.MaxAnisotropy = description.max_anisotropy > 0 ? static_cast<UINT>(description.max_anisotropy) : 0;
    // A comparison sampler compares with its function, whatever reduction its filter names.
    if (description.comparison_enabled) {
        const std::optional<D3D12_COMPARISON_FUNC> function = comparisonFunctionOf(description.comparison_function);
        // An unknown function refuses the whole sampler with an empty reference.
        if (!function)
            return {};
        sampler.ComparisonFunc = *function;
        // Both reduction bits are cleared before the comparison bit is set: filter 0x115 becomes
        // 0x95, where setting the bit alone would give 0x195, another reduction.
        sampler.Filter = static_cast<D3D12_FILTER>((sampler.Filter & ~filterReductionBits) | comparisonReduction);
    } else {
        sampler.ComparisonFunc = D3D12_COMPARISON_FUNC_NONE;
    }
    for (int i = 0; i < 4; ++i)
        sampler.BorderColor[i] = description.border_color[i];
    sampler.MinLOD = description.min_lod;
    sampler.MaxLOD = description.max_lod;

    orix::ref<orix::sampler> created = orix::makeObject<ODXSampler>();
    created.as<ODXSampler>()->samplerDescription = sampler;
    return created;
}

} // namespace OrixD3D12
