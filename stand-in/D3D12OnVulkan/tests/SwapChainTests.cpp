// Swap chains: back buffers handed out in turn, what the window shows after presents (read back
// from the X server), a new swap chain taking a resized window over, and chains without a window.
#include "D3D12OnVulkan/Dxgi.hpp"
#include "RenderingFixture.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <thread>

namespace {

// Owns the X connection, the windows and the swap chains of a test, and releases them in TearDown
// in the order they depend on each other.
class SwapChainTest : public RenderingTest {
protected:
    void SetUp() override
    {
        // Vulkan presents from threads of its own over the same connection.
        XInitThreads();
        // Null when no X server can be reached. The tests that need a window then skip, while the
        // one without a window still runs.
        display = XOpenDisplay(nullptr);
        RenderingTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_EQ(CreateDXGIFactory1(IID_PPV_ARGS(factory.put())), S_OK);
    }

    // Swap chains go first, as they use both the device and the windows. The windows follow the
    // base class's teardown, and the connection they belong to is closed last.
    void TearDown() override
    {
        swapChains.clear();
        RenderingTest::TearDown();
        if (display) {
            for (Window window : windows)
                XDestroyWindow(display, window);
            XCloseDisplay(display);
        }
    }

    Window createWindow(UINT width, UINT height)
    {
        // Other tests' windows may cover this one: the server keeps its content behind them.
        XSetWindowAttributes attributes{};
        attributes.backing_store = Always;
        // An untouched window reads as black, which matches none of the colours the tests wait
        // for.
        attributes.background_pixel = BlackPixel(display, DefaultScreen(display));
        Window window = XCreateWindow(display, DefaultRootWindow(display), 0, 0, width, height, 0, CopyFromParent,
            InputOutput, CopyFromParent, CWBackingStore | CWBackPixel, &attributes);
        // Must come before mapping: a MapNotify sent earlier would not be delivered, and the loop
        // below would wait forever.
        XSelectInput(display, window, StructureNotifyMask);
        XMapWindow(display, window);
        for (XEvent event;;) {
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.window == window)
                break;
        }
        windows.push_back(window);
        return window;
    }

    // A null window makes a chain that has buffers but shows them nowhere.
    ComPointer<IDXGISwapChain3> createSwapChain(const NativeWindow* window, UINT width, UINT height, UINT buffers = 3)
    {
        DXGI_SWAP_CHAIN_DESC desc{};
        desc.BufferDesc = {width, height, {60, 1}, DXGI_FORMAT_R8G8B8A8_UNORM, DXGI_MODE_SCANLINE_ORDER_UNSPECIFIED,
            DXGI_MODE_SCALING_UNSPECIFIED};
        desc.SampleDesc = {1, 0};
        desc.BufferUsage = DXGI_USAGE_RENDER_TARGET_OUTPUT;
        desc.BufferCount = buffers;
        desc.OutputWindow = window;
        desc.Windowed = TRUE;
        // The flip model needs at least two buffers and no multisampling in the chain itself.
        desc.SwapEffect = DXGI_SWAP_EFFECT_FLIP_DISCARD;
        ComPointer<IDXGISwapChain> swapChain;
        EXPECT_EQ(factory->CreateSwapChain(queue.get(), &desc, swapChain.put()), S_OK);
        // GetCurrentBackBufferIndex is only on the newer interface, so the chain is queried for
        // it.
        ComPointer<IDXGISwapChain3> swapChain3;
        if (swapChain) {
            EXPECT_EQ(swapChain.as(swapChain3), S_OK);
        }
        // This extra reference keeps the chain alive until TearDown, even after the test's own
        // pointer is gone.
        swapChains.push_back(swapChain3);
        return swapChain3;
    }

