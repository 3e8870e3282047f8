// A kind of sound output. Drivers are static objects that join the audio-driver registry from
// their module's initialiser; the registry is apart from the graphics drivers' one.
#pragma once

#include "Samples.Audio/AudioDevice.hpp"

#include "Korvel.Core/Registry.hpp"

namespace Samples::Audio {

class AudioDriver {
public:
    virtual ~AudioDriver() = default;
    // Empty when the driver has no device to give.
    virtual Core::SharedPointer<AudioDevice> openDevice() = 0;
};

class AudioDriverRegistry : public Core::Registry<AudioDriverRegistry, AudioDriver*> { };

// The first registered driver's device; a NullAudioDevice when there is no driver or it gives no
// device (SDL's audio failing to start included, which is reported on standard error).
Core::SharedPointer<AudioDevice> createBestAudioDevice();

} // namespace Samples::Audio
