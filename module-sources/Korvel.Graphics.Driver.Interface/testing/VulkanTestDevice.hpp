// A Vulkan device for the tests and benchmarks that run work on Vulkan itself, beside what the
// rendering devices make of it: the first physical device (lavapipe on machines without a GPU)
// with a queue of graphics and compute, buffers the host reads and writes in place, images with
// a view of every layer, and submissions that are waited for. With validation asked for, the
// validation layer is on where it is installed, and its errors are counted and printed on
// standard error. Its users link Vulkan::Vulkan. Failures after creation raise
// std::runtime_error naming the call.
#pragma once

#include <vulkan/vulkan.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Korvel::Graphics::Driver::Testing {

// Anything but VK_SUCCESS raises, including positive codes such as VK_INCOMPLETE. The text holds
// the call and the number: running out of device memory in vkCreateBuffer reads "vkCreateBuffer
// failed: -2".
inline void checkVulkan(VkResult result, const char* what)
{
    if (result != VK_SUCCESS)
        throw std::runtime_error(std::string(what) + " failed: " + std::to_string(result));
}

// In host-visible, coherent memory that stays mapped; zeroed when made.
struct VulkanBuffer {
    // Bare handles with no destructor: the holder gives them back through
    // VulkanTestDevice::destroy, and copies of the struct name the same buffer.
    VkBuffer buffer = VK_NULL_HANDLE;
    VkDeviceMemory memory = VK_NULL_HANDLE;
    // Valid until the memory is freed; don't use a saved copy of it after destroy.
    void* mapped = nullptr;
    // The size asked for, which may be less than the memory allocated behind it.
    VkDeviceSize size = 0;
};

// Like the buffer, a set of bare handles to be given back through destroy. There is no host
// pointer: contents go in and out by recorded commands.
struct VulkanImage {
    VkImage image = VK_NULL_HANDLE;
    VkDeviceMemory memory = VK_NULL_HANDLE;
    VkImageView view = VK_NULL_HANDLE;
};

// Owns the instance, messenger, device and command pool, and nothing else. What its create
// functions return belongs to the caller and must be destroyed before this object, as the
// destructor takes the device away without looking for leftovers. Once create() has succeeded,
// device, queue and pool stay set for its whole life.
class VulkanTestDevice {
public:
    // Null when there is no device with a queue of graphics and compute.
    static std::unique_ptr<VulkanTestDevice> create(const char* applicationName, bool validation);
    ~VulkanTestDevice();

    // A copy would destroy the same handles twice. Deleting it also rules out moving, which
    // matters because the messenger holds the address of errors_.
    VulkanTestDevice(const VulkanTestDevice&) = delete;
    VulkanTestDevice& operator=(const VulkanTestDevice&) = delete;

    VkDevice device() const { return device_; }
    VkQueue queue() const { return queue_; }
    // Its command buffers may be reset one by one.
    VkCommandPool commandPool() const { return commandPool_; }
    // True only when validation was asked for and the layer was found. Check it before reading a
    // count of zero errors as a result.
    bool hasValidation() const { return validation_; }
    // The running total since creation, errors only; compare the value before and after a step to
    // judge that step.
    std::uint32_t validationErrors() const { return errors_; }

