/*
 * Builds and keeps the GPU objects of one view, while frame preparation and pass recording are
 * implemented elsewhere in the same class. A new extent goes through setExtent, which waits for
 * the queue, drops the HDR framebuffer and calls buildTargets. That framebuffer doubles as the
 * completion mark: it is cleared before a build and set as its last step, so a build that raises
 * part-way is tried again by the next call. Objects that depend on the size are replaced at each
 * build; render passes, bindings, the exposure buffer and the command lists are made once and
 * reused.
 */
#include "Brevon.SceneRenderingPipeline.Forward/ForwardSceneRenderer.hpp"

#include "Brevon.SceneRenderingPipeline.Forward/CameraPostProcessingStateData.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/ForwardSceneRenderingPipeline.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/RequiredDeviceObject.hpp"

#include "Brevon.Runtime.Core/Engine.hpp"

#include "Korvel.Graphics.Driver.Interface/RenderingDevice.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"

#include "Korvel.Core/ObjectFactory.hpp"
#include "Korvel.Core/Raise.hpp"

#include <string_view>

namespace Brevon::Forward {
namespace {

using Driver::AttachmentAction;
using Raster::PixelFormat;
using TextureViewPointer = Core::SharedPointer<Driver::TextureView>;

constexpr std::uint32_t storageBufferUsage = 0x40;

// Returns the device's answer unchecked, so each caller wraps it in required to turn a refusal
// into a named error.
Core::SharedPointer<Driver::Texture> createTarget(
    Driver::RenderingDevice& device, RenderExtent extent, std::uint32_t format, std::uint32_t usage)
{
    return device.createTexture(renderTargetDescription(extent.width, extent.height, 1, format, usage));
}

// Takes exactly one colour view; an empty depth pointer makes a colour-only framebuffer, as the
// ambient-occlusion targets use.
Core::SharedPointer<Driver::Framebuffer> createFramebuffer(Driver::RenderingDevice& device, RenderExtent extent,
    const TextureViewPointer& color, const TextureViewPointer& depth)
{
    return device.createFramebuffer({std::int32_t(extent.width), std::int32_t(extent.height)},
        std::span<const TextureViewPointer>(&color, 1), depth);
}

Driver::RenderPassAttachmentDescription colorAttachment(
    std::uint32_t format, AttachmentAction begin, Math::Float4 clearValue = {0.0f, 0.0f, 0.0f, 0.0f})
{
    Driver::RenderPassAttachmentDescription attachment;
    attachment.format = format;
    attachment.beginAction = begin;
    attachment.clearValue = clearValue;
    return attachment;
}

Driver::RenderPassDepthStencilDescription depthAttachment(AttachmentAction begin)
{
    Driver::RenderPassDepthStencilDescription attachment;
    attachment.format = PixelFormat::D32_FLOAT;
    attachment.beginAction = begin;
    attachment.clearDepth = 0.0f; // the far end of the reversed range
    return attachment;
}

// Fills the caller's slot on first use and returns a reference to it. Later builds get the same
// binding and only replace the views in it, which relies on setExtent having let the queue finish
// first.
Core::SharedPointer<Driver::ShaderResourceBinding>& ensureMaterialBinding(
    Core::SharedPointer<Driver::ShaderResourceBinding>& binding, ForwardSceneRenderingPipeline& pipeline,
    std::string_view message)
{
    if (!binding)
        binding = required(pipeline.shaderSignature->createShaderResourceBinding(MATERIAL_SET), message);
    return binding;
}

// Integer halving with a floor of 4: 1920 gives 960, 9 gives 4, and 7 or 1 also gives 4, so a tiny
// view never gets an empty target.
std::uint32_t ambientOcclusionSide(std::uint32_t side)
{
    return side > 7 ? side >> 1 : 4;
}

} // namespace

// Only the pipeline is stored; no GPU object exists until setExtent is called with a drawable
// extent.
Core::SharedPointer<ForwardSceneRenderer> ForwardSceneRenderer::create(
    const Core::SharedPointer<ForwardSceneRenderingPipeline>& pipeline)
{
    Core::SharedPointer<ForwardSceneRenderer> renderer = Core::makeSharedObject<ForwardSceneRenderer>();
    renderer->pipeline = pipeline;
    return renderer;
}

RenderExtent ForwardSceneRenderer::ambientOcclusionExtentFor(RenderExtent extent)
{
    return {ambientOcclusionSide(extent.width), ambientOcclusionSide(extent.height)};
}

// The check is against the fixed capacity, not shadowViewCount, so a view that this frame does not
// use can be reached too and may hold data of an earlier frame.
ViewRenderState& ForwardSceneRenderer::shadowViewState(std::uint64_t index)
{
    if (index >= shadowViewStates.size())
        Core::raiseIndexOutOfBounds();
    return shadowViewStates[index];
}

void ForwardSceneRenderer::setFramebufferAndRenderPass(const Core::SharedPointer<Driver::Framebuffer>& framebuffer,
    const Core::SharedPointer<Driver::RenderPass>& renderPass)
{
    outputTarget = framebuffer;
    outputRenderPass = renderPass;
}

// Caster lists of the shadow views are not counted.
std::uint64_t ForwardSceneRenderer::getRenderedObjectCount()
{
    std::uint64_t count = 0;
    for (const LayerRenderState& state : layerStates)
        count += state.renderList.size();
    return count;
}

Core::SharedPointer<Driver::TextureImageFactory> ForwardSceneRenderer::getTextureImageFactory()
{
    return pipeline->engine->getDevice()->createTextureImageFactory();
}

void ForwardSceneRenderer::setExtent(std::uint32_t width, std::uint32_t height)
{
    // Set before any early return, so a zero side stops preparation at once. The old extent and
    // targets stay, and coming back from 0x0 to the same size rebuilds nothing.
    drawable_ = width != 0 && height != 0;
    if (!drawable_)
        return;
    const RenderExtent requested{width, height};
    // The extent alone is not enough: after a failed build it already equals the request, but the
    // HDR target is null and the build must run again.
    if (requested == extent && hdrSceneTarget)
        return;
    // No target the GPU may still use is released before it is done.
    if (commandQueue)
        commandQueue->finishExecution();
    hdrSceneTarget.reset();
    extent = requested;
    buildTargets();
}

// Safe to repeat after a failure: objects made once are tested for null and created only if still
// lacking, and everything tied to the size is made anew.
void ForwardSceneRenderer::buildTargets()
{
    ForwardSceneRenderingPipeline& shared = *pipeline;
    Driver::RenderingDevice& device = *shared.engine->getDevice();
    const std::uint32_t colorTarget = Driver::TextureUsage::Sampled | Driver::TextureUsage::ColorAttachment;

    // Each target's texture is kept beside its full view.
    std::uint32_t textureCount = 0;
    // Slots are handed out in call order: depth 0, normals 1, ambient occlusion 2 and 3, HDR
    // colour 4. Storing the new texture gives up the renderer's hold on the old one. A further
    // target needs a larger targetTextures, or at() throws.
    const auto target = [&](RenderExtent size, std::uint32_t format, std::uint32_t usage,
                            std::string_view message) -> TextureViewPointer {
        Core::SharedPointer<Driver::Texture>& texture = targetTextures.at(textureCount++);
        texture = required(createTarget(device, size, format, usage), message);
        return required(texture->getOrCreateFullView(), message);
    };
    const TextureViewPointer depthView = target(extent, PixelFormat::D32_FLOAT,
        Driver::TextureUsage::Sampled | Driver::TextureUsage::DepthAttachment, "Failed to create the depth target");
    const TextureViewPointer normalView =
        target(extent, PixelFormat::R10G10B10A2_UNORM, colorTarget, "Failed to create the surface-normal target");
    normalPrePassTarget = required(
        createFramebuffer(device, extent, normalView, depthView), "Failed to create the normal pre-pass framebuffer");
    // Render passes hold formats and actions but no size, so they outlive a resize. Read as c * 2
    // - 1, the clear colour is the normal (0, 0, 1).
    if (!normalPrePassRenderPass) {
        const auto color =
            colorAttachment(PixelFormat::R10G10B10A2_UNORM, AttachmentAction::Clear, {0.5f, 0.5f, 1.0f, 0.0f});
        const auto depth = depthAttachment(AttachmentAction::Clear);
        normalPrePassRenderPass =
            required(device.createRenderPass({&color, 1}, &depth), "Failed to create the normal pre-pass render pass");
    }
    // The views are new after each build, so they must be bound again even when the binding
    // already exists; otherwise it would still refer to the replaced targets.
    ensureMaterialBinding(ssaoInputBinding, shared, "Failed to create the ambient-occlusion input binding")
        ->bindSampledTextureView(MATERIAL_TEXTURE0_BINDING, depthView);
    ssaoInputBinding->bindSampledTextureView(MATERIAL_TEXTURE1_BINDING, normalView);

    ssaoExtent = ambientOcclusionExtentFor(extent);
    ssaoTargetAView =
        target(ssaoExtent, PixelFormat::R8_UNORM, colorTarget, "Failed to create an ambient-occlusion target");
    ssaoTargetA = required(createFramebuffer(device, ssaoExtent, ssaoTargetAView, {}),
        "Failed to create an ambient-occlusion framebuffer");
    ssaoTargetBView =
        target(ssaoExtent, PixelFormat::R8_UNORM, colorTarget, "Failed to create an ambient-occlusion target");
    ssaoTargetB = required(createFramebuffer(device, ssaoExtent, ssaoTargetBView, {}),
        "Failed to create an ambient-occlusion framebuffer");
    // Each target has its own binding, so a pass can read one while drawing into the other.
    ensureMaterialBinding(ssaoABinding, shared, "Failed to create an ambient-occlusion resource binding")
        ->bindSampledTextureView(MATERIAL_TEXTURE0_BINDING, ssaoTargetAView);
    ensureMaterialBinding(ssaoBBinding, shared, "Failed to create an ambient-occlusion resource binding")
        ->bindSampledTextureView(MATERIAL_TEXTURE0_BINDING, ssaoTargetBView);
    // One pass description serves both targets because they share a format. Keep means that
    // nothing is cleared, and there is no depth attachment.
    if (!ssaoRenderPass) {
        const auto color = colorAttachment(PixelFormat::R8_UNORM, AttachmentAction::Keep);
        ssaoRenderPass = required(
            device.createRenderPass({&color, 1}, nullptr), "Failed to create the ambient-occlusion render pass");
    }

    const TextureViewPointer hdrView =
        target(extent, PixelFormat::R16G16B16A16_FLOAT, colorTarget, "Failed to create the HDR scene target");
    ensureMaterialBinding(sceneColorBinding, shared, "Failed to create the scene-colour resource binding")
        ->bindSampledTextureView(MATERIAL_TEXTURE0_BINDING, hdrView);
    // Kept last: a renderer with an HDR scene target has all its targets.
    const Core::SharedPointer<Driver::Framebuffer> hdrTarget =
        required(createFramebuffer(device, extent, hdrView, depthView), "Failed to create the HDR scene framebuffer");
    // The framebuffer above uses the same depth view as the normal pre-pass, which therefore has
    // to run first: this pass clears colour only.
    if (!hdrSceneRenderPass) {
        const auto color = colorAttachment(PixelFormat::R16G16B16A16_FLOAT, AttachmentAction::Clear);
        const auto depth = depthAttachment(AttachmentAction::Keep); // the pre-pass depth stays
        hdrSceneRenderPass =
            required(device.createRenderPass({&color, 1}, &depth), "Failed to create the HDR scene render pass");
    }

    // Never recreated on a resize, since it carries the adapted exposure between frames; a new
    // buffer would start again from 0.5.
    if (!cameraPostProcessingBuffer) {
        Driver::BufferDescription description;
        description.size = sizeof(CameraPostProcessingStateData);
        description.heapType = Driver::HeapType::DeviceLocal;
        description.usageModes = Driver::BufferUsage::CopyDestination | storageBufferUsage;
        description.mainUsageMode = storageBufferUsage;
        description.mappingFlags = Driver::MappingFlags::DynamicStorage;
        const CameraPostProcessingStateData initial;
        cameraPostProcessingBuffer =
            required(device.createBuffer(description, &initial), "Failed to create the camera post-processing buffer");
    }
    // The three layers share one exposure buffer, and it is bound in every slot of their camera
    // bindings. Shadow views below get resources but not this buffer.
    for (LayerRenderState& state : layerStates) {
        state.prepareResources(shared);
        for (const Core::SharedPointer<Driver::ShaderResourceBinding>& binding : state.cameraBindings.slots)
            binding->bindStorageBuffer(CAMERA_POST_PROCESSING_BINDING, cameraPostProcessingBuffer);
    }
    for (ViewRenderState& state : shadowViewStates)
        state.prepareResources(shared);

    // Kept so that the next setExtent can wait for work in flight; on the first build it is still
    // null and there is nothing to wait for.
    commandQueue = device.getDefaultCommandQueue();
    // A set engine marks the lists as created, so a resize keeps them.
    if (!commandLists.engine) {
        commandLists.createCommandLists(shared.engine, Driver::CommandListType::Direct);
        for (const Core::SharedPointer<Driver::StateTracker>& list : commandLists.commandLists)
            if (!list) {
                commandLists.finalize(); // made again by the next call
                Core::raiseError("Failed to create the view's command lists");
            }
    }
    hdrSceneTarget = hdrTarget;
}

bool ForwardSceneRenderer::sameNdcAndTextureOrigin() const
{
    return pipeline->engine->getDevice()->hasSameNdcAndTextureOrigin();
}

} // namespace Brevon::Forward
