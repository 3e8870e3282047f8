// The SDL2 audio driver: one shared SdlAudioDevice at a time. It keeps the device it opened last
// only weakly, so a device lives as long as a caller holds it; while it lives every request
// answers it, and the first request after it is gone opens a new one.
#pragma once

#include "Samples.Audio/AudioDriver.hpp"
#include "Samples.Audio/SdlAudioDevice.hpp"

namespace Samples::Audio {

class SdlAudioDriver final : public AudioDriver {
public:
    // Joins the audio-driver registry; finalize leaves it and forgets the device.
    void initialize();
    void finalize();

    Core::SharedPointer<AudioDevice> openDevice() override;

private:
    Core::Mutex lock_;
    Core::WeakPointer<SdlAudioDevice> lastDevice_;
};

// The module's static driver.
SdlAudioDriver& sdlAudioDriver();

} // namespace Samples::Audio
