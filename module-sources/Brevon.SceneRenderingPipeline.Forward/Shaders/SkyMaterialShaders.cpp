/*
 * Draws the sky by giving each vertex the direction from the eye to it, then looking that
 * direction up in the material's cube map in the fragment stage.
 */
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/SkyMaterialShaders.hpp"

#include "Brevon.SceneRenderingPipeline.Forward/CameraStateData.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/NativeShaderContract.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/ShaderMath.hpp"

#include "Brevon.Runtime.Core/ObjectStateData.hpp"

namespace Brevon::Shaders::SkyMaterialShaders {

void vertex(void* const* const* banks, void* invocation)
{
    const NativeBindings bindings(banks);
    VertexInvocation& vertex = invocationRecord<VertexInvocation>(invocation);
    const auto& camera = bindings.block<Forward::CameraStateData>(CAMERA_SET, CAMERA_STATE_BINDING);
    const auto& object = bindings.block<Runtime::ObjectStateData>(OBJECT_SET, OBJECT_STATE_BINDING);
    const Float4 world = object.matrix * withW(xyz(vertex.inputs[POSITION_LOCATION]), 1.0f);
    vertex.position = camera.projectionMatrix * (camera.inverseMatrix * world);
    // World position minus the camera's translation (its fourth column): an eye at (0, 0, 3) and a
    // vertex at (0, 0, -5) give (0, 0, -8). The direction stays in world axes, so turning the
    // camera does not turn the sky with it.
    vertex.outputs[0] = withW(xyz(world) - xyz(camera.matrix.c3), 0.0f);
}

void fragment(void* const* const* banks, void* invocation)
{
    const NativeBindings bindings(banks);
    FragmentInvocation& fragment = invocationRecord<FragmentInvocation>(invocation);
    fragment.outputs[0] = sampleTexture(bindings.resource(MATERIAL_SET, MATERIAL_TEXTURE0_BINDING),
        bindings.resource(SAMPLING_SET, CUBE_MAP_SAMPLER_BINDING), xyz(fragment.inputs[0]));
}

} // namespace Brevon::Shaders::SkyMaterialShaders