    VulkanBuffer createBuffer(VkDeviceSize size, VkBufferUsageFlags usage) const;
    void destroy(VulkanBuffer& buffer) const;
    // One level of optimal tiling in device-local memory; a cube view makes a cube-compatible image.
    VulkanImage createImage(VkFormat format, VkImageUsageFlags usage, std::uint32_t width, std::uint32_t height,
        std::uint32_t layers, VkImageViewType viewType, VkImageAspectFlags aspect) const;
    void destroy(VulkanImage& image) const;
    VkShaderModule createShaderModule(const std::uint32_t* words, std::size_t byteSize) const;
    // One colour attachment, cleared when the pass begins, stored, and left in finalLayout.
    VkRenderPass createColorRenderPass(VkFormat format, VkImageLayout finalLayout) const;
    VkFramebuffer createFramebuffer(
        VkRenderPass renderPass, VkImageView view, std::uint32_t width, std::uint32_t height) const;
    // Triangle lists of a vertex and a fragment stage into the pass's colour attachment over a
    // fixed viewport of the extent: filled, neither culled nor blended, no depth.
    VkPipeline createGraphicsPipeline(VkPipelineLayout layout, VkRenderPass renderPass,
        const VkPipelineShaderStageCreateInfo (&stages)[2], const VkPipelineVertexInputStateCreateInfo& vertexInput,
        std::uint32_t width, std::uint32_t height) const;
    // Records a new command buffer, submits it and waits until the queue is idle.
    void submit(const std::function<void(VkCommandBuffer)>& record) const;

private:
    VulkanTestDevice() = default;
    bool createInstance(const char* applicationName, bool validation);
    bool createDevice();
    std::optional<std::uint32_t> memoryType(std::uint32_t allowedTypes, VkMemoryPropertyFlags required) const;
    VkDeviceMemory allocate(
        const VkMemoryRequirements& requirements, VkMemoryPropertyFlags required, const char* what) const;

    // Called by the validation layer, with counter pointing at errors_. Warnings arrive here too
    // but are neither counted nor printed.
    static VKAPI_ATTR VkBool32 VKAPI_CALL countValidationMessage(VkDebugUtilsMessageSeverityFlagBitsEXT severity,
        VkDebugUtilsMessageTypeFlagsEXT, const VkDebugUtilsMessengerCallbackDataEXT* data, void* counter)
    {
        if (severity & VK_DEBUG_UTILS_MESSAGE_SEVERITY_ERROR_BIT_EXT) {
            ++*static_cast<std::uint32_t*>(counter);
            std::fprintf(stderr, "validation: %s\n", data->pMessage);
        }
        // VK_FALSE lets the Vulkan call that caused the message go on as usual.
        return VK_FALSE;
    }

    // Null handles mark what hasn't been made yet; the destructor relies on this after a creation
    // that stopped halfway.
    VkInstance instance_ = VK_NULL_HANDLE;
    VkDebugUtilsMessengerEXT messenger_ = VK_NULL_HANDLE;
    VkPhysicalDevice physicalDevice_ = VK_NULL_HANDLE;
    VkDevice device_ = VK_NULL_HANDLE;
    VkQueue queue_ = VK_NULL_HANDLE;
    // Device, queue and command pool must all use this one family.
    std::uint32_t queueFamily_ = 0;
    VkCommandPool commandPool_ = VK_NULL_HANDLE;
    // Read once when the device is chosen and searched for each allocation.
    VkPhysicalDeviceMemoryProperties memoryProperties_{};
    std::uint32_t errors_ = 0;
    bool validation_ = false;
};

// The object is held by the pointer from the start, so when either step fails its destructor
// releases whatever was already made. The constructor is private, hence new instead of
// std::make_unique. The instance must come first, since the device is looked up through it.
inline std::unique_ptr<VulkanTestDevice> VulkanTestDevice::create(const char* applicationName, bool validation)
{
    std::unique_ptr<VulkanTestDevice> vulkan(new VulkanTestDevice());
    if (!vulkan->createInstance(applicationName, validation) || !vulkan->createDevice())
        return nullptr;
    return vulkan;
}

