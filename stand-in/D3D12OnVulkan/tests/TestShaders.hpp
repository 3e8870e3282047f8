// Shaders for the tests: HLSL compiled with the layer's D3DCompile, and HLSL produced from GLSL
// the way the driver's backend produces it (glslang to SPIR-V, SPIRV-Cross to HLSL).
#pragma once

#include "D3D12OnVulkan/D3DCompiler.hpp"
#include "D3D12OnVulkan/Direct3D12.hpp"

#include <cstdint>
#include <string>
#include <vector>

struct CompiledShader {
    HRESULT result;
    std::vector<std::uint8_t> code;
    std::string errors;

    D3D12_SHADER_BYTECODE bytecode() const { return {code.data(), code.size()}; }
};

CompiledShader compileHlsl(
    const std::string& source, const char* target, const D3D_SHADER_MACRO* defines = nullptr, UINT flags = 0);

enum class GlslStage { Vertex, Fragment, Compute };

// SPIRV-Cross's HLSL (shader model 5.1) of a GLSL shader; push constants become root constants
// at register b0 of the given space. Empty (with a test failure) when either step fails.
std::string hlslFromGlsl(
    const std::string& glsl, GlslStage stage, std::uint32_t rootConstantSpace = 0, std::uint32_t rootConstantBytes = 0);
