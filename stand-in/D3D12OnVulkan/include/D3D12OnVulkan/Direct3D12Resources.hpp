// The records and enumerations of Direct3D 12 resources, heaps, barriers and copies.
#pragma once

#include "D3D12OnVulkan/DxgiFormat.hpp"
#include "D3D12OnVulkan/PlatformTypes.hpp"
#include "D3D12OnVulkan/Unknown.hpp"

// Flag enumerations combine with the bit operators, as the calling code expects.
#define D3D12ON_VULKAN_FLAGS(Type)                                                     \
    constexpr Type operator|(Type a, Type b)                                           \
    {                                                                                  \
        return static_cast<Type>(static_cast<unsigned>(a) | static_cast<unsigned>(b)); \
    }                                                                                  \
    constexpr Type operator&(Type a, Type b)                                           \
    {                                                                                  \
        return static_cast<Type>(static_cast<unsigned>(a) & static_cast<unsigned>(b)); \
    }                                                                                  \
    constexpr Type operator~(Type a)                                                   \
    {                                                                                  \
        return static_cast<Type>(~static_cast<unsigned>(a));                           \
    }                                                                                  \
    constexpr Type& operator|=(Type& a, Type b)                                        \
    {                                                                                  \
        return a = a | b;                                                              \
    }                                                                                  \
    constexpr Type& operator&=(Type& a, Type b)                                        \
    {                                                                                  \
        return a = a & b;                                                              \
    }

using D3D12_GPU_VIRTUAL_ADDRESS = UINT64;

// Stands for the whole resource in a barrier's Subresource field, which saves one barrier per mip
// and layer.
constexpr UINT D3D12_RESOURCE_BARRIER_ALL_SUBRESOURCES = 0xFFFFFFFFu;
// Rows of a texture held in a buffer start at multiples of this. A row of 100 four-byte texels
// uses 400 bytes, so its pitch is rounded up to 512.
constexpr UINT D3D12_TEXTURE_DATA_PITCH_ALIGNMENT = 256;
// Each subresource's offset in the buffer must be a multiple of this; data ending at byte 700 is
// followed by the next subresource at 1024.
constexpr UINT D3D12_TEXTURE_DATA_PLACEMENT_ALIGNMENT = 512;
// 64 KiB, the usual step between resources placed in a heap; multisampled textures need the 4 MiB
// step below.
constexpr UINT64 D3D12_DEFAULT_RESOURCE_PLACEMENT_ALIGNMENT = 65536;
constexpr UINT64 D3D12_DEFAULT_MSAA_RESOURCE_PLACEMENT_ALIGNMENT = 4194304;

// Values rise with the level, so a minimum can be checked with an ordinary comparison.
enum D3D_FEATURE_LEVEL : unsigned {
    D3D_FEATURE_LEVEL_11_0 = 0xB000,
    D3D_FEATURE_LEVEL_11_1 = 0xB100,
    D3D_FEATURE_LEVEL_12_0 = 0xC000,
    D3D_FEATURE_LEVEL_12_1 = 0xC100,
};

// A bundle is not submitted to a queue but replayed inside a direct list by ExecuteBundle. Other
// lists must match the type of their queue and allocator.
enum D3D12_COMMAND_LIST_TYPE : unsigned {
    D3D12_COMMAND_LIST_TYPE_DIRECT = 0,
    D3D12_COMMAND_LIST_TYPE_BUNDLE = 1,
    D3D12_COMMAND_LIST_TYPE_COMPUTE = 2,
    D3D12_COMMAND_LIST_TYPE_COPY = 3,
};

enum D3D12_COMMAND_QUEUE_FLAGS : unsigned {
    D3D12_COMMAND_QUEUE_FLAG_NONE = 0,
    D3D12_COMMAND_QUEUE_FLAG_DISABLE_GPU_TIMEOUT = 0x1,
};
D3D12ON_VULKAN_FLAGS(D3D12_COMMAND_QUEUE_FLAGS)

enum D3D12_COMMAND_QUEUE_PRIORITY : int {
    D3D12_COMMAND_QUEUE_PRIORITY_NORMAL = 0,
    D3D12_COMMAND_QUEUE_PRIORITY_HIGH = 100,
};

struct D3D12_COMMAND_QUEUE_DESC {
    D3D12_COMMAND_LIST_TYPE Type;
    // An integer rather than the priority enumeration, so the enumerators convert to it without a
    // cast.
    INT Priority;
    D3D12_COMMAND_QUEUE_FLAGS Flags;
    UINT NodeMask;
};

