// The HLSL compiler: shader model 5.1 sources to the object code that pipeline states take.
#pragma once

#include "D3D12OnVulkan/D3DCommon.hpp"

constexpr UINT D3DCOMPILE_DEBUG = 1u << 0;
constexpr UINT D3DCOMPILE_SKIP_OPTIMIZATION = 1u << 2;

// target: "vs_5_1", "ps_5_1", "gs_5_1", "hs_5_1", "ds_5_1" or "cs_5_1" (5_0 is taken as well).
// defines: null or an array ended by a record with a null name. On failure errors receives the
// compiler's messages as NUL-terminated text.
HRESULT D3DCompile(LPCVOID sourceData, SIZE_T sourceSize, LPCSTR sourceName, const D3D_SHADER_MACRO* defines,
    ID3DInclude* include, LPCSTR entryPoint, LPCSTR target, UINT flags1, UINT flags2, ID3DBlob** code,
    ID3DBlob** errors);
