// The records of descriptor heaps and of the views and samplers written into them.
#pragma once

#include "D3D12OnVulkan/Direct3D12Resources.hpp"

enum D3D12_DESCRIPTOR_HEAP_TYPE : unsigned {
    D3D12_DESCRIPTOR_HEAP_TYPE_CBV_SRV_UAV = 0,
    D3D12_DESCRIPTOR_HEAP_TYPE_SAMPLER = 1,
    D3D12_DESCRIPTOR_HEAP_TYPE_RTV = 2,
    D3D12_DESCRIPTOR_HEAP_TYPE_DSV = 3,
};

enum D3D12_DESCRIPTOR_HEAP_FLAGS : unsigned {
    D3D12_DESCRIPTOR_HEAP_FLAG_NONE = 0,
    // Direct3D 12 accepts this only for CBV_SRV_UAV and SAMPLER heaps; render-target and
    // depth-stencil descriptors are read through CPU handles.
    D3D12_DESCRIPTOR_HEAP_FLAG_SHADER_VISIBLE = 0x1,
};
D3D12ON_VULKAN_FLAGS(D3D12_DESCRIPTOR_HEAP_FLAGS)

struct D3D12_DESCRIPTOR_HEAP_DESC {
    D3D12_DESCRIPTOR_HEAP_TYPE Type;
    UINT NumDescriptors;
    D3D12_DESCRIPTOR_HEAP_FLAGS Flags;
    UINT NodeMask;
};

// A CPU handle is the address of a descriptor; a GPU handle names a descriptor of a shader-visible
// heap for command lists.
struct D3D12_CPU_DESCRIPTOR_HANDLE {
    // Descriptor n of a heap lies at the heap's start plus n times the increment the device
    // reports for that heap type, not at start plus n.
    SIZE_T ptr;
};

// A type of its own, so passing a CPU handle where a GPU handle is expected fails to compile even
// though both wrap one integer.
struct D3D12_GPU_DESCRIPTOR_HANDLE {
    UINT64 ptr;
};

// How a shader resource view hands texel components to the shader: per component 3 bits naming a
// memory component (0 to 3) or a constant (4 for 0, 5 for 1), over bit 12 always set.
enum D3D12_SHADER_COMPONENT_MAPPING : unsigned {
    D3D12_SHADER_COMPONENT_MAPPING_FROM_MEMORY_COMPONENT_0 = 0,
    D3D12_SHADER_COMPONENT_MAPPING_FROM_MEMORY_COMPONENT_1 = 1,
    D3D12_SHADER_COMPONENT_MAPPING_FROM_MEMORY_COMPONENT_2 = 2,
    D3D12_SHADER_COMPONENT_MAPPING_FROM_MEMORY_COMPONENT_3 = 3,
    D3D12_SHADER_COMPONENT_MAPPING_FORCE_VALUE_0 = 4,
    D3D12_SHADER_COMPONENT_MAPPING_FORCE_VALUE_1 = 5,
};

// Each selector is masked to 3 bits, so an oversized value cannot spill into its neighbour. Bit 12
// keeps a mapping of all zeros (4096) distinct from a field that was left at 0.
constexpr UINT D3D12_ENCODE_SHADER_4_COMPONENT_MAPPING(UINT c0, UINT c1, UINT c2, UINT c3)
{
    return (c0 & 7) | (c1 & 7) << 3 | (c2 & 7) << 6 | (c3 & 7) << 9 | 1u << 12;
}
// The identity mapping: 0 | 1 << 3 | 2 << 6 | 3 << 9 | 1 << 12 is 0x1688. Spreading component 0
// over the first three and forcing the last to 1, as (0, 0, 0, 5), gives 0x1A00 instead.
constexpr UINT D3D12_DEFAULT_SHADER_4_COMPONENT_MAPPING = D3D12_ENCODE_SHADER_4_COMPONENT_MAPPING(0, 1, 2, 3);

enum D3D12_SRV_DIMENSION : unsigned {
    D3D12_SRV_DIMENSION_UNKNOWN = 0,
    D3D12_SRV_DIMENSION_BUFFER = 1,
    D3D12_SRV_DIMENSION_TEXTURE1D = 2,
    D3D12_SRV_DIMENSION_TEXTURE1DARRAY = 3,
    D3D12_SRV_DIMENSION_TEXTURE2D = 4,
    D3D12_SRV_DIMENSION_TEXTURE2DARRAY = 5,
    D3D12_SRV_DIMENSION_TEXTURE3D = 8,
    D3D12_SRV_DIMENSION_TEXTURECUBE = 9,
    D3D12_SRV_DIMENSION_TEXTURECUBEARRAY = 10,
};