inline bool VulkanTestDevice::createInstance(const char* applicationName, bool validation)
{
    const char* validationLayer = "VK_LAYER_KHRONOS_validation";
    if (validation) {
        std::uint32_t layerCount = 0;
        // The first call asks only for the number of layers, the second fills the array of that
        // size.
        vkEnumerateInstanceLayerProperties(&layerCount, nullptr);
        std::vector<VkLayerProperties> layers(layerCount);
        vkEnumerateInstanceLayerProperties(&layerCount, layers.data());
        // One match is enough, and a missing layer is no failure: validation_ stays false and the
        // instance is made without it.
        for (const VkLayerProperties& layer : layers)
            validation_ = validation_ || std::strcmp(layer.layerName, validationLayer) == 0;
    }

    VkApplicationInfo application{};
    application.sType = VK_STRUCTURE_TYPE_APPLICATION_INFO;
    application.pApplicationName = applicationName;
    application.apiVersion = VK_API_VERSION_1_0;
    VkInstanceCreateInfo instanceInfo{};
    instanceInfo.sType = VK_STRUCTURE_TYPE_INSTANCE_CREATE_INFO;
    instanceInfo.pApplicationInfo = &application;
    const char* debugExtension = VK_EXT_DEBUG_UTILS_EXTENSION_NAME;
    // Layer and extension are requested only together and only when the layer was found, because
    // asking for an absent one makes vkCreateInstance fail.
    if (validation_) {
        instanceInfo.enabledLayerCount = 1;
        instanceInfo.ppEnabledLayerNames = &validationLayer;
        instanceInfo.enabledExtensionCount = 1;
        instanceInfo.ppEnabledExtensionNames = &debugExtension;
    }
    if (vkCreateInstance(&instanceInfo, nullptr, &instance_) != VK_SUCCESS) {
        // Set back to null so that the destructor doesn't destroy an instance that was never made.
        instance_ = VK_NULL_HANDLE;
        return false;
    }
    if (validation_) {
        // Made after the instance, so messages from vkCreateInstance itself do not reach the
        // counter.
        VkDebugUtilsMessengerCreateInfoEXT messengerInfo{};
        messengerInfo.sType = VK_STRUCTURE_TYPE_DEBUG_UTILS_MESSENGER_CREATE_INFO_EXT;
        messengerInfo.messageSeverity =
            VK_DEBUG_UTILS_MESSAGE_SEVERITY_ERROR_BIT_EXT | VK_DEBUG_UTILS_MESSAGE_SEVERITY_WARNING_BIT_EXT;
        messengerInfo.messageType =
            VK_DEBUG_UTILS_MESSAGE_TYPE_VALIDATION_BIT_EXT | VK_DEBUG_UTILS_MESSAGE_TYPE_GENERAL_BIT_EXT;
        messengerInfo.pfnUserCallback = countValidationMessage;
        messengerInfo.pUserData = &errors_;
        // An extension function has to be looked up through the instance. If it isn't found,
        // messenger_ stays null, nothing is counted, and creation still succeeds.
        auto createMessenger = reinterpret_cast<PFN_vkCreateDebugUtilsMessengerEXT>(
            vkGetInstanceProcAddr(instance_, "vkCreateDebugUtilsMessengerEXT"));
        if (createMessenger != nullptr)
            createMessenger(instance_, &messengerInfo, nullptr, &messenger_);
    }
    return true;
}

