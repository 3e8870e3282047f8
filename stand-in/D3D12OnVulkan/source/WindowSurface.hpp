// A window's Vulkan surface, shared by the swap chains made on the window one after another: the
// newest takes the window over, and the ones before find themselves retired.
#pragma once

#include "D3D12OnVulkan/PlatformTypes.hpp"

#include <vulkan/vulkan.h>

#include <cstdint>
#include <memory>
#include <mutex>

namespace D3D12OnVulkan {

class VulkanContext;

class WindowSurface {
public:
    // The window's surface, made on first use; null when the instance makes no surfaces or
    // Vulkan refuses one.
    static std::shared_ptr<WindowSurface> of(VulkanContext& vulkan, const NativeWindow& window);
    ~WindowSurface();
    WindowSurface(const WindowSurface&) = delete;
    WindowSurface& operator=(const WindowSurface&) = delete;

    VkSurfaceKHR surface() const { return surface_; }
    // Makes a lost surface anew; false when Vulkan refuses.
    bool recreate();

    // A swap chain takes the window over: the answer names it as the owner from now on.
    std::uint64_t takeOver();
    bool isOwner(std::uint64_t owner);
    // The Vulkan swapchain presenting to the window last, which a new one retires.
    VkSwapchainKHR newestSwapchain();
    void setNewestSwapchain(VkSwapchainKHR swapchain);
    // A swapchain about to be destroyed is no longer the newest.
    void forgetSwapchain(VkSwapchainKHR swapchain);

private:
    WindowSurface(VulkanContext& vulkan, const NativeWindow& window) : vulkan_(vulkan), window_(window) { }
    bool create();

    VulkanContext& vulkan_;
    NativeWindow window_;
    VkSurfaceKHR surface_ = VK_NULL_HANDLE;
    std::mutex mutex_;
    std::uint64_t owner_ = 0;
    VkSwapchainKHR newest_ = VK_NULL_HANDLE;
};

} // namespace D3D12OnVulkan
