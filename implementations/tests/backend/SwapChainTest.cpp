// Swap chains seen from inside the backend: the images DXGI makes for sRGB colour formats, and
// the overlay window of a chain on a Win32 window.
#include "BackendDevice.hpp"
#include "Direct3D12/ODXFramebuffer.hpp"
#include "Direct3D12/ODXSwapChain.hpp"
#include "Direct3D12/ODXTexture.hpp"

#include "CInterface/Handles.hpp"

#include <gtest/gtest.h>

// Defined in Win32ParentWindow.cpp. Handles cross as void* so that this file, which includes the
// backend's headers, need not see the other window handle type.
void* createWin32ParentWindow();
void destroyWin32ParentWindow(void* window);
bool windowPosition(void* window, int& x, int& y);

namespace {

using namespace OrixD3D12;

// The value-initialised info leaves the window null and the flags zero, which makes the chain
// headless until a test fills those fields in.
orix_swap_chain_create_info headlessChain(orix_texture_format format)
{
    orix_swap_chain_create_info info{};
    info.color_format = format;
    info.width = 32;
    info.height = 16;
    info.buffer_count = 2;
    return info;
}

// DXGI's flip-model chains do not take sRGB buffer formats, so the image is made in the matching
// UNORM format while the texture's description goes on reporting the format asked for.
TEST(SwapChains, SrgbChainsMakeUnormImagesBehindSrgbTextures)
{
    orix::ref<orix::device> device = openBackendDevice();
    ASSERT_TRUE(device);
    // 28 and 29 end in the same image format and differ only in the texture's description; 91 does
    // the same for the BGRA order.
    for (auto [format, imageFormat] : {std::pair{29u, DXGI_FORMAT_R8G8B8A8_UNORM},
             std::pair{91u, DXGI_FORMAT_B8G8R8A8_UNORM}, std::pair{28u, DXGI_FORMAT_R8G8B8A8_UNORM}}) {
        const orix_swap_chain_create_info info = headlessChain(format);
        orix::ref<orix::swap_chain> chain = orix::adoptHandle(device->createSwapChain({}, &info));
        ASSERT_TRUE(chain) << format;
        const orix::ref<orix::texture>& backBuffer =
            chain.as<ODXSwapChain>()->framebuffers()[0].as<ODXFramebuffer>()->colorTexture(0);
        ASSERT_TRUE(backBuffer);
        EXPECT_EQ(backBuffer.as<ODXTexture>()->description().format, format) << "the texture keeps the format";
        EXPECT_EQ(backBuffer.as<ODXTexture>()->resourceDescription().Format, imageFormat) << format;
        EXPECT_EQ(backBuffer.as<ODXTexture>()->description().main_usage, ORIX_TEXTURE_USAGE_PRESENT);
    }
}

// Two chains are made from the same info on the same parent, differing only in flags, so the flag
// alone decides whether there is an overlay window.
TEST(SwapChains, TheOverlayFlagOnAWin32WindowMakesAnOverlayThatMoves)
{
    orix::ref<orix::device> device = openBackendDevice();
    ASSERT_TRUE(device);
    void* parent = createWin32ParentWindow();
    ASSERT_NE(parent, nullptr);
    orix_swap_chain_create_info info = headlessChain(28);
    info.window = parent;
    info.window_system_name = "win32";
    info.flags = 1;
    info.x = 5;
    info.y = 6;
    orix::ref<orix::swap_chain> chain = orix::adoptHandle(device->createSwapChain({}, &info));
    ASSERT_TRUE(chain);
    OrixCommon::OverlaySwapChainWindow* overlay = chain.as<ODXSwapChain>()->overlayWindow();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getParentWindowHandle(), parent);
    EXPECT_EQ(chain->setOverlayPosition(40, 30), ORIX_OK);
    int x = 0, y = 0;
    // The position is read from the window table itself, so the move must have reached the window
    // and replaced the 5, 6 it was created with.
    ASSERT_TRUE(windowPosition(overlay->getWindowHandle(), x, y));
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 30);
    EXPECT_EQ(chain->swapBuffers(), ORIX_OK) << "presents without a window to show";

    info.flags = 0;
    orix::ref<orix::swap_chain> plain = orix::adoptHandle(device->createSwapChain({}, &info));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain.as<ODXSwapChain>()->overlayWindow(), nullptr);
    // Without an overlay there is nothing to move, yet the call still reports success.
    EXPECT_EQ(plain->setOverlayPosition(1, 2), ORIX_OK);
    // Both chains were made on the parent window, so they are released before it is destroyed.
    chain.reset();
    plain.reset();
    destroyWin32ParentWindow(parent);
}

} // namespace
