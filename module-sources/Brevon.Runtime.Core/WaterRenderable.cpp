/*
 * Keeps the wave parameters on the CPU side and draws a mesh with them. The wave setters only
 * write into the state block; the values reach the context when render() applies that block, which
 * it does before it draws the mesh. Both setters share one helper and differ only in the radial
 * flag.
 */
#include "Brevon.Runtime.Core/WaterRenderable.hpp"

#include "Brevon.Runtime.Core/RenderStateOverrides.hpp"

#include "Korvel.Core/ObjectFactory.hpp"
#include "Korvel.Core/Raise.hpp"

namespace Brevon::Runtime {
namespace {

void setWave(WaterDeformationState& state, std::uint32_t index, float amplitude, float frequency,
    Math::Float2 centerOrDirection, bool radial)
{
    // The check comes before the first write, so index 4 is the last one that touches a harmonic.
    if (index >= waterHarmonicCount)
        Core::raiseIndexOutOfBounds();
    WaterDeformationStateHarmonic& harmonic = state.harmonics[index];
    harmonic.centerOrDirection = centerOrDirection;
    harmonic.amplitude = amplitude;
    harmonic.frequency = frequency;
    harmonic.isRadial = radial ? 1 : 0;
}

} // namespace

Core::SharedPointer<WaterRenderable> WaterRenderable::create()
{
    return Core::makeSharedObject<WaterRenderable>();
}

Basl::Vector<Core::SharedPointer<RenderObject>> WaterRenderable::createRenderObjects(
    const Core::SharedPointer<RenderState>& renderState)
{
    return createRenderableRenderObject(*this, renderState);
}

void WaterRenderable::render(RenderStateOverrides& context)
{
    // If the context refuses the block, the mesh is skipped; without a mesh the block is still
    // applied.
    if (applyDeformationState(context) && meshRenderable)
        meshRenderable->render(context);
}

bool WaterRenderable::applyDeformationState(RenderStateOverrides& context)
{
    return context.useObjectStateBlock(&deformationState, deformationStateBlock);
}

void WaterRenderable::setMeshRenderable(const Core::SharedPointer<MeshRenderable>& mesh)
{
    meshRenderable = mesh;
    // The bounds are taken at this moment; clearing the mesh resets them to a default box.
    boundingBox = mesh ? mesh->boundingBox : Math::Box();
}

void WaterRenderable::setRadialWave(std::uint32_t index, float amplitude, float frequency, Math::Float2 center)
{
    setWave(deformationState, index, amplitude, frequency, center, true);
}

void WaterRenderable::setDirectionalWave(std::uint32_t index, float amplitude, float frequency, Math::Float2 direction)
{
    setWave(deformationState, index, amplitude, frequency, direction, false);
}

} // namespace Brevon::Runtime