enum D3D12_BUFFER_SRV_FLAGS : unsigned {
    D3D12_BUFFER_SRV_FLAG_NONE = 0,
};

// Buffer views exist only as null descriptors (no resource).
struct D3D12_BUFFER_SRV {
    UINT64 FirstElement;
    UINT NumElements;
    UINT StructureByteStride;
    D3D12_BUFFER_SRV_FLAGS Flags;
};

struct D3D12_TEX1D_SRV {
    UINT MostDetailedMip;
    // A count, not the index of the last level: MostDetailedMip 2 with 3 levels covers mips 2, 3
    // and 4.
    UINT MipLevels;
    FLOAT ResourceMinLODClamp;
};

struct D3D12_TEX1D_ARRAY_SRV {
    UINT MostDetailedMip;
    UINT MipLevels;
    UINT FirstArraySlice;
    UINT ArraySize;
    FLOAT ResourceMinLODClamp;
};

struct D3D12_TEX2D_SRV {
    UINT MostDetailedMip;
    UINT MipLevels;
    // Selects the plane of a format that has several, such as 0 for depth and 1 for stencil; it is
    // 0 for single-plane formats.
    UINT PlaneSlice;
    FLOAT ResourceMinLODClamp;
};

struct D3D12_TEX2D_ARRAY_SRV {
    UINT MostDetailedMip;
    UINT MipLevels;
    UINT FirstArraySlice;
    // Also a count: FirstArraySlice 4 with ArraySize 2 covers slices 4 and 5.
    UINT ArraySize;
    UINT PlaneSlice;
    FLOAT ResourceMinLODClamp;
};

struct D3D12_TEX3D_SRV {
    UINT MostDetailedMip;
    UINT MipLevels;
    FLOAT ResourceMinLODClamp;
};

struct D3D12_TEXCUBE_SRV {
    UINT MostDetailedMip;
    UINT MipLevels;
    FLOAT ResourceMinLODClamp;
};

struct D3D12_TEXCUBE_ARRAY_SRV {
    UINT MostDetailedMip;
    UINT MipLevels;
    // The start is counted in faces but the length in cubes of six faces: First2DArrayFace 6 with
    // NumCubes 2 covers faces 6 to 17.
    UINT First2DArrayFace;
    UINT NumCubes;
    FLOAT ResourceMinLODClamp;
};

// MipLevels of ~0u means every level from the most detailed one.
struct D3D12_SHADER_RESOURCE_VIEW_DESC {
    DXGI_FORMAT Format;
    D3D12_SRV_DIMENSION ViewDimension;
    UINT Shader4ComponentMapping;
    // ViewDimension says which member is live. The layouts overlap without matching: the third
    // field is PlaneSlice in Texture2D but FirstArraySlice in Texture2DArray, so filling the wrong
    // member silently changes the meaning of the numbers.
    union {
        D3D12_BUFFER_SRV Buffer;
        D3D12_TEX1D_SRV Texture1D;
        D3D12_TEX1D_ARRAY_SRV Texture1DArray;
        D3D12_TEX2D_SRV Texture2D;
        D3D12_TEX2D_ARRAY_SRV Texture2DArray;
        D3D12_TEX3D_SRV Texture3D;
        D3D12_TEXCUBE_SRV TextureCube;
        D3D12_TEXCUBE_ARRAY_SRV TextureCubeArray;
    };
};

enum D3D12_UAV_DIMENSION : unsigned {
    D3D12_UAV_DIMENSION_UNKNOWN = 0,
    D3D12_UAV_DIMENSION_BUFFER = 1,
};

enum D3D12_BUFFER_UAV_FLAGS : unsigned {
    D3D12_BUFFER_UAV_FLAG_NONE = 0,
    D3D12_BUFFER_UAV_FLAG_RAW = 0x1,
};
D3D12ON_VULKAN_FLAGS(D3D12_BUFFER_UAV_FLAGS)

// Raw views (format R32_TYPELESS, 4-byte elements) and structured views (the stride's elements);
// counters are not offered.
struct D3D12_BUFFER_UAV {
    // Counted in elements, so the byte offset depends on the kind of view: element 4 starts at
    // byte 16 in a raw view and at byte 128 in a structured view with a stride of 32.
    UINT64 FirstElement;
    UINT NumElements;
    UINT StructureByteStride;
    UINT64 CounterOffsetInBytes;
    D3D12_BUFFER_UAV_FLAGS Flags;
};

