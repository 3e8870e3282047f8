/*
 * Brings up the Vulkan instance, one device and one queue, and tears them down again. The create
 * function runs createInstance before createDevice, because device selection needs the instance
 * and swap chain support needs the surface extensions found there. The device step picks the first
 * adapter that meets the hard requirements, enables the optional features it offers from a fixed
 * list, and records the outcome in capabilities_ for the rest of the layer. Either step may fail
 * halfway; the destructor copes with whatever handles exist by then.
 */
#include "VulkanContext.hpp"

#include "DebugOutput.hpp"
#include "VulkanStruct.hpp"

#include <cstring>
#include <string>
#include <vector>

namespace D3D12OnVulkan {
namespace {

constexpr const char* validationLayerName = "VK_LAYER_KHRONOS_validation";
// Named here so that this file needs no Xlib header.
constexpr const char* xlibSurfaceExtensionName = "VK_KHR_xlib_surface";

// The messenger subscribes to warnings and errors only, so whatever is not an error counts as a
// warning. Returning VK_FALSE lets the Vulkan call that triggered the message go on.
VKAPI_ATTR VkBool32 VKAPI_CALL reportValidationMessage(VkDebugUtilsMessageSeverityFlagBitsEXT severity,
    VkDebugUtilsMessageTypeFlagsEXT, const VkDebugUtilsMessengerCallbackDataEXT* data, void*)
{
    const char* kind = "warning";
    if (severity & VK_DEBUG_UTILS_MESSAGE_SEVERITY_ERROR_BIT_EXT) {
        countValidationError();
        kind = "error";
    } else {
        countValidationWarning();
    }
    std::string text =
        std::string("Vulkan validation ") + kind + ": " + (data && data->pMessage ? data->pMessage : "") + "\n";
    writeDebugOutput(text);
    return VK_FALSE;
}

bool hasExtension(const std::vector<VkExtensionProperties>& extensions, const char* name)
{
    for (const VkExtensionProperties& extension : extensions) {
        if (std::strcmp(extension.extensionName, name) == 0)
            return true;
    }
    return false;
}

std::vector<VkExtensionProperties> deviceExtensions(VkPhysicalDevice device)
{
    std::uint32_t count = 0;
    vkEnumerateDeviceExtensionProperties(device, nullptr, &count, nullptr);
    std::vector<VkExtensionProperties> extensions(count);
    // Only negative results are errors; VK_INCOMPLETE is positive and keeps the entries that were
    // written. After an error the resize below can add only zeroed entries, whose empty names
    // match no extension.
    if (vkEnumerateDeviceExtensionProperties(device, nullptr, &count, extensions.data()) < 0)
        extensions.clear();
    extensions.resize(count);
    return extensions;
}

// The features a device offers, chained in one query.
struct DeviceFeatures {
    // Head of the chain, passed both to the feature query and to device creation.
    VkPhysicalDeviceFeatures2 core =
        vulkanStruct<VkPhysicalDeviceFeatures2>(VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_FEATURES_2);
    VkPhysicalDeviceVulkan11Features vulkan11 =
        vulkanStruct<VkPhysicalDeviceVulkan11Features>(VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_VULKAN_1_1_FEATURES);
    VkPhysicalDeviceVulkan12Features vulkan12 =
        vulkanStruct<VkPhysicalDeviceVulkan12Features>(VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_VULKAN_1_2_FEATURES);
    VkPhysicalDeviceVulkan13Features vulkan13 =
        vulkanStruct<VkPhysicalDeviceVulkan13Features>(VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_VULKAN_1_3_FEATURES);
    VkPhysicalDeviceRobustness2FeaturesEXT robustness2 = vulkanStruct<VkPhysicalDeviceRobustness2FeaturesEXT>(
        VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_ROBUSTNESS_2_FEATURES_EXT);
    VkPhysicalDeviceCustomBorderColorFeaturesEXT borderColor =
        vulkanStruct<VkPhysicalDeviceCustomBorderColorFeaturesEXT>(
            VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_CUSTOM_BORDER_COLOR_FEATURES_EXT);
    VkPhysicalDeviceIndexTypeUint8FeaturesEXT indexUint8 = vulkanStruct<VkPhysicalDeviceIndexTypeUint8FeaturesEXT>(
        VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_INDEX_TYPE_UINT8_FEATURES_EXT);
    VkPhysicalDeviceVertexAttributeDivisorFeaturesEXT divisor =
        vulkanStruct<VkPhysicalDeviceVertexAttributeDivisorFeaturesEXT>(
            VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_VERTEX_ATTRIBUTE_DIVISOR_FEATURES_EXT);