// Needs instance_. Returns false when there is no physical device, no fitting queue family, or
// when the device or the pool can't be made.
inline bool VulkanTestDevice::createDevice()
{
    std::uint32_t deviceCount = 0;
    vkEnumeratePhysicalDevices(instance_, &deviceCount, nullptr);
    if (deviceCount == 0)
        return false;
    std::vector<VkPhysicalDevice> devices(deviceCount);
    vkEnumeratePhysicalDevices(instance_, &deviceCount, devices.data());
    // Only the first device is considered: if it lacks a fitting queue family the function gives
    // up, even if another device has one.
    physicalDevice_ = devices[0];
    vkGetPhysicalDeviceMemoryProperties(physicalDevice_, &memoryProperties_);

    std::uint32_t familyCount = 0;
    vkGetPhysicalDeviceQueueFamilyProperties(physicalDevice_, &familyCount, nullptr);
    std::vector<VkQueueFamilyProperties> families(familyCount);
    vkGetPhysicalDeviceQueueFamilyProperties(physicalDevice_, &familyCount, families.data());
    const VkQueueFlags wanted = VK_QUEUE_GRAPHICS_BIT | VK_QUEUE_COMPUTE_BIT;
    // familyCount serves as "not found". With 3 families of which 1 and 2 fit, the loop sets 1 and
    // stops, as 1 is no longer 3; if none fits, the value stays 3 and the check below fails.
    queueFamily_ = familyCount;
    for (std::uint32_t i = 0; i < familyCount && queueFamily_ == familyCount; ++i)
        if ((families[i].queueFlags & wanted) == wanted)
            queueFamily_ = i;
    if (queueFamily_ == familyCount)
        return false;

    // Features are copied from what the device supports, because enabling one that is missing
    // makes vkCreateDevice fail. All others stay off.
    VkPhysicalDeviceFeatures supported{};
    vkGetPhysicalDeviceFeatures(physicalDevice_, &supported);
    VkPhysicalDeviceFeatures features{};
    // Storage buffers are written from every stage (the forward pipeline's post-processing block).
    features.fragmentStoresAndAtomics = supported.fragmentStoresAndAtomics;
    features.vertexPipelineStoresAndAtomics = supported.vertexPipelineStoresAndAtomics;
    // Passed by address, so it has to live until vkCreateDevice has returned.
    const float priority = 1.0f;
    VkDeviceQueueCreateInfo queueInfo{};
    queueInfo.sType = VK_STRUCTURE_TYPE_DEVICE_QUEUE_CREATE_INFO;
    queueInfo.queueFamilyIndex = queueFamily_;
    queueInfo.queueCount = 1;
    queueInfo.pQueuePriorities = &priority;
    VkDeviceCreateInfo deviceInfo{};
    deviceInfo.sType = VK_STRUCTURE_TYPE_DEVICE_CREATE_INFO;
    deviceInfo.queueCreateInfoCount = 1;
    deviceInfo.pQueueCreateInfos = &queueInfo;
    deviceInfo.pEnabledFeatures = &features;
    if (vkCreateDevice(physicalDevice_, &deviceInfo, nullptr, &device_) != VK_SUCCESS) {
        // Null again, so the destructor skips the whole device part.
        device_ = VK_NULL_HANDLE;
        return false;
    }
    // Index 0 is the only valid one, since a single queue was requested above.
    vkGetDeviceQueue(device_, queueFamily_, 0, &queue_);

    VkCommandPoolCreateInfo poolInfo{};
    poolInfo.sType = VK_STRUCTURE_TYPE_COMMAND_POOL_CREATE_INFO;
    // Without this flag, a command buffer of the pool could not be reset on its own, which users
    // of commandPool() may rely on.
    poolInfo.flags = VK_COMMAND_POOL_CREATE_RESET_COMMAND_BUFFER_BIT;
    poolInfo.queueFamilyIndex = queueFamily_;
    return vkCreateCommandPool(device_, &poolInfo, nullptr, &commandPool_) == VK_SUCCESS;
}

// Takes things down in reverse order of creation. The messenger outlives the device on purpose of
// order: errors reported while the device is destroyed are still counted. The instance goes last
// because everything else hangs on it.
inline VulkanTestDevice::~VulkanTestDevice()
{
    if (device_ != VK_NULL_HANDLE) {
        // Work may still be running from submissions made directly on queue(), and objects in use
        // must not be destroyed.
        vkDeviceWaitIdle(device_);
        vkDestroyCommandPool(device_, commandPool_, nullptr);
        vkDestroyDevice(device_, nullptr);
    }
    if (messenger_ != VK_NULL_HANDLE) {
        // Looked up again through the instance, which must therefore still exist here.
        auto destroyMessenger = reinterpret_cast<PFN_vkDestroyDebugUtilsMessengerEXT>(
            vkGetInstanceProcAddr(instance_, "vkDestroyDebugUtilsMessengerEXT"));
        if (destroyMessenger != nullptr)
            destroyMessenger(instance_, messenger_, nullptr);
    }
    if (instance_ != VK_NULL_HANDLE)
        vkDestroyInstance(instance_, nullptr);
}

