// The records through which native shader functions receive their inputs and return their
// outputs. Their layouts are the interface of every native vertex and fragment function. A
// fragment function reads its inputs and writes its outputs: before each call the draw rewrites
// the header, the inputs and the outputs that it reads afterwards, and nothing else.
#pragma once

#include "Korvel.Graphics.Core.Math/Float4.hpp"

#include <cstddef>
#include <cstdint>

namespace Korvel::Graphics::Driver::SoftRenderer {

inline constexpr std::uint32_t maximumVaryings = 16;
inline constexpr std::uint32_t maximumBindingBanks = 16;

// 16 banks, each the resolved-address array of the resource binding bound for it, or null.
using BindingsTable = void* const* const*;

struct SoftVertexRecord {
    std::uint32_t vertexIndex;             // the index value plus the base vertex
    std::uint32_t instanceIndex;           // the first instance plus the instance counter
    Math::Float4 inputs[maximumVaryings];  // vertex attributes by location
    Math::Float4 position;                 // clip space, written by the vertex function
    Math::Float4 outputs[maximumVaryings]; // varyings written by the vertex function
};

struct SoftFragmentRecord {
    Math::Float4 fragCoord; // (x + 0.5, y + 0.5, z, 1 / w)
    std::uint64_t reserved;
    std::uint8_t frontFacing;
    Math::Float4 inputs[maximumVaryings];  // perspective-correct varyings
    Math::Float4 outputs[maximumVaryings]; // output j is the colour for target j
};

static_assert(offsetof(SoftVertexRecord, instanceIndex) == 4 && offsetof(SoftVertexRecord, inputs) == 16);
static_assert(offsetof(SoftVertexRecord, position) == 272 && offsetof(SoftVertexRecord, outputs) == 288);
static_assert(offsetof(SoftFragmentRecord, reserved) == 16 && offsetof(SoftFragmentRecord, frontFacing) == 24);
static_assert(offsetof(SoftFragmentRecord, inputs) == 32 && offsetof(SoftFragmentRecord, outputs) == 288);

} // namespace Korvel::Graphics::Driver::SoftRenderer