    // Chains the records of the extensions the device has (so a query or creation names no others).
    void chain(bool robustness, bool customBorder, bool uint8, bool vertexDivisor)
    {
        // Points at the pNext slot to be filled next. The links lead to members of this very
        // object, so chain has to run where the object will be used; a copy's links would still
        // lead into the source.
        void** next = &core.pNext;
        auto link = [&next](auto& record) {
            *next = &record;
            next = &record.pNext;
        };
        // Linked without a condition, as createDevice has turned away devices below Vulkan 1.3
        // before it chains anything.
        link(vulkan11);
        link(vulkan12);
        link(vulkan13);
        if (robustness)
            link(robustness2);
        if (customBorder)
            link(borderColor);
        if (uint8)
            link(indexUint8);
        if (vertexDivisor)
            link(divisor);
        *next = nullptr;
    }
};

std::optional<std::uint32_t> universalQueueFamily(VkPhysicalDevice device)
{
    std::uint32_t count = 0;
    vkGetPhysicalDeviceQueueFamilyProperties(device, &count, nullptr);
    std::vector<VkQueueFamilyProperties> families(count);
    vkGetPhysicalDeviceQueueFamilyProperties(device, &count, families.data());
    for (std::uint32_t i = 0; i < count; ++i) {
        // Both bits must be present: a compute-only family is passed over even if it comes first.
        // Transfers need no test, since Vulkan grants them to any graphics or compute family.
        if ((families[i].queueFlags & (VK_QUEUE_GRAPHICS_BIT | VK_QUEUE_COMPUTE_BIT)) ==
            (VK_QUEUE_GRAPHICS_BIT | VK_QUEUE_COMPUTE_BIT))
            return i;
    }
    return std::nullopt;
}

} // namespace

bool validationLayerInstalled()
{
    std::uint32_t count = 0;
    if (vkEnumerateInstanceLayerProperties(&count, nullptr) != VK_SUCCESS)
        return false;
    std::vector<VkLayerProperties> layers(count);
    // VK_INCOMPLETE passes as well; entries left unfilled have empty names and cannot match.
    if (vkEnumerateInstanceLayerProperties(&count, layers.data()) < 0)
        return false;
    for (const VkLayerProperties& layer : layers) {
        if (std::strcmp(layer.layerName, validationLayerName) == 0)
            return true;
    }
    return false;
}

std::unique_ptr<VulkanContext> VulkanContext::create(bool validation)
{
    std::unique_ptr<VulkanContext> context(new VulkanContext);
    // A request for validation is dropped quietly when the layer is not installed. If either step
    // fails, the unique pointer destroys the context and with it the handles already created.
    if (!context->createInstance(validation && validationLayerInstalled()) || !context->createDevice())
        return nullptr;
    return context;
}

bool VulkanContext::createInstance(bool validation)
{
    auto application = vulkanStruct<VkApplicationInfo>(VK_STRUCTURE_TYPE_APPLICATION_INFO);
    application.pApplicationName = "D3D12OnVulkan";
    application.apiVersion = VK_API_VERSION_1_3;

    std::uint32_t available = 0;
    vkEnumerateInstanceExtensionProperties(nullptr, &available, nullptr);
    std::vector<VkExtensionProperties> instanceExtensions(available);
    // An error empties the list, which turns surfaces off below but does not stop the instance
    // from being created.
    if (vkEnumerateInstanceExtensionProperties(nullptr, &available, instanceExtensions.data()) < 0)
        available = 0;
    instanceExtensions.resize(available);

    std::vector<const char*> layers;
    std::vector<const char*> extensions;
    if (validation) {
        layers.push_back(validationLayerName);
        extensions.push_back(VK_EXT_DEBUG_UTILS_EXTENSION_NAME);
    }
    // Both extensions are needed to make a window surface. Without them the instance still comes
    // up, only without surfaces, and createDevice then leaves swap chains off too.
    capabilities_.surfaces = hasExtension(instanceExtensions, VK_KHR_SURFACE_EXTENSION_NAME) &&
                             hasExtension(instanceExtensions, xlibSurfaceExtensionName);
    if (capabilities_.surfaces) {
        extensions.push_back(VK_KHR_SURFACE_EXTENSION_NAME);
        extensions.push_back(xlibSurfaceExtensionName);
    }

    // Serves twice: chained into the instance info for messages during creation, and again below
    // for the lasting messenger.
    auto messengerInfo =
        vulkanStruct<VkDebugUtilsMessengerCreateInfoEXT>(VK_STRUCTURE_TYPE_DEBUG_UTILS_MESSENGER_CREATE_INFO_EXT);
    messengerInfo.messageSeverity =
        VK_DEBUG_UTILS_MESSAGE_SEVERITY_WARNING_BIT_EXT | VK_DEBUG_UTILS_MESSAGE_SEVERITY_ERROR_BIT_EXT;
    // Performance hints are left out: copies from the common state use the general layout on purpose.
    messengerInfo.messageType =
        VK_DEBUG_UTILS_MESSAGE_TYPE_GENERAL_BIT_EXT | VK_DEBUG_UTILS_MESSAGE_TYPE_VALIDATION_BIT_EXT;
    messengerInfo.pfnUserCallback = reportValidationMessage;

    auto info = vulkanStruct<VkInstanceCreateInfo>(VK_STRUCTURE_TYPE_INSTANCE_CREATE_INFO);
    info.pNext = validation ? &messengerInfo : nullptr; // also covers instance creation itself
    info.pApplicationInfo = &application;
    info.enabledLayerCount = static_cast<std::uint32_t>(layers.size());
    info.ppEnabledLayerNames = layers.data();
    info.enabledExtensionCount = static_cast<std::uint32_t>(extensions.size());
    info.ppEnabledExtensionNames = extensions.data();
    if (vkCreateInstance(&info, nullptr, &instance_) != VK_SUCCESS) {
        instance_ = VK_NULL_HANDLE;
        return false;
    }
    if (validation) {
        // The function belongs to an extension, so it is looked up by name on the instance.
        // Failing to get a messenger is not fatal; the null handle tells the destructor to skip
        // it.
        auto createMessenger = reinterpret_cast<PFN_vkCreateDebugUtilsMessengerEXT>(
            vkGetInstanceProcAddr(instance_, "vkCreateDebugUtilsMessengerEXT"));
        if (!createMessenger || createMessenger(instance_, &messengerInfo, nullptr, &messenger_) != VK_SUCCESS)
            messenger_ = VK_NULL_HANDLE;
    }
    return true;
}

bool VulkanContext::createDevice()
{
    std::uint32_t count = 0;
    if (vkEnumeratePhysicalDevices(instance_, &count, nullptr) != VK_SUCCESS || count == 0)
        return false;
    std::vector<VkPhysicalDevice> devices(count);
    if (vkEnumeratePhysicalDevices(instance_, &count, devices.data()) < 0)
        return false;

    // Declared outside the loop because the code after it reads them: the break leaves them
    // holding the data of the chosen device.
    DeviceFeatures available;
    std::vector<VkExtensionProperties> extensions;
    // Takes the first suitable device in the order Vulkan lists them, with no preference for one
    // kind of adapter.
    for (VkPhysicalDevice candidate : devices) {
        VkPhysicalDeviceProperties properties;
        vkGetPhysicalDeviceProperties(candidate, &properties);
        std::optional<std::uint32_t> family = universalQueueFamily(candidate);
        if (properties.apiVersion < VK_API_VERSION_1_3 || !family)
            continue;
        extensions = deviceExtensions(candidate);
        // Needed for nullDescriptor, which is demanded below, and it must be known before the
        // chain may include that record.
        if (!hasExtension(extensions, VK_EXT_ROBUSTNESS_2_EXTENSION_NAME))
            continue;
        // Starts from fresh records so that nothing from a rejected device remains. Assigning also
        // clears the links, hence chain comes after it and before the query.
        available = DeviceFeatures{};
        available.chain(true, hasExtension(extensions, VK_EXT_CUSTOM_BORDER_COLOR_EXTENSION_NAME),
            hasExtension(extensions, VK_EXT_INDEX_TYPE_UINT8_EXTENSION_NAME),
            hasExtension(extensions, VK_EXT_VERTEX_ATTRIBUTE_DIVISOR_EXTENSION_NAME));
        vkGetPhysicalDeviceFeatures2(candidate, &available.core);
        if (!available.vulkan12.timelineSemaphore || !available.vulkan13.dynamicRendering ||
            !available.robustness2.nullDescriptor)
            continue;
        physicalDevice_ = candidate;
        queueFamily_ = *family;
        capabilities_.limits = properties.limits;
        break;
    }
    // No device passed all the tests.
    if (physicalDevice_ == VK_NULL_HANDLE)
        return false;
    vkGetPhysicalDeviceMemoryProperties(physicalDevice_, &memory_);

    // Asking for both features means a border colour can be used without naming the format it is
    // sampled with. A device with only the first counts as having neither.
    bool customBorder = hasExtension(extensions, VK_EXT_CUSTOM_BORDER_COLOR_EXTENSION_NAME) &&
                        available.borderColor.customBorderColors &&
                        available.borderColor.customBorderColorWithoutFormat;
    bool indexUint8 =
        hasExtension(extensions, VK_EXT_INDEX_TYPE_UINT8_EXTENSION_NAME) && available.indexUint8.indexTypeUint8;
    bool divisor = hasExtension(extensions, VK_EXT_VERTEX_ATTRIBUTE_DIVISOR_EXTENSION_NAME) &&
                   available.divisor.vertexAttributeInstanceRateDivisor;
    // Takes the instance's surface support as well as the device extension.
    capabilities_.swapchains = capabilities_.surfaces && hasExtension(extensions, VK_KHR_SWAPCHAIN_EXTENSION_NAME);

    std::vector<const char*> enabled = {VK_EXT_ROBUSTNESS_2_EXTENSION_NAME};
    if (customBorder)
        enabled.push_back(VK_EXT_CUSTOM_BORDER_COLOR_EXTENSION_NAME);
    if (indexUint8)
        enabled.push_back(VK_EXT_INDEX_TYPE_UINT8_EXTENSION_NAME);
    if (divisor)
        enabled.push_back(VK_EXT_VERTEX_ATTRIBUTE_DIVISOR_EXTENSION_NAME);
    if (capabilities_.swapchains)
        enabled.push_back(VK_KHR_SWAPCHAIN_EXTENSION_NAME);

    // Only what the layer uses, where the device has it.
    DeviceFeatures features;
    // Chains by the decisions above, not by the extensions present. A device that has the border
    // colour extension but lacks one of its features was queried with that record, yet is created
    // without it.
    features.chain(true, customBorder, indexUint8, divisor);
    const VkPhysicalDeviceFeatures& offered = available.core.features;
    VkPhysicalDeviceFeatures& wanted = features.core.features;
    // Copying the offered value enables a feature where it exists and never asks for one that is
    // absent, which would make vkCreateDevice fail.
    wanted.textureCompressionBC = offered.textureCompressionBC;
    wanted.samplerAnisotropy = offered.samplerAnisotropy;
    wanted.fillModeNonSolid = offered.fillModeNonSolid;
    wanted.independentBlend = offered.independentBlend;
    wanted.dualSrcBlend = offered.dualSrcBlend;
    wanted.depthClamp = offered.depthClamp;
    wanted.depthBiasClamp = offered.depthBiasClamp;
    wanted.geometryShader = offered.geometryShader;
    wanted.multiViewport = offered.multiViewport;
    wanted.imageCubeArray = offered.imageCubeArray;
    wanted.fullDrawIndexUint32 = offered.fullDrawIndexUint32;
    wanted.fragmentStoresAndAtomics = offered.fragmentStoresAndAtomics;
    wanted.vertexPipelineStoresAndAtomics = offered.vertexPipelineStoresAndAtomics;
    wanted.shaderStorageImageWriteWithoutFormat = offered.shaderStorageImageWriteWithoutFormat;
    wanted.shaderImageGatherExtended = offered.shaderImageGatherExtended;
    wanted.shaderClipDistance = offered.shaderClipDistance;
    wanted.shaderCullDistance = offered.shaderCullDistance;
    features.vulkan11.shaderDrawParameters = available.vulkan11.shaderDrawParameters;
    // Set outright, since the loop accepted only devices that offer it; the same holds for
    // dynamicRendering and nullDescriptor.
    features.vulkan12.timelineSemaphore = VK_TRUE;
    features.vulkan12.samplerFilterMinmax = available.vulkan12.samplerFilterMinmax;
    features.vulkan12.samplerMirrorClampToEdge = available.vulkan12.samplerMirrorClampToEdge;
    features.vulkan12.scalarBlockLayout = available.vulkan12.scalarBlockLayout;
    features.vulkan12.uniformBufferStandardLayout = available.vulkan12.uniformBufferStandardLayout;
    features.vulkan13.dynamicRendering = VK_TRUE;
    features.robustness2.nullDescriptor = VK_TRUE;
    // When one of these optional flags is false its record is not in the chain, so the value
    // written is simply not seen.
    features.borderColor.customBorderColors = customBorder;
    features.borderColor.customBorderColorWithoutFormat = customBorder;
    features.indexUint8.indexTypeUint8 = indexUint8;
    features.divisor.vertexAttributeInstanceRateDivisor = divisor;

    // Records what is enabled on the device, so other code must ask here before using an optional
    // feature. An optional feature added above needs its own entry here to become known.
    capabilities_.samplerAnisotropy = wanted.samplerAnisotropy;
    capabilities_.samplerFilterMinmax = features.vulkan12.samplerFilterMinmax;
    capabilities_.customBorderColors = customBorder;
    capabilities_.indexTypeUint8 = indexUint8;
    capabilities_.vertexAttributeDivisor = divisor;
    capabilities_.depthClamp = wanted.depthClamp;
    capabilities_.depthBiasClamp = wanted.depthBiasClamp;
    capabilities_.geometryShader = wanted.geometryShader;
    capabilities_.multiViewport = wanted.multiViewport;
    capabilities_.fillModeNonSolid = wanted.fillModeNonSolid;
    capabilities_.independentBlend = wanted.independentBlend;
    capabilities_.dualSourceBlend = wanted.dualSrcBlend;
    capabilities_.scalarBlockLayout = features.vulkan12.scalarBlockLayout;

    // Vulkan reads it through a pointer, so it has to live until vkCreateDevice returns.
    float priority = 1.0f;
    auto queueInfo = vulkanStruct<VkDeviceQueueCreateInfo>(VK_STRUCTURE_TYPE_DEVICE_QUEUE_CREATE_INFO);
    queueInfo.queueFamilyIndex = queueFamily_;
    queueInfo.queueCount = 1;
    queueInfo.pQueuePriorities = &priority;

    auto info = vulkanStruct<VkDeviceCreateInfo>(VK_STRUCTURE_TYPE_DEVICE_CREATE_INFO);
    // The core features travel in this chain, so pEnabledFeatures has to stay null; Vulkan forbids
    // giving both.
    info.pNext = &features.core;
    info.queueCreateInfoCount = 1;
    info.pQueueCreateInfos = &queueInfo;
    info.enabledExtensionCount = static_cast<std::uint32_t>(enabled.size());
    info.ppEnabledExtensionNames = enabled.data();
    if (vkCreateDevice(physicalDevice_, &info, nullptr, &device_) != VK_SUCCESS) {
        // Keeps the destructor from waiting on or destroying a device that was never made.
        device_ = VK_NULL_HANDLE;
        return false;
    }
    vkGetDeviceQueue(device_, queueFamily_, 0, &queue_);
    return true;
}

VulkanContext::~VulkanContext()
{
    // The order runs from child to parent: device, messenger, instance. Objects made from the
    // device must already have been destroyed by their owners, since this waits for the work to
    // end but frees only the device itself. The queue belongs to the device and needs no call.
    if (device_) {
        vkDeviceWaitIdle(device_);
        vkDestroyDevice(device_, nullptr);
    }
    if (messenger_) {
        auto destroyMessenger = reinterpret_cast<PFN_vkDestroyDebugUtilsMessengerEXT>(
            vkGetInstanceProcAddr(instance_, "vkDestroyDebugUtilsMessengerEXT"));
        if (destroyMessenger)
            destroyMessenger(instance_, messenger_, nullptr);
    }
    if (instance_)
        vkDestroyInstance(instance_, nullptr);
}

std::optional<std::uint32_t> VulkanContext::memoryType(
    std::uint32_t allowedTypes, VkMemoryPropertyFlags required, VkMemoryPropertyFlags preferred) const
{
    std::optional<std::uint32_t> fallback;
    for (std::uint32_t i = 0; i < memory_.memoryTypeCount; ++i) {
        VkMemoryPropertyFlags flags = memory_.memoryTypes[i].propertyFlags;
        // Bit i of allowedTypes stands for type i, as in VkMemoryRequirements. With allowedTypes
        // 6, types 1 and 2 are looked at; if both have the required flags but only type 2 the
        // preferred ones, type 1 becomes the fallback and type 2 is returned.
        if (!(allowedTypes & (1u << i)) || (flags & required) != required)
            continue;
        // With preferred 0 this holds at once, so the first type that has the required flags wins.
        if ((flags & preferred) == preferred)
            return i;
        if (!fallback)
            fallback = i;
    }
    return fallback;
}

VkMemoryPropertyFlags VulkanContext::memoryProperties(std::uint32_t type) const
{
    // An index out of range reads as a type without properties.
    return type < memory_.memoryTypeCount ? memory_.memoryTypes[type].propertyFlags : 0;
}

} // namespace D3D12OnVulkan