    // Clears the current back buffer (through a view of the format given) and presents it.
    void clearAndPresent(
        IDXGISwapChain3* swapChain, const float (&color)[4], DXGI_FORMAT viewFormat = DXGI_FORMAT_R8G8B8A8_UNORM)
    {
        ComPointer<ID3D12Resource> buffer;
        // The assertion leaves only this helper; the test that called it goes on.
        ASSERT_EQ(swapChain->GetBuffer(swapChain->GetCurrentBackBufferIndex(), IID_PPV_ARGS(buffer.put())), S_OK);
        // The format is spelled out because it may differ from the buffer's own, as with an sRGB
        // view of a UNORM buffer.
        D3D12_RENDER_TARGET_VIEW_DESC view{viewFormat, D3D12_RTV_DIMENSION_TEXTURE2D, {}};
        view.Texture2D = {0, 0};
        // Each call overwrites slot 0. The view has to be in place before the clear is recorded,
        // since that is when it is read.
        device->CreateRenderTargetView(buffer.get(), &view, cpuSlot(rtvHeap.get(), 0));
        execute([&](ID3D12GraphicsCommandList* list) {
            D3D12_RESOURCE_BARRIER toTarget =
                transition(buffer.get(), D3D12_RESOURCE_STATE_PRESENT, D3D12_RESOURCE_STATE_RENDER_TARGET);
            list->ResourceBarrier(1, &toTarget);
            list->ClearRenderTargetView(cpuSlot(rtvHeap.get(), 0), color, 0, nullptr);
            // A buffer must be back in the PRESENT state before Present is called.
            D3D12_RESOURCE_BARRIER toPresent =
                transition(buffer.get(), D3D12_RESOURCE_STATE_RENDER_TARGET, D3D12_RESOURCE_STATE_PRESENT);
            list->ResourceBarrier(1, &toPresent);
        });
        EXPECT_EQ(swapChain->Present(1, 0), S_OK);
    }

    Rgba windowPixel(Window window, int x, int y)
    {
        XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
        // Alpha 0 marks a failed read: real pixels get 255 below, so this never passes for an
        // expected colour.
        if (!image)
            return Rgba{0, 0, 0, 0};
        unsigned long pixel = XGetPixel(image, 0, 0);
        // Moves a channel down to bit 0 by the trailing zeros of its mask. With mask 0xFF0000 the
        // shift is 16, and pixel 0xBC0000 gives 0xBC = 188. A zero mask gives 0. Values are not
        // scaled, so the expected colours assume 8 bits per channel.
        auto channel = [pixel](unsigned long mask) {
            int shift = 0;
            while (mask && !(mask & 1)) {
                mask >>= 1;
                ++shift;
            }
            return static_cast<std::uint8_t>((pixel >> shift) & mask);
        };
        Rgba rgba{channel(image->red_mask), channel(image->green_mask), channel(image->blue_mask), 255};
        XDestroyImage(image);
        return rgba;
    }

