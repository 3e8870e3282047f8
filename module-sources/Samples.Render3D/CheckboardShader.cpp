/*
 * Draws surfaces in a grey checker pattern that fills space, lit from one fixed direction. The
 * vertex stage passes on the world position, colour and normal; the fragment stage reads the
 * position and normal back from the same slots and gives them to shade. Each stage exists twice,
 * as a native function here and as a SPIR-V module, and the table pairs the two, so a change to
 * one form has to be made in the other as well.
 */
#include "CheckboardShader.hpp"

#include "Korvel.Graphics.Driver.SoftRenderer/SoftShaderRecords.hpp"

#include <algorithm>
#include <cmath>

// The SPIR-V of both entry points, compiled from the GLSL beside this file (CMakeLists.txt).
#include "checkboardFragment.spv.hpp"
#include "checkboardVertex.spv.hpp"

namespace Render3DSample::CheckboardShader {
namespace {

using Korvel::Graphics::Driver::SoftRenderer::SoftFragmentRecord;
using Korvel::Graphics::Driver::SoftRenderer::SoftVertexRecord;

constexpr std::uint32_t cameraBank = 0;
constexpr std::uint32_t objectBank = 1;

// Each entry point directly followed by its module, as shader tables lie.
const Driver::ShaderEntryPointWithModule entryPoints[] = {
    {{&entryPoints[0].module, &vertex, "CheckboardShader::vertex", Driver::ShaderStage::Vertex},
        {sizeof SpirV::checkboardVertex, SpirV::checkboardVertex}},
    {{&entryPoints[1].module, &fragment, "CheckboardShader::fragment", Driver::ShaderStage::Fragment},
        {sizeof SpirV::checkboardFragment, SpirV::checkboardFragment}},
};

// A block of zeros stands in for a bank that nothing is bound to.
template <class Block>
const Block& block(void* const* const* bindings, std::uint32_t bank)
{
    static const Block zeros{};
    // Each level of the table is checked before the next is read; of a bank, only binding 0 is
    // used.
    if (bindings == nullptr || bindings[bank] == nullptr || bindings[bank][0] == nullptr)
        return zeros;
    return *static_cast<const Block*>(bindings[bank][0]);
}

// Needs x in 0 to 1, which the callers clamp to: 0.5 gives 0.5, but 2 would give -4.
float smoothStepOfUnit(float x)
{
    return x * x * (3.0f - 2.0f * x);
}

// 0 within 0.24 of an integer, 1 beyond 0.26.
float edge(float p)
{
    // The distance to the nearest integer, 0 to 0.5. For p = 0.25 it is 0.25, and (0.5 - 0.48) /
    // 0.04 = 0.5 lies midway up the soft edge.
    const float d = std::fabs(p - std::floor(p + 0.5f));
    return smoothStepOfUnit(std::clamp((2.0f * d - 0.48f) / 0.04f, 0.0f, 1.0f));
}

float fuzzyXor(float a, float b)
{
    // For 0 and 1 this is an exclusive or; values between blend, so the soft edges stay soft.
    return std::max(a, b) - std::min(a, b);
}

} // namespace

const Driver::ShaderEntryPoint& vertexEntryPoint()
{
    return entryPoints[0].entryPoint;
}

const Driver::ShaderEntryPoint& fragmentEntryPoint()
{
    return entryPoints[1].entryPoint;
}

void vertex(void* const* const* bindings, void* invocation)
{
    auto& record = *static_cast<SoftVertexRecord*>(invocation);
    const auto& camera = block<CameraTransformationState>(bindings, cameraBank);
    const auto& object = block<ObjectTransformationState>(bindings, objectBank);
    const Math::Float4 worldPosition = object.modelMatrix * record.inputs[0];
    const Math::Float4 viewPosition = camera.viewMatrix * worldPosition;
    record.position = camera.projectionMatrix * viewPosition;
    // The world position goes out undivided, with its w; shade divides by it for each fragment.
    record.outputs[0] = worldPosition;
    record.outputs[1] = record.inputs[1];
    record.outputs[2] = record.inputs[2];
}

float shade(Math::Float4 position, Math::Float3 normal)
{
    const Math::Float3 p{position.x / position.w, position.y / position.w, position.z / position.w};
    const float pattern = fuzzyXor(edge(p.z), fuzzyXor(edge(p.y), edge(p.x)));
    // The pattern fades to an even 0.5 with distance from the world origin, not from the camera:
    // full up to 10 units, half faded at 20, gone from 30.
    const float aliasFactor = smoothStepOfUnit(std::clamp((std::sqrt(dot(p, p)) - 10.0f) / 20.0f, 0.0f, 1.0f));
    const float stipple = aliasFactor * 0.5f + (1.0f - aliasFactor) * pattern;
    // The light comes along the diagonal (1, 1, 1), scaled to length 1. Faces turned away get 0
    // here and keep the 0.2 added below.
    const float NdotL = std::max(0.0f, dot(normalized(normal), Math::Float3{0.57735026f, 0.57735026f, 0.57735026f}));
    return (NdotL * 0.8f + 0.2f) * stipple;
}

void fragment(void* const* const*, void* invocation)
{
    auto& record = *static_cast<SoftFragmentRecord*>(invocation);
    const Math::Float4 n = record.inputs[2];
    const float result = shade(record.inputs[0], {n.x, n.y, n.z});
    record.outputs[0] = {result, result, result, 1.0f};
}

} // namespace Render3DSample::CheckboardShader
