/*
 * Turns a renderable's deformation data and its material into bindings, blending, culling and
 * shader stages on the state tracker. Deformation blocks go to the renderable set through
 * uploadFrameBufferedBlock, and materials go to the material set through a binding that is made
 * once and kept in the material. The visit picks the vertex shader from the skinning, colour and
 * tangent state as it is at that moment, so the renderable's state has to be set up before its
 * material is visited. A visit that returns false has set no shader stages.
 */
#include "Brevon.SceneRenderingPipeline.Forward/MetallicRoughnessMaterialRenderer.hpp"

#include "Brevon.SceneRenderingPipeline.Forward/ForwardSceneRenderingPipeline.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/ForwardShaderEntryPoints.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/RequiredDeviceObject.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/SkinDeformationState.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/ViewRenderState.hpp"

#include "Brevon.Runtime.Core/Engine.hpp"
#include "Brevon.Runtime.Core/MetallicRoughnessMaterial.hpp"
#include "Brevon.Runtime.Core/ResourceCache.hpp"
#include "Brevon.Runtime.Core/SkyboxMaterial.hpp"
#include "Brevon.Runtime.Core/WaterMaterial.hpp"

#include "Korvel.Graphics.Driver.Interface/RenderingDevice.hpp"

#include <algorithm>

