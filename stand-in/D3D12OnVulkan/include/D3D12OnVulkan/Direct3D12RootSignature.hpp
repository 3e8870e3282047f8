// The records of root signatures: descriptor tables, root constants and static samplers.
#pragma once

#include "D3D12OnVulkan/D3DCommon.hpp"
#include "D3D12OnVulkan/Direct3D12Views.hpp"

enum D3D_ROOT_SIGNATURE_VERSION : unsigned {
    D3D_ROOT_SIGNATURE_VERSION_1 = 0x1,
};

enum D3D12_ROOT_PARAMETER_TYPE : unsigned {
    D3D12_ROOT_PARAMETER_TYPE_DESCRIPTOR_TABLE = 0,
    D3D12_ROOT_PARAMETER_TYPE_32BIT_CONSTANTS = 1,
};

enum D3D12_SHADER_VISIBILITY : unsigned {
    D3D12_SHADER_VISIBILITY_ALL = 0,
    D3D12_SHADER_VISIBILITY_VERTEX = 1,
    D3D12_SHADER_VISIBILITY_HULL = 2,
    D3D12_SHADER_VISIBILITY_DOMAIN = 3,
    D3D12_SHADER_VISIBILITY_GEOMETRY = 4,
    D3D12_SHADER_VISIBILITY_PIXEL = 5,
};

enum D3D12_DESCRIPTOR_RANGE_TYPE : unsigned {
    D3D12_DESCRIPTOR_RANGE_TYPE_SRV = 0,
    D3D12_DESCRIPTOR_RANGE_TYPE_UAV = 1,
    D3D12_DESCRIPTOR_RANGE_TYPE_CBV = 2,
    D3D12_DESCRIPTOR_RANGE_TYPE_SAMPLER = 3,
};

// Placed right after the previous range of the table.
constexpr UINT D3D12_DESCRIPTOR_RANGE_OFFSET_APPEND = 0xFFFFFFFFu;

// Covers NumDescriptors consecutive registers counted up from BaseShaderRegister within
// RegisterSpace: 3 SRVs from register 2 take t2, t3 and t4.
struct D3D12_DESCRIPTOR_RANGE {
    D3D12_DESCRIPTOR_RANGE_TYPE RangeType;
    UINT NumDescriptors;
    UINT BaseShaderRegister;
    UINT RegisterSpace;
    // Counted in descriptors, not bytes. With the append value, a range that follows one at offset
    // 0 with 3 descriptors starts at offset 3.
    UINT OffsetInDescriptorsFromTableStart;
};

struct D3D12_ROOT_DESCRIPTOR_TABLE {
    UINT NumDescriptorRanges;
    // Only the address is held here, so the array must stay alive until the call that reads the
    // table has returned.
    const D3D12_DESCRIPTOR_RANGE* pDescriptorRanges;
};

struct D3D12_ROOT_CONSTANTS {
    UINT ShaderRegister;
    UINT RegisterSpace;
    // Each value counts towards the root cost: 16 constants beside two descriptor tables cost 18
    // of the 64 DWORDs.
    UINT Num32BitValues;
};

struct D3D12_ROOT_PARAMETER {
    D3D12_ROOT_PARAMETER_TYPE ParameterType;
    // The two members share storage and ParameterType is the only record of which one was filled,
    // so set both together and check the type before reading either.
    union {
        D3D12_ROOT_DESCRIPTOR_TABLE DescriptorTable;
        D3D12_ROOT_CONSTANTS Constants;
    };
    D3D12_SHADER_VISIBILITY ShaderVisibility;
};

enum D3D12_STATIC_BORDER_COLOR : unsigned {
    D3D12_STATIC_BORDER_COLOR_TRANSPARENT_BLACK = 0,
    D3D12_STATIC_BORDER_COLOR_OPAQUE_BLACK = 1,
    D3D12_STATIC_BORDER_COLOR_OPAQUE_WHITE = 2,
};

struct D3D12_STATIC_SAMPLER_DESC {
    D3D12_FILTER Filter;
    D3D12_TEXTURE_ADDRESS_MODE AddressU;
    D3D12_TEXTURE_ADDRESS_MODE AddressV;
    D3D12_TEXTURE_ADDRESS_MODE AddressW;
    FLOAT MipLODBias;
    UINT MaxAnisotropy;
    D3D12_COMPARISON_FUNC ComparisonFunc;
    // One of three fixed colours, unlike the four free floats of D3D12_SAMPLER_DESC.
    D3D12_STATIC_BORDER_COLOR BorderColor;
    FLOAT MinLOD;
    FLOAT MaxLOD;
    // The sampler is tied to this register by the root signature itself and takes no slot in a
    // sampler heap.
    UINT ShaderRegister;
    UINT RegisterSpace;
    D3D12_SHADER_VISIBILITY ShaderVisibility;
};

enum D3D12_ROOT_SIGNATURE_FLAGS : unsigned {
    D3D12_ROOT_SIGNATURE_FLAG_NONE = 0,
    D3D12_ROOT_SIGNATURE_FLAG_ALLOW_INPUT_ASSEMBLER_INPUT_LAYOUT = 0x1,
};
D3D12ON_VULKAN_FLAGS(D3D12_ROOT_SIGNATURE_FLAGS)

struct D3D12_ROOT_SIGNATURE_DESC {
    UINT NumParameters;
    // The position in this array is the root parameter index that command lists use when they set
    // arguments, so reordering entries means changing those calls as well.
    const D3D12_ROOT_PARAMETER* pParameters;
    UINT NumStaticSamplers;
    const D3D12_STATIC_SAMPLER_DESC* pStaticSamplers;
    D3D12_ROOT_SIGNATURE_FLAGS Flags;
};

// A root signature holds at most 64 DWORDs of root arguments: one per descriptor table and one
// per 32-bit constant.
constexpr UINT D3D12_MAX_ROOT_COST = 64;

// Serialises a root signature for CreateRootSignature. On failure error receives the reason as
// NUL-terminated text.
HRESULT D3D12SerializeRootSignature(const D3D12_ROOT_SIGNATURE_DESC* rootSignature, D3D_ROOT_SIGNATURE_VERSION version,
    ID3DBlob** blob, ID3DBlob** error);
