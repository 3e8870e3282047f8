// Pass recording of the forward renderer: one command list per frame and view, in this order:
// shadow maps, the surface-normal pre-pass, ambient occlusion with two blur rounds, the shaded
// forward pass into the HDR target, the luminance chain with the auto-exposure dispatch, and the
// tone-mapping pass into the view's output with the 2D overlay over it. The closed list goes to
// the engine, which submits the frame's lists together.
#include "Brevon.SceneRenderingPipeline.Forward/ForwardSceneRenderer.hpp"

#include "Brevon.SceneRenderingPipeline.Forward/ForwardSceneRenderingPipeline.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/ForwardShaderEntryPoints.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/MetallicRoughnessMaterialRenderer.hpp"

#include "Brevon.Runtime.Core/Camera.hpp"
#include "Brevon.Runtime.Core/Engine.hpp"
#include "Brevon.Runtime.Core/Scene.hpp"

namespace Brevon::Forward {
namespace {

using Runtime::RenderPassKind;

// Both factors are negative because depth is reversed: they push the stored caster depth towards
// 0, the far end. A surface at depth 0.5 tested against its own unbiased 0.5 would fail the shadow
// sampler's Greater comparison and shadow itself; stored slightly below 0.5, it passes as lit.
constexpr float shadowDepthBiasConstantFactor = -4.0f;
constexpr float shadowDepthBiasSlopeFactor = -1.5f;
// The auto-exposure write of the average luminance made visible to the final pass's reads.
constexpr std::uint32_t exposureBarrier[4] = {0x800, 0x60, 0x80, 0x20};

// Covers the whole target from its origin. The passes here differ in size (shadow map, occlusion,
// luminance level, view), so each one sets its own area after it begins.
void setViewportAndScissor(Driver::StateTracker& tracker, std::uint32_t width, std::uint32_t height)
{
    const Math::IntRectangle area{{0, 0}, {std::int32_t(width), std::int32_t(height)}};
    tracker.setViewport(area);
    tracker.setScissor(area);
}

// Three vertices with no vertex buffer bound here, so the vertex stage has to produce the
// positions itself. Both shader stages and the bindings must be set before the call.
void drawScreenTriangle(Driver::StateTracker& tracker)
{
    tracker.setPrimitiveType(Driver::PrimitiveTopology::Triangles);
    tracker.drawArrays(3, 1, 0, 0);
}

// The context of a geometry pass: replace blending, back faces culled, depth test and write on.
void setGeometryPassState(MetallicRoughnessMaterialRenderer& context)
{
    context.setBlending(Raster::blendingStateForMode(Raster::BlendingMode::Replace));
    context.setCullMode(Driver::CullMode::Back);
    context.setDepthTest(Runtime::DepthMode::On);
    context.setDepthWrite(Runtime::DepthMode::On);
}

} // namespace

void ForwardSceneRenderer::record()
{
    // With a target missing nothing is uploaded or recorded, and the engine gets no list for this
    // view.
    if (!drawable_ || !hdrSceneTarget || !outputTarget || !outputRenderPass)
        return;
    for (LayerRenderState& state : layerStates)
        state.uploadCameraState();
    for (std::uint64_t i = 0; i < shadowViewCount; ++i)
        shadowViewState(i).uploadCameraState();
    for (LayerRenderState& state : layerStates)
        state.uploadLightingState(ssaoTargetAView);

    // Taken only after the uploads; if no list is available, the frame ends here with nothing
    // queued.
    const Core::SharedPointer<Driver::StateTracker> tracker = commandLists.resetCurrentCommandList();
    if (!tracker)
        return;
    recordShadowMaps(tracker);
    // Has to precede the shaded layers, whose pass begins on this render pass. Without a scene,
    // the clear colour set earlier stays in force.
    if (pipeline->scene)
        hdrSceneRenderPass->setColorClearValue(0, Math::Color{pipeline->scene->backgroundColor});
    recordSceneLayers(tracker, RenderPassKind::SurfaceNormals);
    recordAmbientOcclusion(*tracker);
    recordSceneLayers(tracker, RenderPassKind::Shaded);
    // When skipped, neither the luminance chain nor the exposure buffer is written this frame, and
    // the final pass still tone maps with what the camera bindings hold.
    if (camera && !camera->isAutoExposureDisabled())
        recordAutoExposure(*tracker);
    recordFinalPass(tracker);
    // The list is closed before it is queued, so nothing may be recorded into it after this point.
    tracker->close();
    pipeline->engine->addPendingCommandList(tracker);
}

// Drops whatever state the previous pass left, then sets the signature before the bindings made
// from it. Callers add their own bindings afterwards, since the reset would discard earlier ones.
// It binds for graphics only; the compute dispatch binds its resources separately.
void ForwardSceneRenderer::recordPreamble(Driver::StateTracker& tracker)
{
    tracker.resetState();
    tracker.setShaderSignature(pipeline->shaderSignature);
    tracker.useShaderResources(pipeline->samplingStateBinding);
}

// Adds the fixed state of reversed depth, where nearer means greater. Over a clear value of 0, a
// fragment at 0.3 passes, a later one at 0.7 replaces it, and one at 0.5 behind that fails.
// GreaterEqual also lets a surface drawn again at equal depth through.
void ForwardSceneRenderer::recordGeometryPreamble(Driver::StateTracker& tracker)
{
    recordPreamble(tracker);
    tracker.setFrontFace(Driver::FrontFace::CounterClockwise);
    tracker.setDepthFunction(Driver::CompareFunction::GreaterEqual);
}

// Picks the flipped vertex shader where clip space and textures disagree about the origin, so that
// screen passes don't turn the image upside down.
void ForwardSceneRenderer::recordScreenPassVertexStage(Driver::StateTracker& tracker)
{
    tracker.setVertexStageFromEntryPoint(
        forwardShader(sameNdcAndTextureOrigin() ? ForwardShader::ScreenQuad : ForwardShader::ScreenQuadFlippedY));
}

// Each shadow view gets its own render pass into the array layer of the same index, so
// shadowViewCount must not exceed shadowMapLayerCount, the size of shadowFramebuffers. With no
// shadow views, no pass is begun.
void ForwardSceneRenderer::recordShadowMaps(const Core::SharedPointer<Driver::StateTracker>& tracker)
{
    for (std::uint64_t i = 0; i < shadowViewCount; ++i) {
        ViewRenderState& view = shadowViewState(i);
        recordGeometryPreamble(*tracker);
        tracker->beginRenderPass(pipeline->shadowRenderPass, pipeline->shadowFramebuffers[i], false);
        setViewportAndScissor(
            *tracker, ForwardSceneRenderingPipeline::shadowMapSize, ForwardSceneRenderingPipeline::shadowMapSize);
        MetallicRoughnessMaterialRenderer context(tracker, RenderPassKind::DepthOnly, *pipeline);
        setGeometryPassState(context);
        // The bias belongs to the shadow passes alone: the scene layers start from a fresh state
        // reset and set none.
        tracker->setDepthBiasConstantFactor(shadowDepthBiasConstantFactor);
        tracker->setDepthBiasSlopeFactor(shadowDepthBiasSlopeFactor);
        view.render(context);
        tracker->endRenderPass();
    }
}

// Serves both the normal pre-pass and the shaded pass; a kind other than SurfaceNormals goes to
// the HDR target. The layers share one render pass and one context and are drawn in the order of
// layerStates.
void ForwardSceneRenderer::recordSceneLayers(
    const Core::SharedPointer<Driver::StateTracker>& tracker, RenderPassKind kind)
{
    const bool normals = kind == RenderPassKind::SurfaceNormals;
    recordGeometryPreamble(*tracker);
    tracker->beginRenderPass(
        normals ? normalPrePassRenderPass : hdrSceneRenderPass, normals ? normalPrePassTarget : hdrSceneTarget, false);
    setViewportAndScissor(*tracker, extent.width, extent.height);
    MetallicRoughnessMaterialRenderer context(tracker, kind, *pipeline);
    setGeometryPassState(context);
    for (LayerRenderState& state : layerStates)
        state.render(context);
    tracker->endRenderPass();
}

void ForwardSceneRenderer::recordAmbientOcclusion(Driver::StateTracker& tracker)
{
    // Binds no resources itself: the caller sets the inputs first, and they carry over into the
    // pass.
    const auto pass = [&](const Core::SharedPointer<Driver::Framebuffer>& target, ForwardShader fragment) {
        tracker.beginRenderPass(ssaoRenderPass, target, false);
        setViewportAndScissor(tracker, ssaoExtent.width, ssaoExtent.height);
        recordScreenPassVertexStage(tracker);
        tracker.setFragmentStageFromEntryPoint(forwardShader(fragment));
        drawScreenTriangle(tracker);
        tracker.endRenderPass();
    };
    // One preamble serves all five passes (one computation, then two rounds of two blurs), so the
    // camera bindings stay set throughout.
    recordPreamble(tracker);
    tracker.useShaderResources(mainLayerState().cameraBindings.current());
    tracker.useShaderResources(ssaoInputBinding);
    pass(ssaoTargetA, ForwardShader::SsaoComputation);
    // Two rounds of the separable blur; the result ends in target A, which the shaded pass reads.
    for (int round = 0; round < 2; ++round) {
        // The two targets take turns as source and destination, so no blur pass samples the target
        // it is writing.
        tracker.useShaderResources(ssaoABinding);
        pass(ssaoTargetB, ForwardShader::SsaoHorizontalBlur);
        tracker.useShaderResources(ssaoBBinding);
        pass(ssaoTargetA, ForwardShader::SsaoVerticalBlur);
    }
}

// Reduces the HDR image to one average luminance and lets a compute shader update the exposure
// from it. The level lambda sets the vertex stage but not the fragment stage, which has to be
// chosen before it is called.
void ForwardSceneRenderer::recordAutoExposure(Driver::StateTracker& tracker)
{
    ForwardSceneRenderingPipeline& shared = *pipeline;
    const Core::SharedPointer<Driver::ShaderResourceBinding>& cameraBinding = mainLayerState().cameraBindings.current();
    recordPreamble(tracker);
    tracker.useShaderResources(cameraBinding);
    tracker.useShaderResources(sceneColorBinding);
    const auto level = [&](std::uint32_t index) {
        const std::uint32_t size = ForwardSceneRenderingPipeline::luminanceLevelSize(index);
        tracker.beginRenderPass(shared.luminanceRenderPass, shared.luminanceFramebuffers[index], false);
        setViewportAndScissor(tracker, size, size);
        recordScreenPassVertexStage(tracker);
        drawScreenTriangle(tracker);
        tracker.endRenderPass();
    };
    tracker.setFragmentStageFromEntryPoint(forwardShader(ForwardShader::ColorToLuminanceConversion));
    level(0);
    tracker.setFragmentStageFromEntryPoint(forwardShader(ForwardShader::LuminanceDownSample));
    // Level i is the source and level i + 1 the target: i = 0 reads 256 x 256 and writes 128 x
    // 128, and i = 7 reads 2 x 2 and writes 1 x 1. The bound i + 1 keeps the last write at index
    // 8.
    for (std::uint32_t i = 0; i + 1 < ForwardSceneRenderingPipeline::luminanceLevelCount; ++i) {
        tracker.useShaderResources(shared.luminanceBindings[i]);
        level(i + 1);
    }

    // Compute has its own bindings, so the samplers and the camera are bound again. The luminance
    // input is the last level, the 1 x 1 one.
    tracker.useComputeShaderResources(shared.samplingStateBinding);
    tracker.useComputeShaderResources(cameraBinding);
    tracker.useComputeShaderResources(shared.luminanceBindings[ForwardSceneRenderingPipeline::luminanceLevelCount - 1]);
    tracker.setComputeStageFromEntryPoint(forwardShader(ForwardShader::CameraAutoExposureStateComputation));
    tracker.dispatchCompute({1, 1, 1});
    // Spans one float from the start of the buffer. It has to stand between the dispatch and the
    // final pass, which would otherwise not be certain to read the new value.
    tracker.bufferMemoryBarrier(cameraPostProcessingBuffer, 0, sizeof(float), exposureBarrier[0], exposureBarrier[1],
        exposureBarrier[2], exposureBarrier[3]);
}

void ForwardSceneRenderer::recordFinalPass(const Core::SharedPointer<Driver::StateTracker>& commandList)
{
    Driver::StateTracker& tracker = *commandList;
    // Starts from a full preamble because the pass before it varies: auto exposure, or the shaded
    // layers when that is skipped.
    recordPreamble(tracker);
    tracker.useShaderResources(mainLayerState().cameraBindings.current());
    tracker.useShaderResources(sceneColorBinding);
    tracker.beginRenderPass(outputRenderPass, outputTarget, false);
    setViewportAndScissor(tracker, extent.width, extent.height);
    recordScreenPassVertexStage(tracker);
    tracker.setFragmentStageFromEntryPoint(toneMappingShader(toneMappingOperator));
    drawScreenTriangle(tracker);
    // Over the tone-mapped image, so it is not tone mapped itself.
    if (overlay) {
        // One overlay renderer per frame slot, made the first time its slot draws an overlay. If
        // creation yields null, the overlay is left out and creation is tried again when the slot
        // next comes round.
        const std::uint32_t slot = Runtime::currentFrameSlot(*pipeline->engine);
        if (!overlayRenderers[slot])
            overlayRenderers[slot] = createOverlayRenderer(pipeline->engine->getDevice());
        if (overlayRenderers[slot])
            overlayRenderers[slot]->draw(commandList, outputTarget, extent.width, extent.height, overlay);
    }
    tracker.endRenderPass();
}

} // namespace Brevon::Forward
