/*
 * Makes one triangle that covers the whole screen from the vertex index alone, reading no vertex
 * inputs. Both entry points pick a corner, derive the texture coordinate from it and share one
 * function that writes the outputs.
 */
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/CompositionMaterialShaders.hpp"

#include "Brevon.SceneRenderingPipeline.Forward/Shaders/NativeShaderContract.hpp"

#include "Korvel.Core/Raise.hpp"

namespace Brevon::Shaders::CompositionMaterialShaders {
namespace {

Math::Float2 corner(const VertexInvocation& vertex)
{
    // The corners reach out to 3 so that the long edge passes through (1, 1) and the whole clip
    // square lies inside the triangle.
    static constexpr Math::Float2 corners[3] = {{-1.0f, -1.0f}, {-1.0f, 3.0f}, {3.0f, -1.0f}};
    if (vertex.vertexIndex < 0 || vertex.vertexIndex > 2)
        Core::raiseIndexOutOfBounds();
    return corners[vertex.vertexIndex];
}

void emit(VertexInvocation& vertex, Math::Float2 v, Math::Float2 texcoord, float textureYSign)
{
    vertex.outputs[0] = {texcoord.x, texcoord.y, 0.0f, 0.0f};
    // Tells the fragment stage which way v runs against device y; the ambient occlusion shader
    // reads it as its second interpolant.
    vertex.outputs[1] = {textureYSign, 0.0f, 0.0f, 0.0f};
    vertex.position = {v.x, v.y, 0.0f, 1.0f};
}

} // namespace

void screenQuad(void* const* const*, void* invocation)
{
    VertexInvocation& vertex = invocationRecord<VertexInvocation>(invocation);
    const Math::Float2 v = corner(vertex);
    emit(vertex, v, {v.x * 0.5f + 0.5f, v.y * 0.5f + 0.5f}, 1.0f);
}

void screenQuadFlippedY(void* const* const*, void* invocation)
{
    VertexInvocation& vertex = invocationRecord<VertexInvocation>(invocation);
    const Math::Float2 v = corner(vertex);
    emit(vertex, v, {v.x * 0.5f + 0.5f, 0.5f - v.y * 0.5f}, -1.0f);
}

} // namespace Brevon::Shaders::CompositionMaterialShaders
