// The records of pipeline states and of the drawing state that command lists set beside them.
#pragma once

#include "D3D12OnVulkan/D3DCommon.hpp"
#include "D3D12OnVulkan/Direct3D12Resources.hpp"
#include "D3D12OnVulkan/Direct3D12Views.hpp"

// Lays out the plain records that describe a pipeline before the device creates it, and the
// smaller ones that command lists take while drawing. The graphics record nests the blend,
// rasterizer, depth and input records by value, but refers to shader code, input elements and the
// root signature by pointer, so those must live until the creation call returns. No field has a
// default, and many enumerations start above 0, so a zero-filled record still needs its fill mode,
// cull mode, blend factors and stencil operations set. Viewports, buffers and clear flags stay
// outside the pipeline.
struct ID3D12RootSignature;

// Object code from D3DCompile.
struct D3D12_SHADER_BYTECODE {
    // Usually a blob's GetBufferPointer and GetBufferSize; the record does not keep the blob
    // alive. A null pointer with length 0 leaves an optional stage out.
    const void* pShaderBytecode;
    SIZE_T BytecodeLength;
};

// The SRC1 factors read the pixel shader's second output, for dual-source blending. The COLOR
// factors are not valid in the alpha fields of a blend record.
enum D3D12_BLEND : unsigned {
    D3D12_BLEND_ZERO = 1,
    D3D12_BLEND_ONE = 2,
    D3D12_BLEND_SRC_COLOR = 3,
    D3D12_BLEND_INV_SRC_COLOR = 4,
    D3D12_BLEND_SRC_ALPHA = 5,
    D3D12_BLEND_INV_SRC_ALPHA = 6,
    D3D12_BLEND_DEST_ALPHA = 7,
    D3D12_BLEND_INV_DEST_ALPHA = 8,
    D3D12_BLEND_DEST_COLOR = 9,
    D3D12_BLEND_INV_DEST_COLOR = 10,
    D3D12_BLEND_SRC_ALPHA_SAT = 11,
    D3D12_BLEND_BLEND_FACTOR = 14,
    D3D12_BLEND_INV_BLEND_FACTOR = 15,
    D3D12_BLEND_SRC1_COLOR = 16,
    D3D12_BLEND_INV_SRC1_COLOR = 17,
    D3D12_BLEND_SRC1_ALPHA = 18,
    D3D12_BLEND_INV_SRC1_ALPHA = 19,
};

// SUBTRACT is source minus destination and REV_SUBTRACT the reverse. MIN and MAX ignore the blend
// factors.
enum D3D12_BLEND_OP : unsigned {
    D3D12_BLEND_OP_ADD = 1,
    D3D12_BLEND_OP_SUBTRACT = 2,
    D3D12_BLEND_OP_REV_SUBTRACT = 3,
    D3D12_BLEND_OP_MIN = 4,
    D3D12_BLEND_OP_MAX = 5,
};

// Logic operations are not offered: LogicOpEnable must stay FALSE.
enum D3D12_LOGIC_OP : unsigned {
    D3D12_LOGIC_OP_NOOP = 4,
};

// One bit per channel: red and green together are 1 | 2 = 3. This type gets no flag operators, so
// combining values yields a plain integer, which is what RenderTargetWriteMask holds.
enum D3D12_COLOR_WRITE_ENABLE : unsigned {
    D3D12_COLOR_WRITE_ENABLE_RED = 1,
    D3D12_COLOR_WRITE_ENABLE_GREEN = 2,
    D3D12_COLOR_WRITE_ENABLE_BLUE = 4,
    D3D12_COLOR_WRITE_ENABLE_ALPHA = 8,
    D3D12_COLOR_WRITE_ENABLE_ALL = 15,
};

// Result = source * SrcBlend, BlendOp, destination * DestBlend, with alpha worked out separately.
// With SRC_ALPHA and INV_SRC_ALPHA, a source of 1.0 at alpha 0.25 over 0.2 gives 0.25 + 0.15 =
// 0.4.
struct D3D12_RENDER_TARGET_BLEND_DESC {
    BOOL BlendEnable;
    BOOL LogicOpEnable;
    D3D12_BLEND SrcBlend;
    D3D12_BLEND DestBlend;
    D3D12_BLEND_OP BlendOp;
    D3D12_BLEND SrcBlendAlpha;
    D3D12_BLEND DestBlendAlpha;
    D3D12_BLEND_OP BlendOpAlpha;
    D3D12_LOGIC_OP LogicOp;
    // Applies even when blending is off, so a zero-filled record writes no colour at all.
    UINT8 RenderTargetWriteMask;
};

constexpr UINT D3D12_SIMULTANEOUS_RENDER_TARGET_COUNT = 8;

struct D3D12_BLEND_DESC {
    BOOL AlphaToCoverageEnable;
    BOOL IndependentBlendEnable; // FALSE: every target takes RenderTarget[0]
    D3D12_RENDER_TARGET_BLEND_DESC RenderTarget[D3D12_SIMULTANEOUS_RENDER_TARGET_COUNT];
};

