// A root signature as the layer keeps it: parameters, the ranges of their tables and the static
// samplers, checked against the platform's rules, with its serialised form.
#pragma once

#include "D3D12OnVulkan/Direct3D12.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace D3D12OnVulkan {

constexpr UINT unboundedRange = ~0u;

struct RootRange {
    D3D12_DESCRIPTOR_RANGE_TYPE type;
    UINT count; // unboundedRange: to the end of the heap
    UINT baseRegister;
    UINT space;
    UINT offset;      // as given: a descriptor offset or D3D12_DESCRIPTOR_RANGE_OFFSET_APPEND
    UINT tableOffset; // the range's first descriptor in its table, set by checkRootSignature
};

struct RootParameter {
    D3D12_ROOT_PARAMETER_TYPE type;
    D3D12_SHADER_VISIBILITY visibility;
    // Descriptor tables: their ranges in RootSignatureLayout::ranges.
    UINT firstRange;
    UINT rangeCount;
    // 32-bit constants.
    UINT shaderRegister;
    UINT space;
    UINT valueCount;
};

struct RootSignatureLayout {
    D3D12_ROOT_SIGNATURE_FLAGS flags;
    std::vector<RootParameter> parameters;
    std::vector<RootRange> ranges;
    std::vector<D3D12_STATIC_SAMPLER_DESC> staticSamplers;
};

// Copies a description; empty (with the reason) when it is malformed or breaks a rule.
std::optional<RootSignatureLayout> rootSignatureLayoutOf(const D3D12_ROOT_SIGNATURE_DESC& desc, std::string& error);

// Checks the platform's rules (costs, ranges, registers, static samplers) and places every range in
// its table; the reason when a rule is broken, else an empty text.
std::string checkRootSignature(RootSignatureLayout& layout);

// "t", "u", "b" or "s": how HLSL names registers of the range type.
const char* registerLetter(D3D12_DESCRIPTOR_RANGE_TYPE type);

// The sampler a static sampler describes.
D3D12_SAMPLER_DESC staticSamplerDescription(const D3D12_STATIC_SAMPLER_DESC& sampler);

std::vector<std::byte> serializeRootSignature(const RootSignatureLayout& layout);
// The layout a serialised root signature holds, checked again; empty for anything else.
std::optional<RootSignatureLayout> deserializeRootSignature(const void* blob, std::size_t size, std::string& error);

} // namespace D3D12OnVulkan
