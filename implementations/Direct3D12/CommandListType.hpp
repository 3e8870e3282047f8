// The interface's command-list types as Direct3D 12 list types.
#pragma once

#include "orix/orix.h"

#include "D3D12OnVulkan/Direct3D12.hpp"

#include <optional>

namespace OrixD3D12 {

// 1 direct, 2 bundle, 3 compute, 4 copy; nothing for any other value.
inline std::optional<D3D12_COMMAND_LIST_TYPE> commandListTypeOf(orix_command_list_type type)
{
    switch (type) {
    case ORIX_COMMAND_LIST_TYPE_DIRECT: return D3D12_COMMAND_LIST_TYPE_DIRECT;
    case ORIX_COMMAND_LIST_TYPE_BUNDLE: return D3D12_COMMAND_LIST_TYPE_BUNDLE;
    case ORIX_COMMAND_LIST_TYPE_COMPUTE: return D3D12_COMMAND_LIST_TYPE_COMPUTE;
    case ORIX_COMMAND_LIST_TYPE_COPY: return D3D12_COMMAND_LIST_TYPE_COPY;
    default: return std::nullopt;
    }
}

} // namespace OrixD3D12
