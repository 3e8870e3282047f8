// The GPU canvas renderer and its frame-buffered renderer on a recording device and a window of
// fakes: per-image fences, the frame's commands, clear colours, and the swap chain replaced
// after a resize only once the old frames have finished.
#include "Korvel.Graphics.Driver.Orix/GpuCanvasRenderer.hpp"

#include "Korvel.Graphics.Driver.Common/StateTracker.hpp"

#include "Korvel.Graphics.Driver.Interface/Framebuffer.hpp"
#include "Korvel.Graphics.Driver.Interface/testing/RecordingDevice.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DRectangleNode.hpp"

#include "Korvel.Core/Error.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace Korvel::Graphics::Driver::Orix {
namespace {

using Testing::CallLog;

// Runs the canvas renderer against fakes that all write to one log, the recording device's, so a
// test can compare the order of calls across fences, queue, command lists and swap chain. The
// window hands out the device and passes swap chain requests on to it; the device names each chain
// and fence by a running number. A frame is render followed by present, and present moves the
// chain to its next image. Tests clear the log between frames when they want positions within a
// single one.
class LoggedFence final : public Fence {
    KORVEL_CLASS(LoggedFence, Fence)

public:
    LoggedFence(CallLog* log, std::string name) : log(log), name(std::move(name)) { }
    void waitOnClient() override { log->push_back(name + ".wait"); }
    // Not owned: it points into the FrameDevice, which must outlive the calls made on this fence.
    CallLog* log;
    std::string name;
};

// Nothing is executed here, so submitted work counts as finished at once and only the order of the
// calls can be tested.
class LoggedQueue final : public CommandQueue {
    KORVEL_CLASS(LoggedQueue, CommandQueue)

public:
    explicit LoggedQueue(CallLog* log) : log(log) { }
    void addCommandList(const Core::SharedPointer<CommandList>&) override { log->push_back("queue.addCommandList"); }
    void finishExecution() override { log->push_back("queue.finishExecution"); }
    void signalFence(const Core::SharedPointer<Fence>& fence) override
    {
        // The cast is unchecked. It holds because FrameDevice::createFence makes LoggedFence
        // objects and nothing else.
        log->push_back("queue.signal " + Core::staticPointerCast<LoggedFence>(fence)->name);
    }
    // Leaves no entry, so a wait on the queue's side would not show in the compared logs.
    void waitFence(const Core::SharedPointer<Fence>&) override { }
    CallLog* log;
};

class FakeFramebuffer final : public Framebuffer {
    KORVEL_CLASS(FakeFramebuffer, Framebuffer)
};

// Three images, taken in turn as buffers are swapped.
class CyclingSwapChain final : public SwapChain {
    KORVEL_CLASS(CyclingSwapChain, SwapChain)

public:
    CyclingSwapChain(const SwapChainCreateInfo& info, CallLog* log, std::string name)
        : info(info), log(log), name(std::move(name))
    {
    }
    std::uint32_t getColorBufferFormat() const override { return info.colorFormat; }
    std::uint32_t getDepthStencilFormat() const override { return 0; }
    void releaseNativeSwapChain() override { }
    void swapBuffers() override
    {
        log->push_back(name + ".swapBuffers");
        // Goes 0, 1, 2 and back to 0, so the fourth frame is the first to meet an image again.
        index = (index + 1) % imageCount;
    }
    Core::SharedPointer<Framebuffer> getCurrentBackBuffer() override { return framebuffer; }
    std::uint32_t getCurrentBackBufferIndex() const override { return index; }
    std::uint32_t getFramebufferCount() const override { return imageCount; }
    void setOverlayPosition(Math::Int2) override { }

