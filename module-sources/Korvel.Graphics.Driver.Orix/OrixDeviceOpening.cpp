/*
 * Opens a device in two steps, first asking the loader for a platform and then the platform for a
 * device. Either step can fail, which writes one line to standard error and returns an empty
 * pointer.
 */
#include "Korvel.Graphics.Driver.Orix/OrixDeviceOpening.hpp"

#include "Korvel.Graphics.Driver.Orix/OrixRenderingDevice.hpp"

#include "Korvel.Core/ObjectFactory.hpp"
#include "Korvel.Core/StandardErrorStream.hpp"

#include <cstdlib>

namespace Korvel::Graphics::Driver::Orix {
namespace {

template <std::size_t N>
void reportFailure(const char (&message)[N])
{
    Core::Stream& errors = Core::standardErrorStream();
    errors.writeAll(message);
    errors.newLine();
}

} // namespace

bool debugLayerRequested()
{
    const char* value = std::getenv("ORIX_DEBUG");
    // "1", "yes" and "No" ask for the layer, "0" and "no" do not. For an empty value value[0] is
    // the terminating zero byte, which matches neither character.
    return value != nullptr && value[0] != 'n' && value[0] != '0';
}

Core::SharedPointer<RenderingDevice> openOrixDevice()
{
    // The loader fills the slot with its best platform; platforms belong to the loader.
    orix_platform platform = nullptr;
    ::orixGetPlatforms(1, &platform, nullptr);
    if (platform == nullptr) {
        reportFailure("Failed to get ORIX platform");
        return {};
    }
    orix_device_open_info openInfo{};
    openInfo.debug_layer = debugLayerRequested() ? 1 : 0;
    const OrixOwnedHandle<orix_device> device = orixOpenDevice(platform, &openInfo);
    if (!device) {
        reportFailure("Failed to open the device");
        return {};
    }
    Core::SharedPointer<OrixRenderingDevice> opened = Core::makeSharedObject<OrixRenderingDevice>();
    opened->initializeWithHandle(device);
    return opened;
}

} // namespace Korvel::Graphics::Driver::Orix
