/*
 * Shows back buffers in a window through a Vulkan swapchain that is built on the first present and
 * rebuilt once it is marked outdated. A present checks that its swap chain still owns the window,
 * compares sizes, acquires an image with a semaphore from a ring, and passes the copy and the
 * presentation to the command queue. The queue's last point is then stored in the ring slot, so
 * the slot's semaphore is not reused too early. The surface and its newest swapchain are shared
 * between presenters, so creation and destruction both report to the surface.
 */
#include "WindowPresenter.hpp"

#include "CommandQueue.hpp"
#include "Device.hpp"
#include "Resource.hpp"
#include "VulkanStruct.hpp"

#include <algorithm>
#include <limits>

namespace D3D12OnVulkan {
namespace {

// Byte formats first, so that the copy keeps the bytes the back buffer holds (sRGB or not).
VkSurfaceFormatKHR chooseFormat(VkPhysicalDevice device, VkSurfaceKHR surface)
{
    std::uint32_t count = 0;
    vkGetPhysicalDeviceSurfaceFormatsKHR(device, surface, &count, nullptr);
    std::vector<VkSurfaceFormatKHR> formats(count);
    // The second call may deliver fewer entries than the first announced and writes the real
    // number to count, hence the resize after it.
    vkGetPhysicalDeviceSurfaceFormatsKHR(device, surface, &count, formats.data());
    formats.resize(count);
    // The wanted formats form the outer loop, so B8G8R8A8 wins even where the surface lists
    // R8G8B8A8 first.
    for (VkFormat wanted : {VK_FORMAT_B8G8R8A8_UNORM, VK_FORMAT_R8G8B8A8_UNORM}) {
        for (const VkSurfaceFormatKHR& format : formats) {
            if (format.format == wanted && format.colorSpace == VK_COLOR_SPACE_SRGB_NONLINEAR_KHR)
                return format;
        }
    }
    return formats.empty() ? VkSurfaceFormatKHR{VK_FORMAT_UNDEFINED, VK_COLOR_SPACE_SRGB_NONLINEAR_KHR} : formats[0];
}

VkCompositeAlphaFlagBitsKHR chooseAlpha(VkCompositeAlphaFlagsKHR supported)
{
    // Tried in order of preference: opaque ignores the back buffer's alpha, while the later modes
    // may let the desktop show through.
    for (VkCompositeAlphaFlagBitsKHR alpha : {VK_COMPOSITE_ALPHA_OPAQUE_BIT_KHR, VK_COMPOSITE_ALPHA_INHERIT_BIT_KHR,
             VK_COMPOSITE_ALPHA_PRE_MULTIPLIED_BIT_KHR, VK_COMPOSITE_ALPHA_POST_MULTIPLIED_BIT_KHR}) {
        if (supported & alpha)
            return alpha;
    }
    return VK_COMPOSITE_ALPHA_OPAQUE_BIT_KHR;
}

} // namespace

// takeOver retires the presenters made earlier on this surface. The initializer of owner_ reads
// surface_, so surface_ must stay declared before owner_ in the class.
WindowPresenter::WindowPresenter(CommandQueue& queue, std::shared_ptr<WindowSurface> surface)
    : queue_(queue), surface_(std::move(surface)), owner_(surface_->takeOver())
{
}

WindowPresenter::~WindowPresenter()
{
    // Comes first because it idles the queue when there is a swapchain; the semaphores below may
    // still be in use by submissions until then.
    destroySwapchain();
    VkDevice device = queue_.device().vulkan().device();
    for (const Acquire& acquire : acquires_)
        vkDestroySemaphore(device, acquire.semaphore, nullptr);
    for (VkSemaphore semaphore : copied_)
        vkDestroySemaphore(device, semaphore, nullptr);
}

void WindowPresenter::destroySwapchain()
{
    if (!swapchain_)
        return;
    // The copies and presentations into its images must be over.
    VulkanContext& vulkan = queue_.device().vulkan();
    {
        // Vulkan wants access to a queue synchronized by the caller, and waiting for idle counts
        // as access, so no other thread may submit meanwhile.
        std::lock_guard submission(vulkan.submissionMutex());
        vkQueueWaitIdle(vulkan.queue());
    }
    // Forgotten before it is destroyed, so that another presenter cannot pick up a dead handle as
    // its old swapchain.
    surface_->forgetSwapchain(swapchain_);
    vkDestroySwapchainKHR(vulkan.device(), swapchain_, nullptr);
    swapchain_ = VK_NULL_HANDLE;
    images_.clear();
}

bool WindowPresenter::createSwapchain(VkExtent2D fallbackExtent)
{
    VulkanContext& vulkan = queue_.device().vulkan();
    VkSurfaceCapabilitiesKHR capabilities;
    if (vkGetPhysicalDeviceSurfaceCapabilitiesKHR(vulkan.physicalDevice(), surface_->surface(), &capabilities) !=
        VK_SUCCESS)
        return false;
    VkExtent2D extent = capabilities.currentExtent;
    // The largest 32-bit value means that the surface has no size of its own and takes that of the
    // swapchain; the back buffer's size is used then.
    if (extent.width == std::numeric_limits<std::uint32_t>::max())
        extent = fallbackExtent;
    extent.width = std::clamp(extent.width, capabilities.minImageExtent.width, capabilities.maxImageExtent.width);
    extent.height = std::clamp(extent.height, capabilities.minImageExtent.height, capabilities.maxImageExtent.height);
    // A window without area ends here, before the present swapchain is touched. The caller drops
    // the frame, and the next present tries again.
    if (extent.width == 0 || extent.height == 0 ||
        !(capabilities.supportedUsageFlags & VK_IMAGE_USAGE_TRANSFER_DST_BIT))
        return false;
    VkSurfaceFormatKHR format = chooseFormat(vulkan.physicalDevice(), surface_->surface());
    // At least two images, within the surface's limits, where a maximum of 0 means no limit.
    // Minimum 1 and maximum 1 give 2, then 1; minimum 3 and maximum 0 give 3.
    std::uint32_t imageCount = std::max(capabilities.minImageCount, 2u);
    if (capabilities.maxImageCount)
        imageCount = std::min(imageCount, capabilities.maxImageCount);

    // Without a swapchain of its own, the presenter names the one another presenter left on the
    // surface, since a window can have one non-retired swapchain at a time.
    VkSwapchainKHR old = swapchain_ ? swapchain_ : surface_->newestSwapchain();
    auto info = vulkanStruct<VkSwapchainCreateInfoKHR>(VK_STRUCTURE_TYPE_SWAPCHAIN_CREATE_INFO_KHR);
    info.surface = surface_->surface();
    info.minImageCount = imageCount;
    info.imageFormat = format.format;
    info.imageColorSpace = format.colorSpace;
    info.imageExtent = extent;
    info.imageArrayLayers = 1;
    info.imageUsage = VK_IMAGE_USAGE_TRANSFER_DST_BIT;
    info.imageSharingMode = VK_SHARING_MODE_EXCLUSIVE;
    info.preTransform = capabilities.currentTransform;
    info.compositeAlpha = chooseAlpha(capabilities.supportedCompositeAlpha);
    info.presentMode = VK_PRESENT_MODE_FIFO_KHR;
    info.clipped = VK_TRUE;
    info.oldSwapchain = old;
    VkSwapchainKHR created = VK_NULL_HANDLE;
    if (vkCreateSwapchainKHR(vulkan.device(), &info, nullptr, &created) != VK_SUCCESS)
        return false;
    // The swapchain before is retired now; this presenter's own is destroyed, another's stays
    // with that swap chain until it goes.
    destroySwapchain();
    // Set after destroySwapchain, which destroys whatever swapchain_ holds and clears it; the old
    // one had to live until creation was over.
    swapchain_ = created;
    surface_->setNewestSwapchain(created);
    extent_ = extent;
    std::uint32_t count = 0;
    vkGetSwapchainImagesKHR(vulkan.device(), swapchain_, &count, nullptr);
    images_.resize(count);
    vkGetSwapchainImagesKHR(vulkan.device(), swapchain_, &count, images_.data());
    auto semaphoreInfo = vulkanStruct<VkSemaphoreCreateInfo>(VK_STRUCTURE_TYPE_SEMAPHORE_CREATE_INFO);
    // Semaphores outlive the swapchain: both lists grow when a new one has more images and never
    // shrink before the destructor.
    while (copied_.size() < count) {
        VkSemaphore semaphore = VK_NULL_HANDLE;
        if (vkCreateSemaphore(vulkan.device(), &semaphoreInfo, nullptr, &semaphore) != VK_SUCCESS)
            return false;
        copied_.push_back(semaphore);
    }
    // One more than there are images, because the image is not known until the acquire returns and
    // so cannot choose the semaphore. Three images give a ring of four.
    while (acquires_.size() < count + 1) {
        VkSemaphore semaphore = VK_NULL_HANDLE;
        if (vkCreateSemaphore(vulkan.device(), &semaphoreInfo, nullptr, &semaphore) != VK_SUCCESS)
            return false;
        acquires_.push_back(Acquire{semaphore, 0});
    }
    outdated_ = false;
    return true;
}

// Takes the slots in turn, 0, 1, 2, 3, 0 for a ring of four, and waits for the submission that
// last used the slot's semaphore.
VkSemaphore WindowPresenter::nextAcquireSemaphore()
{
    Acquire& acquire = acquires_[nextAcquire_];
    nextAcquire_ = (nextAcquire_ + 1) % acquires_.size();
    queue_.waitForPoint(acquire.point, std::nullopt);
    return acquire.semaphore;
}

void WindowPresenter::present(Resource& backBuffer, bool wait)
{
    if (!surface_->isOwner(owner_))
        return;
    VkExtent2D backBufferExtent{static_cast<std::uint32_t>(backBuffer.desc().Width), backBuffer.desc().Height};
    VulkanContext& vulkan = queue_.device().vulkan();
    // Not every presentation engine reports a window that changed its size, so the size is looked at.
    VkSurfaceCapabilitiesKHR capabilities;
    // A surface that takes its size from the swapchain is left out, as its reported extent would
    // differ from extent_ at every present.
    if (swapchain_ &&
        vkGetPhysicalDeviceSurfaceCapabilitiesKHR(vulkan.physicalDevice(), surface_->surface(), &capabilities) ==
            VK_SUCCESS &&
        capabilities.currentExtent.width != std::numeric_limits<std::uint32_t>::max() &&
        (capabilities.currentExtent.width != extent_.width || capabilities.currentExtent.height != extent_.height))
        outdated_ = true;
    // The second attempt is for a swapchain or surface made anew after the first one failed; if
    // that fails too, the frame is dropped.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if ((!swapchain_ || outdated_) && !createSwapchain(backBufferExtent))
            return;
        // Bound before nextAcquireSemaphore moves the index on, and after createSwapchain, which
        // may reallocate the vector.
        Acquire& slot = acquires_[nextAcquire_];
        VkSemaphore acquired = nextAcquireSemaphore();
        std::uint32_t index = 0;
        // With a timeout of 0 the call returns at once when no image is free. A failed acquire
        // does not signal the semaphore, so the slot can come round again with its old point.
        VkResult result = vkAcquireNextImageKHR(vulkan.device(), swapchain_,
            wait ? std::numeric_limits<UINT64>::max() : 0, acquired, VK_NULL_HANDLE, &index);
        if (result == VK_ERROR_OUT_OF_DATE_KHR) {
            outdated_ = true;
            continue;
        }
        if (result == VK_ERROR_SURFACE_LOST_KHR) {
            // A surface must outlive its swapchains, so the swapchain goes first. With swapchain_
            // null, the next attempt creates one on the new surface.
            destroySwapchain();
            if (!surface_->recreate())
                return;
            continue;
        }
        if (result != VK_SUCCESS && result != VK_SUBOPTIMAL_KHR)
            return; // no image free without waiting: the frame is dropped
        PresentCopyCommand copy{};
        copy.backBuffer = &backBuffer;
        copy.image = images_[index];
        copy.extent = extent_;
        // The copied semaphore is chosen by image: once an image is acquired again, its earlier
        // presentation no longer needs that semaphore.
        result = queue_.present(copy, acquired, copied_[index], swapchain_, index);
        slot.point = queue_.lastPoint();
        // The frame has already been handed over, so it is not repeated; the next present rebuilds
        // the swapchain.
        if (result == VK_SUBOPTIMAL_KHR || result == VK_ERROR_OUT_OF_DATE_KHR)
            outdated_ = true;
        return;
    }
}

} // namespace D3D12OnVulkan
