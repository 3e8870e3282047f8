/*
 * Fills one layer's lighting block on the CPU and hands it to the shaders through per-frame
 * buffers and bindings. prepareResources has to run first; each frame prepareLighting then
 * rebuilds lightingState from the scene, lightList and the camera, uploadLightingState copies it
 * into the current slot's buffer, and render binds that slot ahead of the objects. Whatever is
 * written to lightingState after the upload stays on the CPU until the next upload.
 */
#include "Brevon.SceneRenderingPipeline.Forward/LayerRenderState.hpp"

#include "Brevon.SceneRenderingPipeline.Forward/ForwardSceneRenderingPipeline.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/MetallicRoughnessMaterialRenderer.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/RequiredDeviceObject.hpp"

#include "Brevon.Runtime.Core/LightRenderObject.hpp"
#include "Brevon.Runtime.Core/ResourceCache.hpp"
#include "Brevon.Runtime.Core/Scene.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Brevon::Forward {
namespace {

Math::Float4 withW(Math::Float3 v, float w)
{
    return {v.x, v.y, v.z, w};
}

float dot3(Math::Float4 c, Math::Float4 v)
{
    return c.x * v.x + c.y * v.y + c.z * v.z;
}

} // namespace

void LayerRenderState::prepareResources(ForwardSceneRenderingPipeline& pipeline)
{
    ViewRenderState::prepareResources(pipeline);
    // Both sets must exist for the work to be skipped. If just one does, both are made again, so
    // the bindings refer to the buffers made along with them.
    if (lightingBuffers.isCreated() && lightingBindings.isCreated())
        return;
    Driver::BufferDescription description;
    description.size = sizeof(GlobalLightingStateData);
    description.heapType = Driver::HeapType::Upload;
    description.usageModes = description.mainUsageMode = Driver::BufferUsage::UniformBuffer;
    description.mappingFlags = Driver::MappingFlags::DynamicStorage;
    lightingBuffers.createBuffers(pipeline.engine, description, nullptr);
    requireEverySlot(lightingBuffers, "Failed to create a layer's lighting buffers");
    lightingBindings.createResourceBindings(pipeline.engine, pipeline.shaderSignature, LIGHTING_SET);
    requireEverySlot(lightingBindings, "Failed to create a layer's lighting resource bindings");
    // Each slot's binding points at the buffer of the same index, so switching the slot switches
    // both together. The shadow-map view is the same for all slots.
    for (std::uint32_t slot = 0; slot < Runtime::framesInFlight; ++slot) {
        lightingBindings.slots[slot]->bindUniformBuffer(LIGHTING_STATE_BINDING, lightingBuffers.slots[slot]);
        lightingBindings.slots[slot]->bindSampledTextureView(SPOT_SHADOW_MAPS_BINDING, pipeline.shadowMapView);
    }
}

void LayerRenderState::render(MetallicRoughnessMaterialRenderer& context)
{
    context.stateTracker->useShaderResources(lightingBindings.current());
    ViewRenderState::render(context);
}

void LayerRenderState::clearLightList()
{
    lightList.resize(0);
}

void LayerRenderState::uploadLightingState(const Core::SharedPointer<Driver::TextureView>& ssaoView)
{
    // The occlusion view goes into the current slot's binding alone; the other slots keep what
    // they had, so it has to be passed with each upload.
    const Core::SharedPointer<Driver::ShaderResourceBinding>& binding = lightingBindings.current();
    if (binding)
        binding->bindSampledTextureView(SSAO_TEXTURE_BINDING, ssaoView);
    if (const Core::SharedPointer<Driver::Buffer>& buffer = lightingBuffers.current())
        buffer->uploadBufferData(0, sizeof lightingState, &lightingState);
}

