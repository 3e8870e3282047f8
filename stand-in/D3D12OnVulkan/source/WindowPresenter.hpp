// What shows one swap chain's back buffers in its window: a Vulkan swapchain on the window's
// surface (FIFO), made anew when the window's size changes or the surface is lost.
#pragma once

#include "WindowSurface.hpp"

#include <vulkan/vulkan.h>

#include <memory>
#include <vector>

namespace D3D12OnVulkan {

class CommandQueue;
class Resource;

class WindowPresenter {
public:
    WindowPresenter(CommandQueue& queue, std::shared_ptr<WindowSurface> surface);
    ~WindowPresenter();
    WindowPresenter(const WindowPresenter&) = delete;
    WindowPresenter& operator=(const WindowPresenter&) = delete;

    // Copies the back buffer into the window. wait: block until the window has an image free;
    // otherwise a frame without one is dropped. Nothing is shown (and nothing fails) once a
    // newer swap chain took the window over, or while the window has no area.
    void present(Resource& backBuffer, bool wait);

private:
    bool createSwapchain(VkExtent2D fallbackExtent);
    void destroySwapchain();
    VkSemaphore nextAcquireSemaphore();

    CommandQueue& queue_;
    std::shared_ptr<WindowSurface> surface_;
    std::uint64_t owner_;
    VkSwapchainKHR swapchain_ = VK_NULL_HANDLE;
    std::vector<VkImage> images_;
    VkExtent2D extent_{};
    bool outdated_ = false;

    // Acquiring signals a semaphore that the copy waits for; each is used again only once the
    // submission that waited for it has finished.
    struct Acquire {
        VkSemaphore semaphore;
        UINT64 point;
    };
    std::vector<Acquire> acquires_;
    std::size_t nextAcquire_ = 0;
    std::vector<VkSemaphore> copied_; // per image: the copy done, for the presentation to wait for
};

} // namespace D3D12OnVulkan