struct D3D12_UNORDERED_ACCESS_VIEW_DESC {
    DXGI_FORMAT Format;
    D3D12_UAV_DIMENSION ViewDimension;
    union {
        D3D12_BUFFER_UAV Buffer;
    };
};

struct D3D12_CONSTANT_BUFFER_VIEW_DESC {
    D3D12_GPU_VIRTUAL_ADDRESS BufferLocation;
    // Round a structure up before filling this in: 300 bytes become (300 + 255) & ~255 = 512.
    UINT SizeInBytes; // a multiple of 256
};

enum D3D12_RTV_DIMENSION : unsigned {
    D3D12_RTV_DIMENSION_UNKNOWN = 0,
    D3D12_RTV_DIMENSION_TEXTURE2D = 4,
    D3D12_RTV_DIMENSION_TEXTURE2DARRAY = 5,
    D3D12_RTV_DIMENSION_TEXTURE2DMS = 6,
    D3D12_RTV_DIMENSION_TEXTURE2DMSARRAY = 7,
};

struct D3D12_TEX2D_RTV {
    UINT MipSlice;
    UINT PlaneSlice;
};

struct D3D12_TEX2D_ARRAY_RTV {
    UINT MipSlice;
    UINT FirstArraySlice;
    UINT ArraySize;
    UINT PlaneSlice;
};

struct D3D12_TEX2DMS_RTV {
    // A multisampled texture has a single mip level, so there is no slice to choose and nothing to
    // set here.
    UINT UnusedField_NothingToDefine;
};

struct D3D12_TEX2DMS_ARRAY_RTV {
    UINT FirstArraySlice;
    UINT ArraySize;
};

struct D3D12_RENDER_TARGET_VIEW_DESC {
    DXGI_FORMAT Format;
    D3D12_RTV_DIMENSION ViewDimension;
    // Chosen by ViewDimension. Texture2D starts with MipSlice but Texture2DMSArray starts with
    // FirstArraySlice, so a change of dimension needs the member filled afresh.
    union {
        D3D12_TEX2D_RTV Texture2D;
        D3D12_TEX2D_ARRAY_RTV Texture2DArray;
        D3D12_TEX2DMS_RTV Texture2DMS;
        D3D12_TEX2DMS_ARRAY_RTV Texture2DMSArray;
    };
};

// Numbered one lower than the render-target dimensions: 5 is TEXTURE2DMS here but TEXTURE2DARRAY
// there, so values must not be carried from one enum to the other.
enum D3D12_DSV_DIMENSION : unsigned {
    D3D12_DSV_DIMENSION_UNKNOWN = 0,
    D3D12_DSV_DIMENSION_TEXTURE2D = 3,
    D3D12_DSV_DIMENSION_TEXTURE2DARRAY = 4,
    D3D12_DSV_DIMENSION_TEXTURE2DMS = 5,
    D3D12_DSV_DIMENSION_TEXTURE2DMSARRAY = 6,
};

enum D3D12_DSV_FLAGS : unsigned {
    D3D12_DSV_FLAG_NONE = 0,
    // The two read-only bits are separate so that depth can be read-only while stencil is still
    // written, or the reverse. A read-only aspect can be bound for testing while shaders also read
    // it.
    D3D12_DSV_FLAG_READ_ONLY_DEPTH = 0x1,
    D3D12_DSV_FLAG_READ_ONLY_STENCIL = 0x2,
};
D3D12ON_VULKAN_FLAGS(D3D12_DSV_FLAGS)

struct D3D12_TEX2D_DSV {
    UINT MipSlice;
};

struct D3D12_TEX2D_ARRAY_DSV {
    UINT MipSlice;
    UINT FirstArraySlice;
    UINT ArraySize;
};

struct D3D12_TEX2DMS_DSV {
    UINT UnusedField_NothingToDefine;
};

struct D3D12_TEX2DMS_ARRAY_DSV {
    UINT FirstArraySlice;
    UINT ArraySize;
};

struct D3D12_DEPTH_STENCIL_VIEW_DESC {
    DXGI_FORMAT Format;
    D3D12_DSV_DIMENSION ViewDimension;
    D3D12_DSV_FLAGS Flags;
    // Chosen by ViewDimension; Flags stands outside the union and so applies whichever member is
    // live.
    union {
        D3D12_TEX2D_DSV Texture2D;
        D3D12_TEX2D_ARRAY_DSV Texture2DArray;
        D3D12_TEX2DMS_DSV Texture2DMS;
        D3D12_TEX2DMS_ARRAY_DSV Texture2DMSArray;
    };
};