enum D3D12_FILL_MODE : unsigned {
    D3D12_FILL_MODE_WIREFRAME = 2,
    D3D12_FILL_MODE_SOLID = 3,
};

enum D3D12_CULL_MODE : unsigned {
    D3D12_CULL_MODE_NONE = 1,
    D3D12_CULL_MODE_FRONT = 2,
    D3D12_CULL_MODE_BACK = 3,
};

enum D3D12_CONSERVATIVE_RASTERIZATION_MODE : unsigned {
    D3D12_CONSERVATIVE_RASTERIZATION_MODE_OFF = 0,
};

struct D3D12_RASTERIZER_DESC {
    D3D12_FILL_MODE FillMode;
    D3D12_CULL_MODE CullMode;
    BOOL FrontCounterClockwise; // FALSE: triangles wound clockwise on the target face forward
    // An integer count of depth steps, not a depth value; SlopeScaledDepthBias adds to it by the
    // triangle's slope.
    INT DepthBias;
    FLOAT DepthBiasClamp;
    FLOAT SlopeScaledDepthBias;
    // FALSE, as in a zero-filled record, turns off clipping against the near and far planes.
    BOOL DepthClipEnable;
    BOOL MultisampleEnable;
    BOOL AntialiasedLineEnable;
    UINT ForcedSampleCount;
    D3D12_CONSERVATIVE_RASTERIZATION_MODE ConservativeRaster;
};

enum D3D12_DEPTH_WRITE_MASK : unsigned {
    D3D12_DEPTH_WRITE_MASK_ZERO = 0,
    D3D12_DEPTH_WRITE_MASK_ALL = 1,
};

// The SAT operations stop at 255 and 0, while INCR and DECR wrap, so 255 + 1 becomes 0. REPLACE
// writes the value given to OMSetStencilRef.
enum D3D12_STENCIL_OP : unsigned {
    D3D12_STENCIL_OP_KEEP = 1,
    D3D12_STENCIL_OP_ZERO = 2,
    D3D12_STENCIL_OP_REPLACE = 3,
    D3D12_STENCIL_OP_INCR_SAT = 4,
    D3D12_STENCIL_OP_DECR_SAT = 5,
    D3D12_STENCIL_OP_INVERT = 6,
    D3D12_STENCIL_OP_INCR = 7,
    D3D12_STENCIL_OP_DECR = 8,
};

// StencilFailOp runs when the stencil test fails, StencilDepthFailOp when it passes but the depth
// test fails, and StencilPassOp when both pass.
struct D3D12_DEPTH_STENCILOP_DESC {
    D3D12_STENCIL_OP StencilFailOp;
    D3D12_STENCIL_OP StencilDepthFailOp;
    D3D12_STENCIL_OP StencilPassOp;
    D3D12_COMPARISON_FUNC StencilFunc;
};

struct D3D12_DEPTH_STENCIL_DESC {
    BOOL DepthEnable;
    D3D12_DEPTH_WRITE_MASK DepthWriteMask;
    D3D12_COMPARISON_FUNC DepthFunc;
    BOOL StencilEnable;
    // Masks both the reference and the stored value before they are compared: with 0x0F, 0x35 and
    // 0x25 count as equal, since both give 5.
    UINT8 StencilReadMask;
    UINT8 StencilWriteMask;
    D3D12_DEPTH_STENCILOP_DESC FrontFace;
    D3D12_DEPTH_STENCILOP_DESC BackFace;
};

enum D3D12_INPUT_CLASSIFICATION : unsigned {
    D3D12_INPUT_CLASSIFICATION_PER_VERTEX_DATA = 0,
    D3D12_INPUT_CLASSIFICATION_PER_INSTANCE_DATA = 1,
};

// An element feeds the vertex shader input of the same semantic (TEXCOORDn is input location n).
struct D3D12_INPUT_ELEMENT_DESC {
    LPCSTR SemanticName;
    UINT SemanticIndex;
    DXGI_FORMAT Format;
    UINT InputSlot;
    // Bytes from the start of the vertex within its slot: after a three-float position at 0, the
    // next element starts at 12.
    UINT AlignedByteOffset;
    D3D12_INPUT_CLASSIFICATION InputSlotClass;
    // Must be 0 for per-vertex data. For instance data, 2 moves to the next element after every
    // two instances.
    UINT InstanceDataStepRate;
};

struct D3D12_INPUT_LAYOUT_DESC {
    const D3D12_INPUT_ELEMENT_DESC* pInputElementDescs;
    UINT NumElements;
};

// Stream output is not offered: the record must stay empty.
struct D3D12_STREAM_OUTPUT_DESC {
    const void* pSODeclaration;
    UINT NumEntries;
    const UINT* pBufferStrides;
    UINT NumStrides;
    UINT RasterizedStream;
};