// Finds the first memory type that the resource allows and that has all required properties. With
// allowedTypes 6 (bits 1 and 2), type 0 is passed over; if type 1 lacks a property and type 2 has
// them all, the answer is 2. Extra properties do no harm.
inline std::optional<std::uint32_t> VulkanTestDevice::memoryType(
    std::uint32_t allowedTypes, VkMemoryPropertyFlags required) const
{
    for (std::uint32_t i = 0; i < memoryProperties_.memoryTypeCount; ++i)
        if ((allowedTypes & (1u << i)) && (memoryProperties_.memoryTypes[i].propertyFlags & required) == required)
            return i;
    return std::nullopt;
}

// Makes one allocation per resource. requirements.size is used, not the caller's size, as the
// driver may need more room. The text names the resource and the flags as a number: host-visible
// and coherent are 2 and 4, so a buffer's message says 6.
inline VkDeviceMemory VulkanTestDevice::allocate(
    const VkMemoryRequirements& requirements, VkMemoryPropertyFlags required, const char* what) const
{
    const std::optional<std::uint32_t> type = memoryType(requirements.memoryTypeBits, required);
    if (!type)
        throw std::runtime_error(
            std::string("no memory type with the properties ") + std::to_string(required) + " for " + what);
    VkMemoryAllocateInfo allocation{};
    allocation.sType = VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO;
    allocation.allocationSize = requirements.size;
    allocation.memoryTypeIndex = *type;
    VkDeviceMemory memory;
    checkVulkan(vkAllocateMemory(device_, &allocation, nullptr, &memory), "vkAllocateMemory");
    return memory;
}

// The order is fixed by Vulkan: memory needs are known only once the buffer exists, and memory is
// bound before the buffer is used. The size must be greater than zero.
inline VulkanBuffer VulkanTestDevice::createBuffer(VkDeviceSize size, VkBufferUsageFlags usage) const
{
    VulkanBuffer result;
    result.size = size;
    VkBufferCreateInfo info{};
    info.sType = VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO;
    info.size = size;
    info.usage = usage;
    checkVulkan(vkCreateBuffer(device_, &info, nullptr, &result.buffer), "vkCreateBuffer");
    VkMemoryRequirements requirements;
    vkGetBufferMemoryRequirements(device_, result.buffer, &requirements);
    // Coherent memory spares the caller flushing after writes and invalidating before reads
    // through the mapped pointer.
    result.memory =
        allocate(requirements, VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT, "a buffer");
    checkVulkan(vkBindBufferMemory(device_, result.buffer, result.memory, 0), "vkBindBufferMemory");
    checkVulkan(vkMapMemory(device_, result.memory, 0, size, 0, &result.mapped), "vkMapMemory");
    // New memory has undefined contents; zeroing it gives tests the same start on each run.
    std::memset(result.mapped, 0, size);
    return result;
}

// The GPU must be done with the buffer, which holds once submit() has returned. Freeing the memory
// also ends its mapping.
inline void VulkanTestDevice::destroy(VulkanBuffer& buffer) const
{
    vkDestroyBuffer(device_, buffer.buffer, nullptr);
    vkFreeMemory(device_, buffer.memory, nullptr);
    // With the handles null again, a second destroy does nothing, because Vulkan ignores null
    // handles here.
    buffer = {};
}