    SwapChainCreateInfo info;
    CallLog* log;
    std::string name;
    std::uint32_t imageCount = 3;
    std::uint32_t index = 0;
    // One framebuffer serves all three indices; images differ by index alone.
    Core::SharedPointer<Framebuffer> framebuffer = Core::makeSharedObject<FakeFramebuffer>();
};

class ClearColorPass final : public Testing::FakeRenderPass {
    KORVEL_CLASS(ClearColorPass, Testing::FakeRenderPass)

public:
    ClearColorPass(std::vector<std::uint32_t> formats, Math::Color* lastClearColor)
        : FakeRenderPass(std::move(formats), 0), lastClearColor(lastClearColor)
    {
    }
    // The attachment index is ignored, so with several attachments the last colour set would be
    // the one kept.
    void setColorClearValue(std::uint32_t, const Math::Color& color) override { *lastClearColor = color; }
    Math::Color* lastClearColor;
};

class FrameDevice final : public Testing::RecordingDevice {
    KORVEL_CLASS(FrameDevice, Testing::RecordingDevice)

public:
    // Replaces the queue so that submissions land in the same log as the device's own calls. The
    // log belongs to the base class and is already constructed when this body runs.
    FrameDevice() { queue = Core::makeSharedObject<LoggedQueue>(&log); }
    Pointer<SwapChain> createSwapChain(const SwapChainCreateInfo& info, const Pointer<CommandQueue>& on) override
    {
        // Returns before anything is logged; the test without a swap chain relies on the log
        // staying empty.
        if (refuseSwapChains)
            return {};
        EXPECT_EQ(on, queue);
        // Taken before the chain is added, so the first is chain0 and its replacement chain1.
        const std::string name = "chain" + std::to_string(chains.size());
        log.push_back("createSwapChain " + name);
        chains.push_back(Core::makeSharedObject<CyclingSwapChain>(info, &log, name));
        return chains.back();
    }
    Pointer<Fence> createFence() override
    {
        // The counter runs on across swap chains: three images use up fence0 to fence2, and the
        // first fence of a second chain is fence3.
        const std::string name = "fence" + std::to_string(fenceCount++);
        log.push_back("createFence " + name);
        return Core::makeSharedObject<LoggedFence>(&log, name);
    }
    Pointer<RenderPass> createRenderPass(
        std::span<const RenderPassAttachmentDescription> colors, const RenderPassDepthStencilDescription*) override
    {
        std::vector<std::uint32_t> formats;
        for (const RenderPassAttachmentDescription& color : colors)
            formats.push_back(color.format);
        return Core::makeSharedObject<ClearColorPass>(formats, &lastClearColor);
    }
    Pointer<StateTracker> createStateTracker(CommandListType type, const Pointer<CommandAllocator>& allocator) override
    {
        // The qualified name is needed, since a plain createStateTracker would find this member
        // and not the free function.
        return Driver::createStateTracker(*this, type, allocator);
    }

    std::vector<Pointer<CyclingSwapChain>> chains;
    int fenceCount = 0;
    bool refuseSwapChains = false;
    Math::Color lastClearColor;
};

// A window of a given size whose swap chains come from its device.
class FakeWindow final : public WindowSystem::Window {
    KORVEL_CLASS(FakeWindow, WindowSystem::Window)

public:
    void destroy() override { }
    Math::Int2 getSize() override { return size; }
    Core::SharedPointer<RenderingDevice> getDevice() override { return device; }
    void setDevice(Core::SharedPointer<RenderingDevice> to) override { device = std::move(to); }
    Core::SharedPointer<SwapChain> createSwapChain(
        const SwapChainCreateInfo& info, const Core::SharedPointer<CommandQueue>& queue) override
    {
        // A window without a device gives no swap chain, the same answer as a device that refuses
        // one.
        return device ? device->createSwapChain(info, queue) : nullptr;
    }
    Core::SharedPointer<WindowSystem::CanvasRenderer> createCanvasRenderer() override { return {}; }
    void captureMouse() override { }
    void releaseMouse() override { }
    void setCursor(Core::SharedPointer<Raster::StandardCursor>) override { }

    Math::Int2 size{64, 48};
    Core::SharedPointer<RenderingDevice> device;
};

class GpuCanvasRendererTest : public ::testing::Test {
protected:
    // The canvas was created with the fixture's members, when the window had no device yet, so the
    // renderer has to fetch the device when it draws.
    void SetUp() override { window->device = device; }

    // Where the entry first stands in the log, -1 when it is not there.
    std::ptrdiff_t positionOf(const std::string& entry) const
    {
        // Finds the first occurrence only, so clear the log before comparing positions within one
        // frame.
        const auto found = std::find(device->log.begin(), device->log.end(), entry);
        return found == device->log.end() ? -1 : found - device->log.begin();
    }
    std::vector<std::string> entriesStartingWith(const std::string& prefix) const
    {
        std::vector<std::string> found;
        // rfind from position 0 matches at the start only: "fence" finds "fence0.wait" but neither
        // "createFence fence0" nor "queue.signal fence0".
        for (const std::string& entry : device->log)
            if (entry.rfind(prefix, 0) == 0)
                found.push_back(entry);
        return found;
    }
    void frame(const Core::SharedPointer<Scene2D::Scene2DNode>& scene = {})
    {
        canvas->render(scene);
        canvas->present();
    }

    // Declared first and therefore released last, after the canvas and the window, because chains,
    // fences and queue point into its log.
    Core::SharedPointer<FrameDevice> device = Core::makeSharedObject<FrameDevice>();
    Core::SharedPointer<FakeWindow> window = Core::makeSharedObject<FakeWindow>();
    Core::SharedPointer<GpuCanvasRenderer> canvas = GpuCanvasRenderer::create(window);
};

// The first frame's log has three pairs of creating and closing a command list, one per image,
// before anything is recorded. The fence is signalled after the list is submitted and before the
// buffers are swapped, so that it covers this frame's work.
TEST_F(GpuCanvasRendererTest, EachImageMakesItsFenceOnItsFirstFrameAndWaitsOnItFromTheSecond)
{
    frame();
    const Core::SharedPointer<FrameBufferedCanvasRenderer> first = canvas->frameRenderer();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->imageCount(), 3u);
    EXPECT_EQ(device->chains.size(), 1u);
    EXPECT_EQ(device->chains[0]->info.colorFormat, 91u);