// The index that ends one strip and starts the next. Choose the value as wide as the index
// buffer's format.
enum D3D12_INDEX_BUFFER_STRIP_CUT_VALUE : unsigned {
    D3D12_INDEX_BUFFER_STRIP_CUT_VALUE_DISABLED = 0,
    D3D12_INDEX_BUFFER_STRIP_CUT_VALUE_0xFFFF = 1,
    D3D12_INDEX_BUFFER_STRIP_CUT_VALUE_0xFFFFFFFF = 2,
};

// Only the class of primitive is fixed in the pipeline; the exact list or strip is chosen by
// IASetPrimitiveTopology.
enum D3D12_PRIMITIVE_TOPOLOGY_TYPE : unsigned {
    D3D12_PRIMITIVE_TOPOLOGY_TYPE_UNDEFINED = 0,
    D3D12_PRIMITIVE_TOPOLOGY_TYPE_POINT = 1,
    D3D12_PRIMITIVE_TOPOLOGY_TYPE_LINE = 2,
    D3D12_PRIMITIVE_TOPOLOGY_TYPE_TRIANGLE = 3,
    D3D12_PRIMITIVE_TOPOLOGY_TYPE_PATCH = 4,
};

// Cached pipelines are not offered: the record must stay empty.
struct D3D12_CACHED_PIPELINE_STATE {
    const void* pCachedBlob;
    SIZE_T CachedBlobSizeInBytes;
};

enum D3D12_PIPELINE_STATE_FLAGS : unsigned {
    D3D12_PIPELINE_STATE_FLAG_NONE = 0,
};

// Hull and domain shaders are not offered (no patch topologies can be set).
struct D3D12_GRAPHICS_PIPELINE_STATE_DESC {
    ID3D12RootSignature* pRootSignature;
    D3D12_SHADER_BYTECODE VS;
    D3D12_SHADER_BYTECODE PS;
    D3D12_SHADER_BYTECODE DS;
    D3D12_SHADER_BYTECODE HS;
    D3D12_SHADER_BYTECODE GS;
    D3D12_STREAM_OUTPUT_DESC StreamOutput;
    D3D12_BLEND_DESC BlendState;
    // Bit n lets sample n be written. 0 discards all output, so pass 0xFFFFFFFF when no masking is
    // wanted.
    UINT SampleMask;
    D3D12_RASTERIZER_DESC RasterizerState;
    D3D12_DEPTH_STENCIL_DESC DepthStencilState;
    D3D12_INPUT_LAYOUT_DESC InputLayout;
    D3D12_INDEX_BUFFER_STRIP_CUT_VALUE IBStripCutValue;
    D3D12_PRIMITIVE_TOPOLOGY_TYPE PrimitiveTopologyType;
    // Formats from this index on must be UNKNOWN, and those before it must match the targets bound
    // when drawing.
    UINT NumRenderTargets;
    DXGI_FORMAT RTVFormats[D3D12_SIMULTANEOUS_RENDER_TARGET_COUNT];
    DXGI_FORMAT DSVFormat;
    DXGI_SAMPLE_DESC SampleDesc;
    UINT NodeMask;
    D3D12_CACHED_PIPELINE_STATE CachedPSO;
    D3D12_PIPELINE_STATE_FLAGS Flags;
};

struct D3D12_COMPUTE_PIPELINE_STATE_DESC {
    ID3D12RootSignature* pRootSignature;
    D3D12_SHADER_BYTECODE CS;
    UINT NodeMask;
    D3D12_CACHED_PIPELINE_STATE CachedPSO;
    D3D12_PIPELINE_STATE_FLAGS Flags;
};

// In pixels, with y running down: for TopLeftX 0 and Width 800, clip-space x of -1, 0 and 1 lands
// on 0, 400 and 800. Depth is mapped into MinDepth to MaxDepth, within 0 to 1.
struct D3D12_VIEWPORT {
    FLOAT TopLeftX;
    FLOAT TopLeftY;
    FLOAT Width;
    FLOAT Height;
    FLOAT MinDepth;
    FLOAT MaxDepth;
};

using D3D12_RECT = RECT;

// SizeInBytes bounds the whole view and StrideInBytes is one vertex: 1200 bytes at a stride of 24
// hold 50 vertices.
struct D3D12_VERTEX_BUFFER_VIEW {
    D3D12_GPU_VIRTUAL_ADDRESS BufferLocation;
    UINT SizeInBytes;
    UINT StrideInBytes;
};

// Format R8_UINT, R16_UINT or R32_UINT.
struct D3D12_INDEX_BUFFER_VIEW {
    D3D12_GPU_VIRTUAL_ADDRESS BufferLocation;
    UINT SizeInBytes;
    DXGI_FORMAT Format;
};

// The two bits may be combined to clear both parts of a depth-stencil view in one call.
enum D3D12_CLEAR_FLAGS : unsigned {
    D3D12_CLEAR_FLAG_DEPTH = 0x1,
    D3D12_CLEAR_FLAG_STENCIL = 0x2,
};
D3D12ON_VULKAN_FLAGS(D3D12_CLEAR_FLAGS)