// Makes image, memory and view in that order, since a view needs an image with memory bound. The
// contents start undefined, so recorded commands must move the image out of the undefined layout
// before using it.
inline VulkanImage VulkanTestDevice::createImage(VkFormat format, VkImageUsageFlags usage, std::uint32_t width,
    std::uint32_t height, std::uint32_t layers, VkImageViewType viewType, VkImageAspectFlags aspect) const
{
    VulkanImage result;
    VkImageCreateInfo info{};
    info.sType = VK_STRUCTURE_TYPE_IMAGE_CREATE_INFO;
    // A cube view is only allowed on an image made with this flag. Such an image must also be
    // square, and the view needs layers to be 6.
    info.flags = viewType == VK_IMAGE_VIEW_TYPE_CUBE ? VK_IMAGE_CREATE_CUBE_COMPATIBLE_BIT : 0;
    info.imageType = VK_IMAGE_TYPE_2D;
    info.format = format;
    info.extent = {width, height, 1};
    info.mipLevels = 1;
    info.arrayLayers = layers;
    info.samples = VK_SAMPLE_COUNT_1_BIT;
    info.tiling = VK_IMAGE_TILING_OPTIMAL;
    info.usage = usage;
    info.initialLayout = VK_IMAGE_LAYOUT_UNDEFINED;
    checkVulkan(vkCreateImage(device_, &info, nullptr, &result.image), "vkCreateImage");
    VkMemoryRequirements requirements;
    vkGetImageMemoryRequirements(device_, result.image, &requirements);
    result.memory = allocate(requirements, VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT, "an image");
    checkVulkan(vkBindImageMemory(device_, result.image, result.memory, 0), "vkBindImageMemory");
    VkImageViewCreateInfo view{};
    view.sType = VK_STRUCTURE_TYPE_IMAGE_VIEW_CREATE_INFO;
    view.image = result.image;
    view.viewType = viewType;
    view.format = format;
    // The aspect, then level 0 and a count of 1, then layer 0 and the count of layers: with 6
    // layers the view covers 0 to 5.
    view.subresourceRange = {aspect, 0, 1, 0, layers};
    checkVulkan(vkCreateImageView(device_, &view, nullptr, &result.view), "vkCreateImageView");
    return result;
}

inline void VulkanTestDevice::destroy(VulkanImage& image) const
{
    // The view goes before the image it looks at, and the memory last, after the image bound to
    // it.
    vkDestroyImageView(device_, image.view, nullptr);
    vkDestroyImage(device_, image.image, nullptr);
    vkFreeMemory(device_, image.memory, nullptr);
    image = {};
}

// The size is in bytes though the pointer is to words, so 100 words are passed as 400. The words
// are needed only during the call; the module is the caller's to destroy.
inline VkShaderModule VulkanTestDevice::createShaderModule(const std::uint32_t* words, std::size_t byteSize) const
{
    VkShaderModuleCreateInfo info{};
    info.sType = VK_STRUCTURE_TYPE_SHADER_MODULE_CREATE_INFO;
    info.codeSize = byteSize;
    info.pCode = words;
    VkShaderModule module;
    checkVulkan(vkCreateShaderModule(device_, &info, nullptr, &module), "vkCreateShaderModule");
    return module;
}

