#include "Samples.Audio/SdlAudioDriver.hpp"

namespace Samples::Audio {

void SdlAudioDriver::initialize()
{
    AudioDriverRegistry::instance().add(this);
}

void SdlAudioDriver::finalize()
{
    AudioDriverRegistry::instance().remove(this);
    Core::MutexLock guard(lock_);
    lastDevice_.reset();
}

Core::SharedPointer<AudioDevice> SdlAudioDriver::openDevice()
{
    // The look and the opening both under the lock: two threads asking at once get one device.
    Core::MutexLock guard(lock_);
    if (Core::SharedPointer<SdlAudioDevice> device = lastDevice_.lock())
        return device;
    Core::SharedPointer<SdlAudioDevice> device = SdlAudioDevice::open();
    lastDevice_ = device;
    return device;
}

SdlAudioDriver& sdlAudioDriver()
{
    // Constant-initialised and never destroyed: the at-exit clean-up finalizes it.
    static constinit SdlAudioDriver* driver = nullptr;
    if (driver == nullptr)
        driver = new SdlAudioDriver();
    return *driver;
}

} // namespace Samples::Audio
