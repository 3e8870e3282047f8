// What Direct3D 12, the shader compiler and DXGI share: byte blobs, primitive topologies and the
// shader compiler's macro and include records.
#pragma once

#include "D3D12OnVulkan/Unknown.hpp"

// A block of bytes handed out by the layer: compiled shaders, serialised root signatures and
// error texts (NUL-terminated).
struct ID3D10Blob : IUnknown {
    D3D12ON_VULKAN_INTERFACE(ID3D10Blob, IUnknown)
    virtual void* GetBufferPointer() = 0;
    virtual SIZE_T GetBufferSize() = 0;
};
using ID3DBlob = ID3D10Blob;

enum D3D_PRIMITIVE_TOPOLOGY : unsigned {
    D3D_PRIMITIVE_TOPOLOGY_UNDEFINED = 0,
    D3D_PRIMITIVE_TOPOLOGY_POINTLIST = 1,
    D3D_PRIMITIVE_TOPOLOGY_LINELIST = 2,
    D3D_PRIMITIVE_TOPOLOGY_LINESTRIP = 3,
    D3D_PRIMITIVE_TOPOLOGY_TRIANGLELIST = 4,
    D3D_PRIMITIVE_TOPOLOGY_TRIANGLESTRIP = 5,
    D3D_PRIMITIVE_TOPOLOGY_LINELIST_ADJ = 10,
    D3D_PRIMITIVE_TOPOLOGY_LINESTRIP_ADJ = 11,
    D3D_PRIMITIVE_TOPOLOGY_TRIANGLELIST_ADJ = 12,
    D3D_PRIMITIVE_TOPOLOGY_TRIANGLESTRIP_ADJ = 13,
};

struct D3D_SHADER_MACRO {
    LPCSTR Name;
    LPCSTR Definition;
};

// Include handlers are not offered; only the standard file include below may be named, and
// sources that include files fail to compile.
struct ID3DInclude;
inline ID3DInclude* const D3D_COMPILE_STANDARD_FILE_INCLUDE = reinterpret_cast<ID3DInclude*>(std::uintptr_t(1));