// A pass with one subpass. The clear colour isn't part of it: whoever begins the pass supplies a
// clear value for attachment 0.
inline VkRenderPass VulkanTestDevice::createColorRenderPass(VkFormat format, VkImageLayout finalLayout) const
{
    VkAttachmentDescription attachment{};
    attachment.format = format;
    attachment.samples = VK_SAMPLE_COUNT_1_BIT;
    attachment.loadOp = VK_ATTACHMENT_LOAD_OP_CLEAR;
    attachment.storeOp = VK_ATTACHMENT_STORE_OP_STORE;
    attachment.stencilLoadOp = VK_ATTACHMENT_LOAD_OP_DONT_CARE;
    attachment.stencilStoreOp = VK_ATTACHMENT_STORE_OP_DONT_CARE;
    // Undefined means the old contents may be thrown away, which suits a pass that clears, and
    // lets it begin whatever layout the image is in.
    attachment.initialLayout = VK_IMAGE_LAYOUT_UNDEFINED;
    attachment.finalLayout = finalLayout;
    // Attachment 0 is in this layout while drawing; the pass itself then moves it to finalLayout,
    // so no extra barrier is needed for that change of layout.
    const VkAttachmentReference reference{0, VK_IMAGE_LAYOUT_COLOR_ATTACHMENT_OPTIMAL};
    VkSubpassDescription subpass{};
    subpass.pipelineBindPoint = VK_PIPELINE_BIND_POINT_GRAPHICS;
    subpass.colorAttachmentCount = 1;
    subpass.pColorAttachments = &reference;
    VkRenderPassCreateInfo info{};
    info.sType = VK_STRUCTURE_TYPE_RENDER_PASS_CREATE_INFO;
    info.attachmentCount = 1;
    info.pAttachments = &attachment;
    info.subpassCount = 1;
    info.pSubpasses = &subpass;
    VkRenderPass renderPass;
    checkVulkan(vkCreateRenderPass(device_, &info, nullptr, &renderPass), "vkCreateRenderPass");
    return renderPass;
}

// Binds a single view, so the render pass must have exactly one attachment, as
// createColorRenderPass makes it. The extent must not exceed that of the image.
inline VkFramebuffer VulkanTestDevice::createFramebuffer(
    VkRenderPass renderPass, VkImageView view, std::uint32_t width, std::uint32_t height) const
{
    VkFramebufferCreateInfo info{};
    info.sType = VK_STRUCTURE_TYPE_FRAMEBUFFER_CREATE_INFO;
    info.renderPass = renderPass;
    info.attachmentCount = 1;
    info.pAttachments = &view;
    info.width = width;
    info.height = height;
    info.layers = 1;
    VkFramebuffer framebuffer;
    checkVulkan(vkCreateFramebuffer(device_, &info, nullptr, &framebuffer), "vkCreateFramebuffer");
    return framebuffer;
}

// The stage array is taken by reference with its length of two, so the compiler rejects any other
// number and stageCount below stays right. Layout, pass and shader modules remain the caller's,
// and so does the pipeline returned.
inline VkPipeline VulkanTestDevice::createGraphicsPipeline(VkPipelineLayout layout, VkRenderPass renderPass,
    const VkPipelineShaderStageCreateInfo (&stages)[2], const VkPipelineVertexInputStateCreateInfo& vertexInput,
    std::uint32_t width, std::uint32_t height) const
{
    VkPipelineInputAssemblyStateCreateInfo inputAssembly{};
    inputAssembly.sType = VK_STRUCTURE_TYPE_PIPELINE_INPUT_ASSEMBLY_STATE_CREATE_INFO;
    inputAssembly.topology = VK_PRIMITIVE_TOPOLOGY_TRIANGLE_LIST;
    // Built into the pipeline, as no dynamic state is declared: another target size needs another
    // pipeline. For 64 by 32, both viewport and scissor run from 0,0 over 64 by 32 pixels.
    const VkViewport viewport{0.0f, 0.0f, float(width), float(height), 0.0f, 1.0f};
    const VkRect2D scissor{{0, 0}, {width, height}};
    VkPipelineViewportStateCreateInfo viewportState{};
    viewportState.sType = VK_STRUCTURE_TYPE_PIPELINE_VIEWPORT_STATE_CREATE_INFO;
    viewportState.viewportCount = 1;
    viewportState.pViewports = &viewport;
    viewportState.scissorCount = 1;
    viewportState.pScissors = &scissor;
    VkPipelineRasterizationStateCreateInfo rasterization{};
    rasterization.sType = VK_STRUCTURE_TYPE_PIPELINE_RASTERIZATION_STATE_CREATE_INFO;
    rasterization.polygonMode = VK_POLYGON_MODE_FILL;
    rasterization.cullMode = VK_CULL_MODE_NONE;
    rasterization.frontFace = VK_FRONT_FACE_COUNTER_CLOCKWISE;
    rasterization.lineWidth = 1.0f;
    VkPipelineMultisampleStateCreateInfo multisample{};
    multisample.sType = VK_STRUCTURE_TYPE_PIPELINE_MULTISAMPLE_STATE_CREATE_INFO;
    multisample.rasterizationSamples = VK_SAMPLE_COUNT_1_BIT;
    VkPipelineColorBlendAttachmentState blendAttachment{};
    // The mask must be set even without blending, as zero would let no channel be written.
    blendAttachment.colorWriteMask =
        VK_COLOR_COMPONENT_R_BIT | VK_COLOR_COMPONENT_G_BIT | VK_COLOR_COMPONENT_B_BIT | VK_COLOR_COMPONENT_A_BIT;
    VkPipelineColorBlendStateCreateInfo blend{};
    blend.sType = VK_STRUCTURE_TYPE_PIPELINE_COLOR_BLEND_STATE_CREATE_INFO;
    // Has to equal the number of colour attachments in the subpass, which is one here.
    blend.attachmentCount = 1;
    blend.pAttachments = &blendAttachment;
    // Depth-stencil and dynamic state stay null, so the render pass must be one without a depth
    // attachment.
    VkGraphicsPipelineCreateInfo info{};
    info.sType = VK_STRUCTURE_TYPE_GRAPHICS_PIPELINE_CREATE_INFO;
    info.stageCount = 2;
    info.pStages = stages;
    info.pVertexInputState = &vertexInput;
    info.pInputAssemblyState = &inputAssembly;
    info.pViewportState = &viewportState;
    info.pRasterizationState = &rasterization;
    info.pMultisampleState = &multisample;
    info.pColorBlendState = &blend;
    info.layout = layout;
    info.renderPass = renderPass;
    VkPipeline pipeline;
    checkVulkan(
        vkCreateGraphicsPipelines(device_, VK_NULL_HANDLE, 1, &info, nullptr, &pipeline), "vkCreateGraphicsPipelines");
    return pipeline;
}

