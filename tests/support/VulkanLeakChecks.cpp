// Leak checking of tests that run Vulkan, in sanitizer builds (korvel_test's VULKAN option).
// The Vulkan loader, Mesa's lavapipe and the validation layer keep allocations they never free
// (one-time and per-thread state); vulkan-driver-leaks.supp names their libraries. The loader
// unloads the driver and the layer with the last instance, which would leave their frames
// nameless in the report, so the test loads them first and for good.
#include <dlfcn.h>

#include <initializer_list>

extern "C" const char* __lsan_default_options()
{
    return "suppressions=" KORVEL_VULKAN_LEAK_SUPPRESSIONS;
}

namespace {

[[gnu::constructor]] void keepVulkanLibrariesLoaded()
{
    for (const char* library : {"libvulkan.so.1", "libVkLayer_khronos_validation.so", "libvulkan_lvp.so"})
        dlopen(library, RTLD_NOW | RTLD_NODELETE);
}

} // namespace
