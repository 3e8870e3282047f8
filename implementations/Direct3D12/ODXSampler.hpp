// A sampler: a ready Direct3D 12 sampler description, written into a binding's table when bound.
#pragma once

#include "CInterface/Ref.hpp"

#include "D3D12OnVulkan/Direct3D12.hpp"

#include <optional>

namespace OrixD3D12 {

class ODXSampler final : public orix::sampler {
public:
    static orix::ref<orix::sampler> create(const orix_sampler_description& description);

    const D3D12_SAMPLER_DESC& description() const { return samplerDescription; }

private:
    D3D12_SAMPLER_DESC samplerDescription{};
};

// The interface's compare functions (0 always, 1 never, 2 less, ...) in Direct3D 12 numbering;
// nothing for a value outside 0 to 7.
std::optional<D3D12_COMPARISON_FUNC> comparisonFunctionOf(orix_compare_function function);

} // namespace OrixD3D12