    // One frame, with no scene: cleared and submitted, nothing drawn.
    EXPECT_EQ(
        device->log, (CallLog{"createSwapChain chain0", "createCommandList 1", "list.close", "createCommandList 1",
                         "list.close", "createCommandList 1", "list.close", "createFence fence0", "list.reset",
                         "list.beginRenderPass 0", "list.setViewport 0,0", "list.setScissor", "list.endRenderPass",
                         "list.close", "queue.addCommandList", "queue.signal fence0", "chain0.swapBuffers"}));

    frame();
    frame();
    EXPECT_TRUE(entriesStartingWith("fence").empty()) << "no image was used twice yet";
    // Makes position 0 below mean the very first call of the fourth frame.
    device->log.clear();
    frame();
    EXPECT_EQ(entriesStartingWith("createFence").size(), 0u);
    EXPECT_EQ(positionOf("fence0.wait"), 0) << "the image's previous frame is waited for first";
    // The signal is the last entry but one; the buffer swap follows it.
    EXPECT_EQ(positionOf("queue.signal fence0"), std::ptrdiff_t(device->log.size()) - 2);
    EXPECT_EQ(canvas->frameRenderer(), first) << "one frame renderer for one size";
}

TEST_F(GpuCanvasRendererTest, AResizeWaitsForTheSubmittedFramesBeforeTheSwapChainIsReplaced)
{
    // Four frames on three images give every image a fence with submitted work, and image 0 a
    // second round.
    for (int i = 0; i < 4; ++i)
        frame(Scene2D::Scene2DRectangleNode::create(Math::Rectangle::minMax({0, 0}, {8, 8}), {1, 0, 0, 1}));
    // Holding the old renderer keeps its address from being reused, which the inequality below
    // needs, and shows that the waits do not depend on its destruction.
    const Core::SharedPointer<FrameBufferedCanvasRenderer> old = canvas->frameRenderer();
    device->log.clear();

    // Nobody is notified of the new size; the next frame has to notice it through getSize.
    window->size = {80, 60};
    frame();
    ASSERT_NE(canvas->frameRenderer(), old);
    EXPECT_EQ(canvas->frameRenderer()->extent(), (Math::Int2{80, 60}));
    ASSERT_EQ(device->chains.size(), 2u);
    const std::ptrdiff_t replaced = positionOf("createSwapChain chain1");
    ASSERT_GE(replaced, 0);
    for (const char* wait : {"fence0.wait", "fence1.wait", "fence2.wait"}) {
        // A missing wait has position -1, which would pass the comparison on the next line, so its
        // presence is checked separately.
        EXPECT_GE(positionOf(wait), 0) << wait;
        EXPECT_LT(positionOf(wait), replaced) << wait;
    }
    EXPECT_EQ(entriesStartingWith("fence").size(), 3u) << "each old fence waited on once";
    // The frames of the new chain start over with fences of their own.
    EXPECT_GT(positionOf("createFence fence3"), replaced);
}

TEST_F(GpuCanvasRendererTest, TheClearColourReachesTheFramesWhenSetBeforeOrBetweenThem)
{
    const Math::Color teal{0, 0.5f, 0.5f, 1};
    // No frame renderer exists yet, so the canvas must keep the colour until the first frame
    // creates one.
    canvas->setClearColor(teal);
    frame();
    EXPECT_EQ(device->lastClearColor, teal);
    const Math::Color grey{0.25f, 0.25f, 0.25f, 1};
    canvas->setClearColor(grey);
    frame();
    EXPECT_EQ(device->lastClearColor, grey);
}

TEST_F(GpuCanvasRendererTest, WithoutASwapChainNothingIsDrawnOrPresented)
{
    device->refuseSwapChains = true;
    frame();
    EXPECT_FALSE(canvas->frameRenderer());
    EXPECT_TRUE(device->log.empty());

    // The second case takes the device from the window only; the fixture still owns it.
    window->device.reset();
    frame();
    EXPECT_FALSE(canvas->frameRenderer());
    EXPECT_FALSE(canvas->getTextureImageFactory());
}

TEST_F(GpuCanvasRendererTest, AnImageIndexBeyondTheImagesIsAnAssertionFailure)
{
    frame();
    // With three images the valid indices are 0 to 2, so 3 is the first one out of range.
    device->chains[0]->index = 3;
    EXPECT_THROW(canvas->render({}), Core::AssertionFailure);
}

} // namespace
} // namespace Korvel::Graphics::Driver::Orix
