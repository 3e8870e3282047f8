// The object code of a compiled shader: its stage, the semantics of its vertex inputs and its
// SPIR-V. D3DCompile writes it; pipeline states read it, from any source, so reading checks it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace D3D12OnVulkan {

enum class ShaderStage : std::uint32_t { Vertex, Pixel, Geometry, Hull, Domain, Compute };

// A vertex shader input: its semantic and the location it was given.
struct InputSemantic {
    std::string name; // upper case
    std::uint32_t index;
    std::uint32_t location;
};

struct ShaderCode {
    ShaderStage stage;
    std::vector<InputSemantic> inputs;
    std::vector<std::uint32_t> spirv;
};

// Semantic names longer than this are refused by the compiler.
constexpr std::size_t longestSemanticName = 31;

std::vector<std::byte> serializeShaderCode(const ShaderCode& code);
// Empty unless the bytes hold object code: a known header, counts that fit, SPIR-V words.
std::optional<ShaderCode> deserializeShaderCode(const void* bytes, std::size_t size);

} // namespace D3D12OnVulkan
