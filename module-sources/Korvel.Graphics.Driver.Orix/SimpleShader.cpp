/*
 * Holds a constant table of four entry points, each row pairing a native CPU function with a
 * SPIR-V module, and hands out references into it. The vertex function passes its results on
 * through numbered outputs that the fragment functions read under the same numbers, so both sides
 * have to change together.
 */
#include "Korvel.Graphics.Driver.Orix/SimpleShader.hpp"

#include "Korvel.Graphics.Driver.SoftRenderer/SoftShaderRecords.hpp"

#include "Korvel.Graphics.Core.Math/Float4x4.hpp"

#include "simpleColoredFragment.spv.hpp"
#include "simpleTextFragment.spv.hpp"
#include "simpleTexturedFragment.spv.hpp"
#include "simpleVertex.spv.hpp"

#include <cstring>
#include <type_traits>

namespace Korvel::Graphics::Driver::Orix::SimpleShader {
namespace {

using Math::Float4;
using SoftRenderer::BindingsTable;
using SoftRenderer::SoftFragmentRecord;
using SoftRenderer::SoftVertexRecord;

// The CPU builds: their bindings are the software renderer's, where a texture lookup answers
// (1, 1, 1, 1) and a missing block reads as zeros.
void vertexFunction(void* const* const* bindings, void* record)
{
    auto& invocation = *static_cast<SoftVertexRecord*>(record);
    // Stays zero when bank 1 has no block at index 0, and the position then comes out as zeros.
    Math::Float4x4 projection{};
    if (bindings != nullptr && bindings[1] != nullptr && bindings[1][0] != nullptr)
        std::memcpy(&projection, bindings[1][0], sizeof projection);
    const Float4 position = invocation.inputs[0];
    invocation.position = projection * Float4{position.x, position.y, 0.0f, 1.0f};
    invocation.outputs[0] = {position.x, position.y, 0.0f, 0.0f};
    // Input and output numbers differ: texcoord arrives at 2 and leaves in 1, colour arrives at 1
    // and leaves in 2, where the fragment functions read it.
    invocation.outputs[1] = invocation.inputs[2];
    invocation.outputs[2] = invocation.inputs[1];
}

void coloredFunction(void* const* const*, void* record)
{
    auto& invocation = *static_cast<SoftFragmentRecord*>(record);
    invocation.outputs[0] = invocation.inputs[2];
}

void texturedFunction(void* const* const*, void* record)
{
    auto& invocation = *static_cast<SoftFragmentRecord*>(record);
    // The ones stand for the texture lookup, so a colour of (0.5, 0.2, 0, 1) comes out unchanged.
    invocation.outputs[0] = invocation.inputs[2] * Float4::ones();
}

void textFunction(void* const* const*, void* record)
{
    auto& invocation = *static_cast<SoftFragmentRecord*>(record);
    // Full coverage, the red channel of an all-ones lookup, keeps the vertex alpha.
    const float coverage = 1.0f;
    invocation.outputs[0] = invocation.inputs[2] * Float4{1.0f, 1.0f, 1.0f, coverage};
}

static_assert(std::is_same_v<decltype(&vertexFunction), NativeShaderFunction>);

// Row i: an entry point and, right behind it, the module it names.
#define SIMPLE_SHADER(index, words, function, name, stage)                       \
    {                                                                            \
        {&table[index].module, &function, "SimpleShader::" name, stage, {}, {}}, \
        {                                                                        \
            sizeof words, words                                                  \
        }                                                                        \
    }

// A row takes the address of its own module, so the index given must equal the row's position, or
// the entry point would name another row's module. The words must be arrays, not pointers, since
// sizeof takes their length in bytes. constinit rules out run-time initialisation, so static
// initialisers elsewhere can use the table.
constinit const ShaderEntryPointWithModule table[4] = {
    SIMPLE_SHADER(0, SpirV::simpleVertex, vertexFunction, "vertex", ShaderStage::Vertex),
    SIMPLE_SHADER(1, SpirV::simpleColoredFragment, coloredFunction, "coloredFragment", ShaderStage::Fragment),
    SIMPLE_SHADER(2, SpirV::simpleTexturedFragment, texturedFunction, "texturedFragment", ShaderStage::Fragment),
    SIMPLE_SHADER(3, SpirV::simpleTextFragment, textFunction, "textFragment", ShaderStage::Fragment),
};

#undef SIMPLE_SHADER

} // namespace

// Refers to static storage, so callers may keep the address; the row numbers in these accessors
// follow the table's order.
const ShaderEntryPoint& vertex()
{
    return table[0].entryPoint;
}

const ShaderEntryPoint& coloredFragment()
{
    return table[1].entryPoint;
}

const ShaderEntryPoint& texturedFragment()
{
    return table[2].entryPoint;
}

const ShaderEntryPoint& textFragment()
{
    return table[3].entryPoint;
}

} // namespace Korvel::Graphics::Driver::Orix::SimpleShader