    // Presentation runs on its own: the window is read until it shows the colour or a while passed.
    Rgba awaitPixel(Window window, int x, int y, Rgba expected)
    {
        Rgba seen{};
        // Waits up to 100 * 20 ms, about two seconds. The last colour seen is returned even
        // without a match, so the caller's check can print it.
        for (int attempt = 0; attempt < 100; ++attempt) {
            seen = windowPixel(window, x, y);
            if (near(seen, expected, 1))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return seen;
    }

    Display* display = nullptr;
    std::vector<Window> windows;
    ComPointer<IDXGIFactory4> factory;
    std::vector<ComPointer<IDXGISwapChain3>> swapChains;
};

constexpr float red[4] = {1, 0, 0, 1}, green[4] = {0, 1, 0, 1}, blue[4] = {0, 0, 1, 1};
constexpr float half[4] = {0.5f, 0.5f, 0.5f, 1};

TEST_F(SwapChainTest, ThreeBuffersCycleAndTheWindowShowsTheClearedColour)
{
    if (!display)
        GTEST_SKIP() << "no X display";
    Window window = createWindow(64, 64);
    NativeWindow native{display, window};
    ComPointer<IDXGISwapChain3> swapChain = createSwapChain(&native, 64, 64);
    ASSERT_TRUE(swapChain);
    // Takes the index before each present and once after the last, which gives 0, 1, 2 and then 0
    // again as the chain wraps round.
    std::vector<UINT> indices;
    for (const auto* color : {&red, &green, &blue}) {
        indices.push_back(swapChain->GetCurrentBackBufferIndex());
        clearAndPresent(swapChain.get(), *color);
    }
    indices.push_back(swapChain->GetCurrentBackBufferIndex());
    EXPECT_EQ(indices, (std::vector<UINT>{0, 1, 2, 0}));
    // Only the last colour is awaited, as the earlier frames may be replaced before they can be
    // read.
    EXPECT_EQ(awaitPixel(window, 32, 32, Rgba{0, 0, 255, 255}), (Rgba{0, 0, 255, 255}));

    // A view in the sRGB form stores a middle grey as 188.
    clearAndPresent(swapChain.get(), half, DXGI_FORMAT_R8G8B8A8_UNORM_SRGB);
    Rgba grey = awaitPixel(window, 10, 50, Rgba{188, 188, 188, 255});
    EXPECT_TRUE(near(grey, Rgba{188, 188, 188, 255}, 1)) << grey;
}

TEST_F(SwapChainTest, ANewSwapChainTakesAResizedWindowOverAndFollowsItsSize)
{
    if (!display)
        GTEST_SKIP() << "no X display";
    Window window = createWindow(64, 64);
    NativeWindow native{display, window};
    ComPointer<IDXGISwapChain3> first = createSwapChain(&native, 64, 64);
    ASSERT_TRUE(first);
    clearAndPresent(first.get(), red);
    EXPECT_EQ(awaitPixel(window, 32, 32, Rgba{255, 0, 0, 255}), (Rgba{255, 0, 0, 255}));

    XResizeWindow(display, window, 96, 48);
    // Waits until the server has handled the resize, so that the new chain meets the window at its
    // new size.
    XSync(display, False);
    ComPointer<IDXGISwapChain3> second = createSwapChain(&native, 96, 48, 2);
    ASSERT_TRUE(second);
    clearAndPresent(second.get(), green);
    // The old swap chain presents nothing any more, and does not fail.
    clearAndPresent(first.get(), blue);
    // The point (90, 40) lies outside the old 64 x 64 area, so green there has to come from the
    // second chain.
    EXPECT_EQ(awaitPixel(window, 90, 40, Rgba{0, 255, 0, 255}), (Rgba{0, 255, 0, 255}));
    // Gives a stray blue frame time to arrive. The pixel is then read just once, because
    // awaitPixel would stop at the first green it saw.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(windowPixel(window, 90, 40), (Rgba{0, 255, 0, 255}));

    // The window grows under the swap chain: its Vulkan swapchain is made anew for the new size.
    XResizeWindow(display, window, 120, 80);
    XSync(display, False);
    clearAndPresent(second.get(), blue);
    clearAndPresent(second.get(), blue);
    // The back buffers are still 96 x 48, yet (115, 75) lies beyond that, so the picture must
    // reach into the area the window gained.
    EXPECT_EQ(awaitPixel(window, 115, 75, Rgba{0, 0, 255, 255}), (Rgba{0, 0, 255, 255}));
}

TEST_F(SwapChainTest, ASwapChainWithoutAWindowHandsOutItsBuffersInTurn)
{
    // No display is needed here, so there is no skip.
    ComPointer<IDXGISwapChain3> swapChain = createSwapChain(nullptr, 32, 16, 2);
    ASSERT_TRUE(swapChain);
    ComPointer<ID3D12Resource> buffers[2];
    for (UINT i = 0; i < 2; ++i) {
        ASSERT_EQ(swapChain->GetBuffer(i, IID_PPV_ARGS(buffers[i].put())), S_OK);
        D3D12_RESOURCE_DESC desc = buffers[i]->GetDesc();
        EXPECT_EQ(desc.Width, 32u);
        EXPECT_EQ(desc.Height, 16u);
        EXPECT_EQ(desc.Format, DXGI_FORMAT_R8G8B8A8_UNORM);
    }
    EXPECT_NE(buffers[0], buffers[1]);
    ComPointer<ID3D12Resource> none;
    // With two buffers the valid indices are 0 and 1, so 2 is the first one refused.
    EXPECT_EQ(swapChain->GetBuffer(2, IID_PPV_ARGS(none.put())), DXGI_ERROR_INVALID_CALL);
    clearAndPresent(swapChain.get(), red);
    EXPECT_EQ(swapChain->GetCurrentBackBufferIndex(), 1u);
    // Presenting without drawing still moves on to the next buffer, here from 1 back to 0.
    EXPECT_EQ(swapChain->Present(0, 0), S_OK);
    EXPECT_EQ(swapChain->GetCurrentBackBufferIndex(), 0u);
}

} // namespace
