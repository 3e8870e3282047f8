/*
 * Chooses the overlay implementation by window-system name. A null name becomes "" first, because
 * a string_view must not be built from a null pointer.
 */
#include "Common/OverlaySwapChainWindow.hpp"

#include "Common/OverlaySwapChainWin32Window.hpp"

#include <string_view>

namespace OrixCommon {

std::shared_ptr<OverlaySwapChainWindow> createOverlaySwapChainWindow(const orix_swap_chain_create_info& info)
{
    const std::string_view windowSystem = info.window_system_name != nullptr ? info.window_system_name : "";
    if (windowSystem.empty() || windowSystem == "win32")
        return createWin32OverlayWindow(info);
    return {};
}

} // namespace OrixCommon
