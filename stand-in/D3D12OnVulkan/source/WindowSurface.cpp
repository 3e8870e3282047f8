/*
 * Keeps one Vulkan surface for each pair of context and X11 window, found through a map of weak
 * references, so the surface goes away with its last user. Each surface also records which swap
 * chain owns the window and which Vulkan swapchain is newest, both under its own mutex, while a
 * separate mutex guards the map.
 */
#include "WindowSurface.hpp"

#include "VulkanContext.hpp"
#include "VulkanStruct.hpp"

// Xlib's header defines short macro names; it is included here only.
#include <X11/Xlib.h>
#include <vulkan/vulkan_xlib.h>

#include <map>
#include <tuple>

namespace D3D12OnVulkan {
namespace {

using WindowKey = std::tuple<const VulkanContext*, void*, unsigned long>;

std::mutex windowsMutex;
std::map<WindowKey, std::weak_ptr<WindowSurface>> windows;

} // namespace

std::shared_ptr<WindowSurface> WindowSurface::of(VulkanContext& vulkan, const NativeWindow& window)
{
    if (!vulkan.capabilities().swapchains || !window.xlibDisplay || !window.xlibWindow)
        return nullptr;
    std::shared_ptr<WindowSurface> surface;
    // Held while the surface is created, so two callers cannot both make one for the same window.
    // Being declared after surface, the lock is released before a refused surface is destroyed.
    std::lock_guard lock(windowsMutex);
    std::erase_if(windows, [](const auto& entry) { return entry.second.expired(); });
    WindowKey key{&vulkan, window.xlibDisplay, window.xlibWindow};
    // The lookup inserts an empty entry for an unknown window; if creation fails, the next call
    // removes it as expired.
    if (std::shared_ptr<WindowSurface> known = windows[key].lock())
        return known;
    surface.reset(new WindowSurface(vulkan, window));
    if (!surface->create())
        return nullptr;
    windows[key] = surface;
    return surface;
}

bool WindowSurface::create()
{
    // The function belongs to an instance extension, so it is looked up at run time and is null
    // when that extension is not enabled.
    auto createSurface = reinterpret_cast<PFN_vkCreateXlibSurfaceKHR>(
        vkGetInstanceProcAddr(vulkan_.instance(), "vkCreateXlibSurfaceKHR"));
    auto info = vulkanStruct<VkXlibSurfaceCreateInfoKHR>(VK_STRUCTURE_TYPE_XLIB_SURFACE_CREATE_INFO_KHR);
    info.dpy = static_cast<Display*>(window_.xlibDisplay);
    info.window = static_cast<Window>(window_.xlibWindow);
    if (!createSurface || createSurface(vulkan_.instance(), &info, nullptr, &surface_) != VK_SUCCESS) {
        surface_ = VK_NULL_HANDLE;
        return false;
    }
    VkBool32 supported = VK_FALSE;
    // A surface that the queue family cannot present to is refused as well; surface_ stays set,
    // and the destructor destroys it.
    vkGetPhysicalDeviceSurfaceSupportKHR(vulkan_.physicalDevice(), vulkan_.queueFamily(), surface_, &supported);
    return supported == VK_TRUE;
}

WindowSurface::~WindowSurface()
{
    if (surface_)
        vkDestroySurfaceKHR(vulkan_.instance(), surface_, nullptr);
}

bool WindowSurface::recreate()
{
    if (surface_)
        vkDestroySurfaceKHR(vulkan_.instance(), surface_, nullptr);
    surface_ = VK_NULL_HANDLE;
    std::lock_guard lock(mutex_);
    // A swapchain of the lost surface cannot serve as the old one for its replacement.
    newest_ = VK_NULL_HANDLE;
    return create();
}

std::uint64_t WindowSurface::takeOver()
{
    std::lock_guard lock(mutex_);
    // Owners are numbered from 1. After a second takeOver returns 2, isOwner(1) is false.
    return ++owner_;
}

bool WindowSurface::isOwner(std::uint64_t owner)
{
    std::lock_guard lock(mutex_);
    return owner_ == owner;
}

VkSwapchainKHR WindowSurface::newestSwapchain()
{
    std::lock_guard lock(mutex_);
    return newest_;
}

void WindowSurface::setNewestSwapchain(VkSwapchainKHR swapchain)
{
    std::lock_guard lock(mutex_);
    newest_ = swapchain;
}

void WindowSurface::forgetSwapchain(VkSwapchainKHR swapchain)
{
    std::lock_guard lock(mutex_);
    // A swapchain that was already replaced leaves its successor's entry alone.
    if (newest_ == swapchain)
        newest_ = VK_NULL_HANDLE;
}

} // namespace D3D12OnVulkan
