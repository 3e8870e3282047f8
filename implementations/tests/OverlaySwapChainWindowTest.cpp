// The overlay swap-chain window: which window systems get one, the child window it makes
// over the Win32 window table, its moves and sizes, and its end with its owner.
#include "Common/OverlaySwapChainWindow.hpp"

#include "Win32Windows/Win32Windows.hpp"

#include <gtest/gtest.h>

namespace {

using OrixCommon::createOverlaySwapChainWindow;
using Win32Windows::windowState;

// Leaves every message to the system default, since the tests need nothing from the parent but a
// handle to put overlays under.
LRESULT parentProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

// Gives each test a fresh 640 by 480 parent and a create info that asks for a 320 by 200 overlay
// at (10, 20). SetUp leaves window_system_name at the null of its value-initialised info, so tests
// that do not set it take the null-name case.
class OrixOverlaySwapChainWindow : public testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSEXW parentClass{};
        parentClass.size = sizeof parentClass;
        parentClass.windowProcedure = parentProcedure;
        parentClass.className = L"OverlayTestParent";
        // Registered by the first test of the process.
        RegisterClassExW(&parentClass);
        // The result of the registration is not looked at, because repeating it fails while the
        // class stays usable. This creation is the real check: without the class it gives null,
        // and the assertion below then keeps the test body from running.
        parent = CreateWindowExW(0, L"OverlayTestParent", L"parent", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr,
            nullptr, nullptr, nullptr);
        ASSERT_NE(parent, nullptr);
        info.window = parent;
        info.width = 320;
        info.height = 200;
        info.flags = 1;
        info.x = 10;
        info.y = 20;
    }
    // Locals of the test body are gone by now, so an overlay ends before its parent does.
    void TearDown() override { DestroyWindow(parent); }

    HWND parent = nullptr;
    orix_swap_chain_create_info info{};
};

TEST_F(OrixOverlaySwapChainWindow, Win32OrUnnamedWindowSystemsGetAChildWindow)
{
    // The cast gives the list one element type; a bare nullptr beside string literals would not
    // deduce.
    for (const char* name : {static_cast<const char*>(nullptr), "", "win32"}) {
        SCOPED_TRACE(name != nullptr ? name : "null");
        info.window_system_name = name;
        const auto overlay = createOverlaySwapChainWindow(info);
        ASSERT_TRUE(overlay);
        EXPECT_EQ(overlay->getParentWindowHandle(), parent);
        // The state comes from the window table, not from the overlay object, so it shows what was
        // really created.
        const auto state = windowState(static_cast<HWND>(overlay->getWindowHandle()));
        ASSERT_TRUE(state);
        EXPECT_EQ(state->className, L"ORIXSwapChainOverlayWindowClass");
        EXPECT_EQ(state->title, L"ORIXOverlay");
        // Compared as a whole value, so an additional style bit fails as well as an absent one.
        EXPECT_EQ(state->style, WS_CHILD | WS_VISIBLE | WS_DISABLED);
        EXPECT_EQ(state->extendedStyle, WS_EX_TRANSPARENT) << "hit tests pass through";
        EXPECT_EQ(state->parent, parent);
        EXPECT_FALSE(state->enabled) << "it takes no input";
        EXPECT_EQ(state->x, 10);
        EXPECT_EQ(state->y, 20);
        EXPECT_EQ(state->width, 320);
        EXPECT_EQ(state->height, 200);
    }
}

TEST_F(OrixOverlaySwapChainWindow, OtherWindowSystemsPresentIntoTheirOwnWindow)
{
    // The last name differs from the accepted "win32" in case alone, which pins the comparison as
    // case-sensitive.
    for (const char* name : {"xlib", "cocoa", "Win32"}) {
        info.window_system_name = name;
        EXPECT_FALSE(createOverlaySwapChainWindow(info)) << name;
    }
    // A window the table does not know, as an Xlib window would be, makes no overlay either.
    info.window_system_name = "win32";
    // The name is an accepted one again, so the refusal must come from the handle. TearDown
    // destroys parent rather than info.window, so overwriting the field leaks no window.
    info.window = reinterpret_cast<void*>(uintptr_t{0x1234});
    EXPECT_FALSE(createOverlaySwapChainWindow(info));
}

TEST_F(OrixOverlaySwapChainWindow, TwoOverlaysShareOneClassAndEndWithTheirOwners)
{
    auto first = createOverlaySwapChainWindow(info);
    auto second = createOverlaySwapChainWindow(info);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->getWindowHandle(), second->getWindowHandle());
    // An absolute count, not a difference: overlays made by earlier tests of the process must not
    // have added to it.
    EXPECT_EQ(Win32Windows::registrationRequests(L"ORIXSwapChainOverlayWindowClass"), 1)
        << "the class is registered once per process";

    // Read before the reset, because first holds no overlay to ask afterwards.
    const auto firstWindow = static_cast<HWND>(first->getWindowHandle());
    first.reset();
    EXPECT_FALSE(IsWindow(firstWindow));
    EXPECT_TRUE(IsWindow(static_cast<HWND>(second->getWindowHandle())));
}

TEST_F(OrixOverlaySwapChainWindow, MovesAndSizesKeepWhatTheyDoNotChange)
{
    const auto overlay = createOverlaySwapChainWindow(info);
    ASSERT_TRUE(overlay);
    const auto window = static_cast<HWND>(overlay->getWindowHandle());
    // Looks the window up again at each call, so a comparison sees the effect of the call just
    // before it.
    const auto rectangle = [&] {
        const auto state = windowState(window);
        return std::vector<int>{state->x, state->y, state->width, state->height};
    };

    EXPECT_EQ(overlay->setPosition(5, 6), 0);
    EXPECT_EQ(rectangle(), (std::vector<int>{5, 6, 320, 200})) << "the size given at creation";
    EXPECT_EQ(overlay->setSize(100, 50), 0);
    EXPECT_EQ(rectangle(), (std::vector<int>{5, 6, 100, 50}));
    EXPECT_EQ(overlay->setPosition(7, 8), 0);
    EXPECT_EQ(rectangle(), (std::vector<int>{7, 8, 100, 50})) << "the size of the last setSize";
    // The size given here must be remembered as well as applied: otherwise the setPosition that
    // follows would bring back 100 by 50.
    EXPECT_EQ(overlay->setRectangle(1, 2, 30, 40), 0);
    EXPECT_EQ(overlay->setPosition(3, 4), 0);
    EXPECT_EQ(rectangle(), (std::vector<int>{3, 4, 30, 40})) << "the size of the last setRectangle";
    EXPECT_EQ(overlay->update(), 0);
}

TEST_F(OrixOverlaySwapChainWindow, PaintingValidatesWithoutDrawing)
{
    const auto overlay = createOverlaySwapChainWindow(info);
    ASSERT_TRUE(overlay);
    const auto window = static_cast<HWND>(overlay->getWindowHandle());
    // Shows that a new overlay starts out needing paint, so the false below is the work of
    // WM_PAINT.
    ASSERT_TRUE(windowState(window)->needsPainting);
    EXPECT_EQ(SendMessageW(window, WM_PAINT, 0, 0), 0);
    EXPECT_FALSE(windowState(window)->needsPainting);
    // Differs from the 320 by 200 of creation, so it is a real change of size.
    overlay->setSize(64, 64);
    EXPECT_TRUE(windowState(window)->needsPainting) << "a new size needs painting again";
}

} // namespace
