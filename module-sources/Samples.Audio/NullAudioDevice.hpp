// The device that stands in when no sound output can be had: it hands out the same kinds of
// objects as a real device, whose operations do nothing, so a program runs silently.
#pragma once

#include "Samples.Audio/AudioDevice.hpp"

namespace Samples::Audio {

class NullAudioDevice final : public AudioDevice {
    KORVEL_CLASS(NullAudioDevice, AudioDevice)

public:
    void close() override { }
    void pause() override { }
    void resume() override { }
    // An empty buffer, whatever the description.
    using AudioDevice::createSampleBuffer;
    Core::SharedPointer<SampleBuffer> createSampleBuffer(const SampleBufferDescription&, const void*) override;
    Core::SharedPointer<AudioPlayback> createPlayback(std::uint8_t option) override;
    Core::SharedPointer<AudioPlayback> createSourcePlayback(const Core::SharedPointer<SoundGenerator>& source) override;
};

// A playback that plays nothing and keeps nothing: its getters answer empty references.
class NullAudioPlayback final : public AudioPlayback {
    KORVEL_CLASS(NullAudioPlayback, AudioPlayback)

public:
    void restart() override { }
    void stop() override { }
    void play() override { }
    void stopAndRewind() override { }
    void setBuffer(const Core::SharedPointer<SampleBuffer>&) override { }
    Core::SharedPointer<SampleBuffer> getBuffer() const override { return {}; }
    void setSource(const Core::SharedPointer<SoundGenerator>&) override { }
    Core::SharedPointer<SoundGenerator> getSource() const override { return {}; }
};

} // namespace Samples::Audio