namespace Brevon::Forward {
namespace {

using Runtime::RenderPassKind;

constexpr std::uint64_t skinningMatrixSize = sizeof(Math::Float4x4);

} // namespace

MetallicRoughnessMaterialRenderer::MetallicRoughnessMaterialRenderer(
    Core::SharedPointer<Driver::StateTracker> stateTracker, RenderPassKind renderPassKind,
    ForwardSceneRenderingPipeline& pipeline)
    : RenderStateOverrides(std::move(stateTracker), renderPassKind), pipeline_(pipeline)
{
}

bool MetallicRoughnessMaterialRenderer::uploadObjectState(
    const void* data, std::uint64_t size, Runtime::FrameBufferedStateBlock& block)
{
    // The size is passed twice, as the bytes to copy and as the room the buffer needs;
    // useSkinningState passes different values for the two.
    uploadFrameBufferedBlock(pipeline_, RENDERABLE_SET, data, size, block, size);
    return true;
}

bool MetallicRoughnessMaterialRenderer::useObjectState(
    const void* data, std::uint64_t size, Runtime::FrameBufferedStateBlock& block)
{
    if (!uploadObjectState(data, size, block))
        return false;
    // The binding is taken after the upload, so that it is the one that goes with the data just
    // written.
    stateTracker->useShaderResources(block.bindings.current());
    return true;
}

bool MetallicRoughnessMaterialRenderer::useSkinningState(
    const Math::Float4x4* matrices, std::uint32_t jointCount, Runtime::FrameBufferedStateBlock& block)
{
    skinningStateBound = true;
    // Joints past the limit are dropped: 300 become 256. A skin with 10 joints copies 10 * 64 =
    // 640 bytes, while the room asked for stays that of the whole SkinDeformationState.
    const std::uint64_t joints = std::min<std::uint64_t>(jointCount, MAXIMUM_SKIN_JOINT_COUNT);
    uploadFrameBufferedBlock(
        pipeline_, RENDERABLE_SET, matrices, joints * skinningMatrixSize, block, sizeof(SkinDeformationState));
    stateTracker->useShaderResources(block.bindings.current());
    return true;
}

void MetallicRoughnessMaterialRenderer::ensureMaterialState(Runtime::MetallicRoughnessMaterial& material)
{
    // The binding alone marks the material as ready. While it is set, later changes to stateData
    // or to the textures are not picked up here; resetting it makes the next draw build both
    // objects again.
    if (material.stateBinding)
        return;
    Driver::BufferDescription description;
    description.size = sizeof material.stateData;
    description.heapType = Driver::HeapType::DeviceLocal;
    description.usageModes = description.mainUsageMode = Driver::BufferUsage::UniformBuffer;
    description.mappingFlags = Driver::MappingFlags::DynamicStorage;
    material.stateBuffer = required(pipeline_.engine->getDevice()->createBuffer(description, &material.stateData),
        "Failed to create a material's state buffer");
    // Made whole before the material keeps it: a material without a binding is made on its next draw.
    const Core::SharedPointer<Driver::ShaderResourceBinding> made =
        required(pipeline_.shaderSignature->createShaderResourceBinding(MATERIAL_SET),
            "Failed to create a material's resource binding");
    Driver::ShaderResourceBinding& binding = *made;
    binding.bindUniformBuffer(MATERIAL_STATE_BINDING, material.stateBuffer);
    // The slot order, base colour, normal, emissive, occlusion, metallic-roughness, is shared with
    // the shaders, so a change here needs the same change there. Water materials pass through here
    // too.
    Driver::bindTextureImage(binding, MATERIAL_TEXTURE0_BINDING, material.getBaseColorTexture());
    Driver::bindTextureImage(binding, MATERIAL_TEXTURE1_BINDING, material.getNormalTexture());
    Driver::bindTextureImage(binding, MATERIAL_TEXTURE2_BINDING, material.getEmissiveTexture());
    Driver::bindTextureImage(binding, MATERIAL_TEXTURE3_BINDING, material.getOcclusionTexture());
    Driver::bindTextureImage(binding, MATERIAL_TEXTURE4_BINDING, material.getMetallicRoughnessTexture());
    material.stateBinding = made;
}

bool MetallicRoughnessMaterialRenderer::visitMetallicRoughnessMaterial(Runtime::MetallicRoughnessMaterial& material)
{
    if (material.doubleSided)
        overrideCullMode(Driver::CullMode::None);
    // This runs before the pass check below, so a blended material gets its buffer and binding
    // even when its first visit is in a depth or normals pass.
    ensureMaterialState(material);
    // Transparent objects cast no shadow and write no normals.
    if (material.hasAlphaBlending && Runtime::isDepthOnlyOrSurfaceNormals(renderPassKind))
        return false;
    // Opaque materials set Replace explicitly rather than rely on whatever blending is in force.
    overrideBlending(
        Raster::blendingStateForMode(material.hasAlphaBlending ? Raster::BlendingMode::PremultipliedAlphaAlphaAdded
                                                               : Raster::BlendingMode::Replace));
    stateTracker->useShaderResources(material.stateBinding);

    // A depth-only pass does no normal mapping, so it drops the tangents: a skinned mesh with
    // colours and tangents uses MetallicRoughnessVertexSkinnedColors there and the variant with
    // tangents in the other passes.
    const bool tangents = hasTangents() && !Runtime::isDepthOnly(renderPassKind);
    stateTracker->setVertexStageFromEntryPoint(metallicRoughnessVertexShader(isSkinned(), hasVertexColors(), tangents));
    // Stays null for a depth-only draw without alpha testing, where the vertex stage alone gives
    // the depth. It is still passed on below, so that the fragment stage is set on each successful
    // visit.
    const Driver::ShaderEntryPoint* fragment = nullptr;
    switch (renderPassKind) {
    case RenderPassKind::SurfaceNormals:
        fragment = forwardShader(ForwardShader::MetallicRoughnessSurfaceNormalValueFragment);
        break;
    case RenderPassKind::DepthOnly:
        // Cut-out materials need a fragment stage even here, because without one their holes would
        // write depth like solid surface.
        if (material.usesAlphaTesting())
            fragment = forwardShader(ForwardShader::MetallicRoughnessAlphaTestingFragment);
        break;
    default:
        // Normal mapping needs both tangents in the vertices and a normal texture; if either is
        // absent, the plain fragment shader is used.
        fragment =
            forwardShader(tangents && material.normalTexture ? ForwardShader::MetallicRoughnessNormalMappedFragment
                                                             : ForwardShader::MetallicRoughnessFragment);
    }
    stateTracker->setFragmentStageFromEntryPoint(fragment);
    return true;
}

bool MetallicRoughnessMaterialRenderer::visitSkyboxMaterial(Runtime::SkyboxMaterial& material)
{
    if (Runtime::isDepthOnlyOrSurfaceNormals(renderPassKind))
        return false;
    // The sky binding holds a single texture and no state buffer, so the sky shaders cannot read a
    // material block from it. As above, the material keeps the binding only once it is filled.
    if (!material.stateBinding) {
        const Core::SharedPointer<Driver::ShaderResourceBinding> made =
            required(pipeline_.shaderSignature->createShaderResourceBinding(MATERIAL_SET),
                "Failed to create a sky material's resource binding");
        Driver::bindTextureImage(*made, MATERIAL_TEXTURE0_BINDING, material.getTexture());
        material.stateBinding = made;
    }
    stateTracker->useShaderResources(material.stateBinding);
    stateTracker->setVertexStageFromEntryPoint(forwardShader(ForwardShader::SkyVertex));
    stateTracker->setFragmentStageFromEntryPoint(forwardShader(ForwardShader::SkyFragment));
    return true;
}

bool MetallicRoughnessMaterialRenderer::visitWaterMaterial(Runtime::WaterMaterial& material)
{
    // Unlike the metallic-roughness visit, this leaves before any GPU state is made, so water gets
    // its buffer and binding in its first shaded pass.
    if (Runtime::isDepthOnlyOrSurfaceNormals(renderPassKind))
        return false;
    // Water is drawn from both sides and blended whatever the material's doubleSided and
    // hasAlphaBlending say.
    overrideCullMode(Driver::CullMode::None);
    overrideBlending(Raster::blendingStateForMode(Raster::BlendingMode::PremultipliedAlphaAlphaAdded));
    ensureMaterialState(material);
    stateTracker->useShaderResources(material.stateBinding);
    stateTracker->setVertexStageFromEntryPoint(forwardShader(ForwardShader::WaterVertex));
    stateTracker->setFragmentStageFromEntryPoint(forwardShader(ForwardShader::WaterFragment));
    return true;
}

} // namespace Brevon::Forward