// Blocks until the work is finished, so each call is a complete step. The callback runs once,
// before this returns, and may capture locals by reference; it must neither begin nor end the
// command buffer.
inline void VulkanTestDevice::submit(const std::function<void(VkCommandBuffer)>& record) const
{
    VkCommandBufferAllocateInfo allocation{};
    allocation.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO;
    allocation.commandPool = commandPool_;
    allocation.level = VK_COMMAND_BUFFER_LEVEL_PRIMARY;
    allocation.commandBufferCount = 1;
    VkCommandBuffer commands;
    checkVulkan(vkAllocateCommandBuffers(device_, &allocation, &commands), "vkAllocateCommandBuffers");
    VkCommandBufferBeginInfo begin{};
    begin.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO;
    // Each call allocates a fresh command buffer and submits it once, which is what this flag
    // promises.
    begin.flags = VK_COMMAND_BUFFER_USAGE_ONE_TIME_SUBMIT_BIT;
    vkBeginCommandBuffer(commands, &begin);
    record(commands);
    checkVulkan(vkEndCommandBuffer(commands), "vkEndCommandBuffer");
    VkSubmitInfo submitInfo{};
    submitInfo.sType = VK_STRUCTURE_TYPE_SUBMIT_INFO;
    submitInfo.commandBufferCount = 1;
    submitInfo.pCommandBuffers = &commands;
    checkVulkan(vkQueueSubmit(queue_, 1, &submitInfo, VK_NULL_HANDLE), "vkQueueSubmit");
    // Takes the place of a fence and waits for everything on the queue, including work submitted
    // elsewhere.
    checkVulkan(vkQueueWaitIdle(queue_), "vkQueueWaitIdle");
    // Only allowed once the GPU has finished with the buffer, hence after the wait.
    vkFreeCommandBuffers(device_, commandPool_, 1, &commands);
}

} // namespace Korvel::Graphics::Driver::Testing