// Filters are bit fields: mip linear 0x1, magnification linear 0x4, minification linear 0x10,
// anisotropic 0x40 (with all three linear bits), and the reduction in bits 7 and 8 (0x80 comparison,
// 0x100 minimum, 0x180 maximum).
enum D3D12_FILTER : unsigned {
    D3D12_FILTER_MIN_MAG_MIP_POINT = 0,
    D3D12_FILTER_MIN_MAG_POINT_MIP_LINEAR = 0x1,
    D3D12_FILTER_MIN_POINT_MAG_LINEAR_MIP_POINT = 0x4,
    D3D12_FILTER_MIN_POINT_MAG_MIP_LINEAR = 0x5,
    D3D12_FILTER_MIN_LINEAR_MAG_MIP_POINT = 0x10,
    D3D12_FILTER_MIN_LINEAR_MAG_POINT_MIP_LINEAR = 0x11,
    D3D12_FILTER_MIN_MAG_LINEAR_MIP_POINT = 0x14,
    D3D12_FILTER_MIN_MAG_MIP_LINEAR = 0x15,
    // 0x40 | 0x10 | 0x4 | 0x1: the anisotropic bit together with the three linear bits.
    D3D12_FILTER_ANISOTROPIC = 0x55,
    D3D12_FILTER_COMPARISON_MIN_MAG_MIP_POINT = 0x80,
    D3D12_FILTER_COMPARISON_MIN_MAG_MIP_LINEAR = 0x95,
    D3D12_FILTER_COMPARISON_ANISOTROPIC = 0xD5,
    D3D12_FILTER_MINIMUM_MIN_MAG_MIP_POINT = 0x100,
    D3D12_FILTER_MINIMUM_MIN_MAG_MIP_LINEAR = 0x115,
    // The reduction is a two-bit field, and maximum contains the comparison bit. Test for
    // comparison with (filter & 0x180) == 0x80; a plain filter & 0x80 would also match 0x180 and
    // 0x195.
    D3D12_FILTER_MAXIMUM_MIN_MAG_MIP_POINT = 0x180,
    D3D12_FILTER_MAXIMUM_MIN_MAG_MIP_LINEAR = 0x195,
};

enum D3D12_TEXTURE_ADDRESS_MODE : unsigned {
    // Numbering starts at 1, so a zero-filled sampler record holds none of these modes and each
    // axis must be set explicitly.
    D3D12_TEXTURE_ADDRESS_MODE_WRAP = 1,
    D3D12_TEXTURE_ADDRESS_MODE_MIRROR = 2,
    D3D12_TEXTURE_ADDRESS_MODE_CLAMP = 3,
    D3D12_TEXTURE_ADDRESS_MODE_BORDER = 4,
    D3D12_TEXTURE_ADDRESS_MODE_MIRROR_ONCE = 5,
};

enum D3D12_COMPARISON_FUNC : unsigned {
    D3D12_COMPARISON_FUNC_NONE = 0, // no comparison
    D3D12_COMPARISON_FUNC_NEVER = 1,
    D3D12_COMPARISON_FUNC_LESS = 2,
    D3D12_COMPARISON_FUNC_EQUAL = 3,
    D3D12_COMPARISON_FUNC_LESS_EQUAL = 4,
    D3D12_COMPARISON_FUNC_GREATER = 5,
    D3D12_COMPARISON_FUNC_NOT_EQUAL = 6,
    D3D12_COMPARISON_FUNC_GREATER_EQUAL = 7,
    D3D12_COMPARISON_FUNC_ALWAYS = 8,
};

// The largest finite float, commonly given as MaxLOD to leave the level of detail without an upper
// limit.
constexpr FLOAT D3D12_FLOAT32_MAX = 3.402823466e+38f;

struct D3D12_SAMPLER_DESC {
    D3D12_FILTER Filter;
    D3D12_TEXTURE_ADDRESS_MODE AddressU;
    D3D12_TEXTURE_ADDRESS_MODE AddressV;
    D3D12_TEXTURE_ADDRESS_MODE AddressW;
    FLOAT MipLODBias;
    // Matters only for filters with the anisotropic bit, as ComparisonFunc matters only for those
    // with the comparison reduction.
    UINT MaxAnisotropy;
    D3D12_COMPARISON_FUNC ComparisonFunc;
    // Red, green, blue and alpha, used only where an axis has the BORDER address mode.
    FLOAT BorderColor[4];
    // The computed level, after MipLODBias is added, is clamped to MinLOD through MaxLOD; equal
    // values pin sampling to one level.
    FLOAT MinLOD;
    FLOAT MaxLOD;
};
