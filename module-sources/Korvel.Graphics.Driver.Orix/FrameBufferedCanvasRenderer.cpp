/*
 * Draws a Scene2D node into the swap chain's current back buffer with the objects kept for that
 * image, and submits the recorded list to the queue. The vectors filled by setupFrames run in
 * parallel, so the back-buffer index selects one allocator, tracker, pass, mesh renderer and
 * fence. render signals the image's fence and marks it pending; the next render of that image,
 * waitForSubmittedFrames or the destructor waits on it and clears the mark. present swaps the
 * buffers without recording anything, so it follows render.
 */
#include "Korvel.Graphics.Driver.Orix/FrameBufferedCanvasRenderer.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include "Korvel.Core/Assertion.hpp"

namespace Korvel::Graphics::Driver::Orix {

Core::SharedPointer<FrameBufferedCanvasRenderer> FrameBufferedCanvasRenderer::create(
    Pointer<SwapChain> swapChain, Pointer<CommandQueue> queue, Pointer<RenderingDevice> device, Math::Int2 extent)
{
    Pointer<FrameBufferedCanvasRenderer> renderer = Core::makeSharedObject<FrameBufferedCanvasRenderer>();
    renderer->swapChain = std::move(swapChain);
    renderer->queue = std::move(queue);
    renderer->device = std::move(device);
    renderer->extent_ = extent;
    // Runs last, because it reads the swap chain, device, queue and extent set above.
    renderer->setupFrames();
    return renderer;
}

FrameBufferedCanvasRenderer::~FrameBufferedCanvasRenderer()
{
    waitForSubmittedFrames();
}

void FrameBufferedCanvasRenderer::setupFrames()
{
    const std::uint32_t count = swapChain->getFramebufferCount();
    renderPasses.reserveAdditional(count);
    allocators.reserveAdditional(count);
    trackers.reserveAdditional(count);
    meshRenderers.reserveAdditional(count);
    // Resized, not reserved: the entries exist at once as empty fences with pending false, and
    // render makes a fence when its image first comes up.
    fences.resize(count);
    pending.resize(count);
    RenderPassAttachmentDescription color;
    color.format = swapChain->getColorBufferFormat();
    color.sampleCount = 1;
    color.beginAction = AttachmentAction::Clear;
    // A starting value: render puts the current clear colour in its place before the pass begins.
    color.clearValue = {0.0f, 0.0f, 1.0f, 1.0f};
    for (std::uint32_t image = 0; image < count; ++image) {
        Pointer<CommandAllocator> allocator = device->createCommandAllocator(CommandListType::Direct, queue);
        Pointer<StateTracker> tracker = device->createStateTracker(CommandListType::Direct, allocator);
        // Closed at once, so that the first frame can reset it.
        if (tracker)
            tracker->close();
        // Added even when creation failed, so that positions stay equal to image indices; render
        // tests for the empty ones.
        allocators.add(std::move(allocator));
        trackers.add(std::move(tracker));
        renderPasses.add(device->createRenderPass({&color, 1}, nullptr));
        meshRenderers.add(Scene2DMeshRenderer::create(device, extent_));
    }
}

void FrameBufferedCanvasRenderer::render(const Pointer<Scene2D::Scene2DNode>& scene)
{
    const Pointer<Framebuffer> framebuffer = swapChain->getCurrentBackBuffer();
    const std::uint64_t i = swapChain->getCurrentBackBufferIndex();
    KORVEL_CHECK(i < allocators.size() && i < renderPasses.size() && i < trackers.size() && i < meshRenderers.size() &&
                 i < fences.size());
    // The wait has to come before the allocator is reset below, since the GPU may still be reading
    // the image's previous commands. With three images used in turn, the fourth frame waits for
    // the first one only.
    if (fences[i]) {
        if (pending[i])
            fences[i]->waitOnClient();
        pending[i] = false;
    } else {
        fences[i] = device->createFence();
        if (!fences[i])
            return;
    }
    const Pointer<CommandAllocator>& allocator = allocators[i];
    const Pointer<StateTracker>& tracker = trackers[i];
    const Pointer<RenderPass>& renderPass = renderPasses[i];
    // An image whose objects could not be made draws nothing.
    if (!allocator || !tracker || !renderPass)
        return;
    renderPass->setColorClearValue(0, clearColor);
    // Allocator first, then the list that records into it.
    allocator->reset();
    tracker->resetWithoutPipelineState(allocator);
    tracker->beginRenderPass(renderPass, framebuffer, false);
    const Math::IntRectangle target{{0, 0}, extent_};
    tracker->setViewport(target);
    tracker->setScissor(target);
    // Without a scene the pass still begins and ends, so the image is cleared and submitted.
    if (scene) {
        meshRenderers[i]->setStateTracker(tracker);
        meshRenderers[i]->render(scene);
    }
    tracker->endRenderPass();
    tracker->close();
    queue->addCommandList(tracker);
    // Signalled after the list is queued, so that reaching the fence means this frame is done. An
    // early return above leaves pending false, and nothing later waits on a fence that was not
    // signalled.
    queue->signalFence(fences[i]);
    pending[i] = true;
}

void FrameBufferedCanvasRenderer::present()
{
    swapChain->swapBuffers();
}

void FrameBufferedCanvasRenderer::waitForSubmittedFrames()
{
    for (std::uint64_t i = 0; i < fences.size(); ++i) {
        if (fences[i] && pending[i])
            fences[i]->waitOnClient();
        // Cleared so that a second call, or the next render of the image, does not wait again.
        pending[i] = false;
    }
}

} // namespace Korvel::Graphics::Driver::Orix
