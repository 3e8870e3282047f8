// The interface's pipeline vocabularies in Direct3D 12 numbering; nothing for a value outside
// each table, which the builders refuse.
#pragma once

#include "orix/orix.h"

#include "D3D12OnVulkan/Direct3D12.hpp"

#include <optional>

namespace OrixD3D12 {

std::optional<D3D12_STENCIL_OP> stencilOperationOf(orix_stencil_operation operation);
std::optional<D3D12_BLEND> blendFactorOf(orix_blend_factor factor);
std::optional<D3D12_BLEND_OP> blendOperationOf(orix_blend_operation operation);
std::optional<D3D12_CULL_MODE> cullModeOf(orix_cull_mode mode);
std::optional<D3D12_PRIMITIVE_TOPOLOGY_TYPE> topologyTypeOf(orix_primitive_topology topology);
// Patches (9) have no list topology here.
std::optional<D3D_PRIMITIVE_TOPOLOGY> topologyOf(orix_primitive_topology topology);

} // namespace OrixD3D12