void LayerRenderState::prepareLighting(const Runtime::Scene& scene, Runtime::ResourceCache* resourceCache)
{
    // The clear also covers the entries past numberOfLights, so no light of the previous frame
    // stays in the block, which is uploaded whole.
    std::memset(static_cast<void*>(&lightingState), 0, sizeof lightingState);
    lightingState.groundLighting = withW(scene.groundLighting, 0.0f);
    lightingState.skyLighting = withW(scene.skyLighting, 0.0f);
    lightingState.shadowMapExtent = {float(SHADOW_MAP_SIZE), float(SHADOW_MAP_SIZE)};
    lightingState.shadowMapInverseExtent = {1.0f / float(SHADOW_MAP_SIZE), 1.0f / float(SHADOW_MAP_SIZE)};
    lightingState.sunDirection = scene.sunDirection;

    // Without a cache or bindings this step is skipped, and the lighting values below are still
    // computed.
    if (resourceCache != nullptr && lightingBindings.isCreated())
        if (const Core::SharedPointer<Driver::ShaderResourceBinding>& binding = lightingBindings.current()) {
            Driver::bindTextureImage(*binding, 5, resourceCache->getBlackCubeTexture());
            Driver::bindTextureImage(*binding, 6, resourceCache->getBlackCubeTexture());
        }

    // The list is cut, not sorted, here: with 20 entries and room for 16, entries 0 to 15 are
    // kept, so the nearest lights must already come first.
    const std::uint64_t count = std::min<std::uint64_t>(lightList.size(), MAXIMUM_LIGHT_COUNT);
    lightingState.numberOfLights = std::int32_t(count);
    const Math::Float4x4& c = cameraState.matrix;
    const Math::Float4x4& cInverse = cameraState.inverseMatrix;
    for (std::uint64_t i = 0; i < count; ++i) {
        // The cast is unchecked, so lightList may hold light objects only.
        const auto& light = static_cast<const Runtime::LightRenderObject&>(*lightList[i].renderObject);
        const Runtime::LightSourceData& image = light.lightState().lightSourceData;
        Runtime::LightSourceData& entry = lightingState.lightSources[i];
        // The cone, the radius and the shadow fields as the light keeps them.
        constexpr std::size_t copiedFrom = offsetof(Runtime::LightSourceData, innerCosCutoff);
        // This relies on the field order of LightSourceData: a field placed ahead of
        // innerCosCutoff is not copied and has to be set by hand, as position, spotDirection and
        // intensity are.
        std::memcpy(reinterpret_cast<std::uint8_t*>(&entry) + copiedFrom,
            reinterpret_cast<const std::uint8_t*>(&image) + copiedFrom, sizeof entry - copiedFrom);
        entry.intensity = image.intensity;
        // Set after the copy, which would otherwise bring in the light's own value; -1 stands
        // until the renderer assigns a layer.
        entry.shadowMapLayer = -1.0f;
        // A w other than 0 means the light has a place, so its position takes the full inverse
        // camera transform. The axis needs rotation only: dot products with the camera's columns
        // apply the transposed matrix, which is the inverse for unscaled axes. With c0 = (0, 0,
        // -1), c1 = (0, 1, 0) and c2 = (1, 0, 0), the axis (0, 0, -1) becomes (1, 0, 0).
        if (image.position.w != 0.0f) {
            entry.position = cInverse * image.position;
            const Math::Float4 axis = withW(image.spotDirection.unpacked(), 0.0f);
            entry.spotDirection = Math::Float3{dot3(c.c0, axis), dot3(c.c1, axis), dot3(c.c2, axis)};
        } else {
            // With w 0, position is a direction and must not be zero, because it is divided by its
            // length: under an identity camera (0, 3, 4) becomes (0, 0.6, 0.8).
            const Math::Float3 d{dot3(c.c0, image.position), dot3(c.c1, image.position), dot3(c.c2, image.position)};
            entry.position = withW(d / std::sqrt(Math::dot(d, d)), 0.0f);
            entry.spotDirection = Math::Float3{};
        }
    }
}

} // namespace Brevon::Forward
