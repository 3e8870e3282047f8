// Leak checking in sanitizer builds. The Vulkan loader, Mesa's lavapipe and the validation layer
// keep allocations they never free (one-time and per-thread state); the committed suppressions
// name their libraries. The loader unloads the driver and the layer with the last instance, which
// would leave their frames nameless in the report, so the tests keep them loaded.
#include <dlfcn.h>

#include <initializer_list>

extern "C" const char* __lsan_default_options()
{
    return "suppressions=" D3D12ON_VULKAN_LEAK_SUPPRESSIONS;
}

void keepVulkanLibrariesLoaded()
{
    for (const char* library : {"libVkLayer_khronos_validation.so", "libvulkan_lvp.so"})
        dlopen(library, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