enum D3D12_FENCE_FLAGS : unsigned {
    D3D12_FENCE_FLAG_NONE = 0,
};
D3D12ON_VULKAN_FLAGS(D3D12_FENCE_FLAGS)

enum D3D12_HEAP_TYPE : unsigned {
    // GPU memory that the CPU cannot map; its contents arrive through copies from an upload heap.
    D3D12_HEAP_TYPE_DEFAULT = 1,
    // Written by the CPU and read by the GPU. Reading it back through the mapped pointer can be
    // very slow.
    D3D12_HEAP_TYPE_UPLOAD = 2,
    // Written by GPU copies and read by the CPU, once a fence shows that the copy is complete.
    D3D12_HEAP_TYPE_READBACK = 3,
    D3D12_HEAP_TYPE_CUSTOM = 4,
};

// Meaningful for CUSTOM heaps only; with the other heap types this and the memory pool must both
// be UNKNOWN.
enum D3D12_CPU_PAGE_PROPERTY : unsigned {
    D3D12_CPU_PAGE_PROPERTY_UNKNOWN = 0,
    D3D12_CPU_PAGE_PROPERTY_NOT_AVAILABLE = 1,
    D3D12_CPU_PAGE_PROPERTY_WRITE_COMBINE = 2,
    D3D12_CPU_PAGE_PROPERTY_WRITE_BACK = 3,
};

// L0 is system memory and L1 is video memory on adapters that have their own.
enum D3D12_MEMORY_POOL : unsigned {
    D3D12_MEMORY_POOL_UNKNOWN = 0,
    D3D12_MEMORY_POOL_L0 = 1,
    D3D12_MEMORY_POOL_L1 = 2,
};

struct D3D12_HEAP_PROPERTIES {
    D3D12_HEAP_TYPE Type;
    D3D12_CPU_PAGE_PROPERTY CPUPageProperty;
    D3D12_MEMORY_POOL MemoryPoolPreference;
    UINT CreationNodeMask;
    UINT VisibleNodeMask;
};

// The ALLOW_ONLY values are sums of DENY bits: buffers only is 0x40 | 0x80 = 0xC0, which denies
// both kinds of texture. ALLOW_ALL is 0, the same as NONE, so it cannot be tested for with a bit
// mask.
enum D3D12_HEAP_FLAGS : unsigned {
    D3D12_HEAP_FLAG_NONE = 0,
    D3D12_HEAP_FLAG_DENY_BUFFERS = 0x4,
    D3D12_HEAP_FLAG_DENY_RT_DS_TEXTURES = 0x40,
    D3D12_HEAP_FLAG_DENY_NON_RT_DS_TEXTURES = 0x80,
    D3D12_HEAP_FLAG_ALLOW_ALL_BUFFERS_AND_TEXTURES = 0,
    D3D12_HEAP_FLAG_ALLOW_ONLY_BUFFERS = 0xC0,
    D3D12_HEAP_FLAG_ALLOW_ONLY_NON_RT_DS_TEXTURES = 0x44,
    D3D12_HEAP_FLAG_ALLOW_ONLY_RT_DS_TEXTURES = 0x84,
};
D3D12ON_VULKAN_FLAGS(D3D12_HEAP_FLAGS)

struct D3D12_HEAP_DESC {
    UINT64 SizeInBytes;
    D3D12_HEAP_PROPERTIES Properties;
    // 0 selects the 64 KiB default; a heap for multisampled textures needs 4 MiB here.
    UINT64 Alignment;
    D3D12_HEAP_FLAGS Flags;
};

enum D3D12_RESOURCE_DIMENSION : unsigned {
    D3D12_RESOURCE_DIMENSION_UNKNOWN = 0,
    D3D12_RESOURCE_DIMENSION_BUFFER = 1,
    D3D12_RESOURCE_DIMENSION_TEXTURE1D = 2,
    D3D12_RESOURCE_DIMENSION_TEXTURE2D = 3,
    D3D12_RESOURCE_DIMENSION_TEXTURE3D = 4,
};

// Buffers must use ROW_MAJOR; textures normally use UNKNOWN, which leaves the arrangement to the
// implementation.
enum D3D12_TEXTURE_LAYOUT : unsigned {
    D3D12_TEXTURE_LAYOUT_UNKNOWN = 0,
    D3D12_TEXTURE_LAYOUT_ROW_MAJOR = 1,
};

