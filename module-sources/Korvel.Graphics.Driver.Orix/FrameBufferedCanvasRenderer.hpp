// Records, submits and presents the 2D frames of one swap chain: one set of recording objects
// per swap-chain image (allocator, state tracker, render pass, fence, Scene2D renderer), an
// image's objects reused only after its previous frame's fence was waited on.
#pragma once

#include "Korvel.Graphics.Driver.Orix/Scene2DMeshRenderer.hpp"

#include "Korvel.Graphics.Driver.Interface/CommandAllocator.hpp"
#include "Korvel.Graphics.Driver.Interface/CommandQueue.hpp"
#include "Korvel.Graphics.Driver.Interface/Fence.hpp"
#include "Korvel.Graphics.Driver.Interface/RenderPass.hpp"
#include "Korvel.Graphics.Driver.Interface/SwapChain.hpp"

#include "Korvel.Graphics.Core.Math/Color.hpp"

namespace Korvel::Graphics::Driver::Orix {

class FrameBufferedCanvasRenderer final : public Core::Shareable {
    KORVEL_CLASS(FrameBufferedCanvasRenderer, Core::Shareable)

public:
    template <class T>
    using Pointer = Core::SharedPointer<T>;

    static Pointer<FrameBufferedCanvasRenderer> create(
        Pointer<SwapChain> swapChain, Pointer<CommandQueue> queue, Pointer<RenderingDevice> device, Math::Int2 extent);
    // Waits for the frames it submitted, so that nothing of them is released in use.
    ~FrameBufferedCanvasRenderer() override;

    Math::Int2 extent() const { return extent_; }
    Pointer<TextureImageFactory> getTextureImageFactory() { return device->createTextureImageFactory(); }
    void setClearColor(const Math::Color& color) { clearColor = color; }
    // One frame into the current back buffer: cleared, the scene (when there is one) drawn,
    // submitted with the image's fence. An image index beyond the images raises the runtime's
    // assertion failure.
    void render(const Pointer<Scene2D::Scene2DNode>& scene);
    void present();
    // Blocks until every frame submitted so far has finished on the GPU.
    void waitForSubmittedFrames();

    std::uint64_t imageCount() const { return trackers.size(); }
    // The image's Scene2D renderer, for tests.
    const Pointer<Scene2DMeshRenderer>& meshRendererOf(std::uint64_t image) const { return meshRenderers.at(image); }

private:
    void setupFrames();

    Math::Int2 extent_;
    Pointer<CommandQueue> queue;
    Pointer<SwapChain> swapChain;
    Pointer<RenderingDevice> device;
    Basl::Vector<Pointer<RenderPass>> renderPasses;
    Basl::Vector<Pointer<CommandAllocator>> allocators;
    Basl::Vector<Pointer<StateTracker>> trackers;
    Basl::Vector<Pointer<Fence>> fences;
    // True while the image's fence was signalled and not yet waited on.
    Basl::Vector<bool> pending;
    Basl::Vector<Pointer<Scene2DMeshRenderer>> meshRenderers;
    Math::Color clearColor;
};

} // namespace Korvel::Graphics::Driver::Orix