// Uses must be declared at creation: a render target, depth-stencil or unordered access view needs
// its flag here. DENY_SHADER_RESOURCE is valid only beside ALLOW_DEPTH_STENCIL.
enum D3D12_RESOURCE_FLAGS : unsigned {
    D3D12_RESOURCE_FLAG_NONE = 0,
    D3D12_RESOURCE_FLAG_ALLOW_RENDER_TARGET = 0x1,
    D3D12_RESOURCE_FLAG_ALLOW_DEPTH_STENCIL = 0x2,
    D3D12_RESOURCE_FLAG_ALLOW_UNORDERED_ACCESS = 0x4,
    D3D12_RESOURCE_FLAG_DENY_SHADER_RESOURCE = 0x8,
};
D3D12ON_VULKAN_FLAGS(D3D12_RESOURCE_FLAGS)

struct DXGI_SAMPLE_DESC {
    // Without multisampling this is 1, not 0, so a zero-filled record has to be corrected.
    UINT Count;
    UINT Quality;
};

// One record for buffers and textures. A buffer gives its byte size in Width, 1 for Height,
// DepthOrArraySize, MipLevels and sample count, the UNKNOWN format and the ROW_MAJOR layout.
struct D3D12_RESOURCE_DESC {
    D3D12_RESOURCE_DIMENSION Dimension;
    UINT64 Alignment;
    UINT64 Width;
    UINT Height;
    // Depth for 3D textures, otherwise the number of layers; a cube map has 6.
    UINT16 DepthOrArraySize;
    // In Direct3D 12, 0 asks for the full chain: a 256 by 64 texture gets 9 levels, from 256 down
    // to 1.
    UINT16 MipLevels;
    DXGI_FORMAT Format;
    DXGI_SAMPLE_DESC SampleDesc;
    D3D12_TEXTURE_LAYOUT Layout;
    D3D12_RESOURCE_FLAGS Flags;
};

struct D3D12_RESOURCE_ALLOCATION_INFO {
    UINT64 SizeInBytes;
    UINT64 Alignment;
};

struct D3D12_DEPTH_STENCIL_VALUE {
    FLOAT Depth;
    UINT8 Stencil;
};

// Format decides which union member counts: DepthStencil for depth formats, Color for the others.
// Clearing to the value given at creation is the fast case.
struct D3D12_CLEAR_VALUE {
    DXGI_FORMAT Format;
    union {
        FLOAT Color[4];
        D3D12_DEPTH_STENCIL_VALUE DepthStencil;
    };
};

// Half-open, in bytes: End is one past the last byte, and equal ends mean an empty range.
struct D3D12_RANGE {
    SIZE_T Begin;
    SIZE_T End;
};

// Half-open in texels: left 16 and right 32 select 16 columns. A 2D region needs front 0 and back
// 1, since a box with equal sides is empty.
struct D3D12_BOX {
    UINT left;
    UINT top;
    UINT front;
    UINT right;
    UINT bottom;
    UINT back;
};

// Read states may be combined with the bit operators, but a write state such as RENDER_TARGET or
// COPY_DEST must stand alone.
enum D3D12_RESOURCE_STATES : unsigned {
    D3D12_RESOURCE_STATE_COMMON = 0,
    D3D12_RESOURCE_STATE_VERTEX_AND_CONSTANT_BUFFER = 0x1,
    D3D12_RESOURCE_STATE_INDEX_BUFFER = 0x2,
    D3D12_RESOURCE_STATE_RENDER_TARGET = 0x4,
    D3D12_RESOURCE_STATE_UNORDERED_ACCESS = 0x8,
    D3D12_RESOURCE_STATE_DEPTH_WRITE = 0x10,
    D3D12_RESOURCE_STATE_DEPTH_READ = 0x20,
    D3D12_RESOURCE_STATE_NON_PIXEL_SHADER_RESOURCE = 0x40,
    D3D12_RESOURCE_STATE_PIXEL_SHADER_RESOURCE = 0x80,
    D3D12_RESOURCE_STATE_STREAM_OUT = 0x100,
    D3D12_RESOURCE_STATE_INDIRECT_ARGUMENT = 0x200,
    D3D12_RESOURCE_STATE_COPY_DEST = 0x400,
    D3D12_RESOURCE_STATE_COPY_SOURCE = 0x800,
    D3D12_RESOURCE_STATE_RESOLVE_DEST = 0x1000,
    D3D12_RESOURCE_STATE_RESOLVE_SOURCE = 0x2000,
    // The union of the buffer, shader, indirect and copy read states: 0x1 | 0x2 | 0x40 | 0x80 |
    // 0x200 | 0x800 = 0xAC3.
    D3D12_RESOURCE_STATE_GENERIC_READ = 0xAC3,
    // Equal to COMMON, so the two cannot be told apart by value.
    D3D12_RESOURCE_STATE_PRESENT = 0,
};
D3D12ON_VULKAN_FLAGS(D3D12_RESOURCE_STATES)

enum D3D12_RESOURCE_BARRIER_TYPE : unsigned {
    D3D12_RESOURCE_BARRIER_TYPE_TRANSITION = 0,
    D3D12_RESOURCE_BARRIER_TYPE_ALIASING = 1,
    D3D12_RESOURCE_BARRIER_TYPE_UAV = 2,
};

// BEGIN_ONLY and END_ONLY split one transition in two, so that the GPU can work on it in between;
// both halves must name the same states.
enum D3D12_RESOURCE_BARRIER_FLAGS : unsigned {
    D3D12_RESOURCE_BARRIER_FLAG_NONE = 0,
    D3D12_RESOURCE_BARRIER_FLAG_BEGIN_ONLY = 0x1,
    D3D12_RESOURCE_BARRIER_FLAG_END_ONLY = 0x2,
};
D3D12ON_VULKAN_FLAGS(D3D12_RESOURCE_BARRIER_FLAGS)

struct ID3D12Resource;

// StateBefore must be the state the subresource is really in, and StateAfter must differ from it.
struct D3D12_RESOURCE_TRANSITION_BARRIER {
    ID3D12Resource* pResource;
    UINT Subresource;
    D3D12_RESOURCE_STATES StateBefore;
    D3D12_RESOURCE_STATES StateAfter;
};

// Either pointer may be null, which stands for any placed resource that could share the memory.
struct D3D12_RESOURCE_ALIASING_BARRIER {
    ID3D12Resource* pResourceBefore;
    ID3D12Resource* pResourceAfter;
};

// Makes earlier unordered accesses finish before later ones start, with no change of state. A null
// resource covers all such accesses.
struct D3D12_RESOURCE_UAV_BARRIER {
    ID3D12Resource* pResource;
};

// Type says which union member is read; fill in only that one.
struct D3D12_RESOURCE_BARRIER {
    D3D12_RESOURCE_BARRIER_TYPE Type;
    D3D12_RESOURCE_BARRIER_FLAGS Flags;
    union {
        D3D12_RESOURCE_TRANSITION_BARRIER Transition;
        D3D12_RESOURCE_ALIASING_BARRIER Aliasing;
        D3D12_RESOURCE_UAV_BARRIER UAV;
    };
};

struct D3D12_SUBRESOURCE_FOOTPRINT {
    DXGI_FORMAT Format;
    UINT Width;
    UINT Height;
    UINT Depth;
    // In bytes, while Width and Height are in texels; it includes the padding at the end of each
    // row.
    UINT RowPitch;
};

// Places a footprint in a buffer. With Offset 512, RowPitch 256 and four-byte texels, texel (3, 2)
// is at 512 + 2 * 256 + 3 * 4 = 1036.
struct D3D12_PLACED_SUBRESOURCE_FOOTPRINT {
    UINT64 Offset;
    D3D12_SUBRESOURCE_FOOTPRINT Footprint;
};

enum D3D12_TEXTURE_COPY_TYPE : unsigned {
    D3D12_TEXTURE_COPY_TYPE_SUBRESOURCE_INDEX = 0,
    D3D12_TEXTURE_COPY_TYPE_PLACED_FOOTPRINT = 1,
};

// Type selects the union member: a subresource index for a texture, a placed footprint for a
// buffer.
struct D3D12_TEXTURE_COPY_LOCATION {
    ID3D12Resource* pResource;
    D3D12_TEXTURE_COPY_TYPE Type;
    union {
        D3D12_PLACED_SUBRESOURCE_FOOTPRINT PlacedFootprint;
        UINT SubresourceIndex;
    };
};

enum D3D12_FEATURE : unsigned {
    D3D12_FEATURE_MULTISAMPLE_QUALITY_LEVELS = 4,
};

enum D3D12_MULTISAMPLE_QUALITY_LEVEL_FLAGS : unsigned {
    D3D12_MULTISAMPLE_QUALITY_LEVELS_FLAG_NONE = 0,
};

// The caller sets Format, SampleCount and Flags, and CheckFeatureSupport fills in
// NumQualityLevels. 0 means that the combination is not supported; otherwise valid Quality values
// run from 0 to one less than it.
struct D3D12_FEATURE_DATA_MULTISAMPLE_QUALITY_LEVELS {
    DXGI_FORMAT Format;
    UINT SampleCount;
    D3D12_MULTISAMPLE_QUALITY_LEVEL_FLAGS Flags;
    UINT NumQualityLevels;
};
