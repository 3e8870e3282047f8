// A playback of an SDL audio device. Its device holds it while it is in the playing set; it
// holds its device only weakly, so that the two never keep each other alive: once the device
// is gone, playing does nothing. Every operation takes the device lock, under which the mixer
// reads the playing flag and runs the source.
#pragma once

#include "Samples.Audio/AudioPlayback.hpp"

namespace Samples::Audio {

class SdlAudioDevice;

class SdlAudioPlayback final : public AudioPlayback {
    KORVEL_CLASS(SdlAudioPlayback, AudioPlayback)

public:
    SdlAudioPlayback(const Core::SharedPointer<SdlAudioDevice>& device, std::uint8_t option,
        Core::SharedPointer<SoundGenerator> source);

    void restart() override;
    void stop() override;
    void play() override;
    void stopAndRewind() override;
    void setBuffer(const Core::SharedPointer<SampleBuffer>& buffer) override;
    Core::SharedPointer<SampleBuffer> getBuffer() const override;
    void setSource(const Core::SharedPointer<SoundGenerator>& source) override;
    Core::SharedPointer<SoundGenerator> getSource() const override;

    // The mixer's view, read under the device lock.
    bool isPlaying() const { return playing_; }
    SoundGenerator* source() const { return source_.get(); }
    std::uint8_t option() const { return option_; }

private:
    // Runs the change under the device lock, or bare once the device is gone (nothing mixes then).
    template <class Change>
    void underDeviceLock(Change&& change) const;
    void rewind();

    std::uint8_t option_;
    Core::SharedPointer<SampleBuffer> buffer_;
    Core::SharedPointer<SoundGenerator> source_;
    Core::WeakPointer<SdlAudioDevice> device_;
    bool playing_ = false;
    std::uint64_t position_ = 0; // frames; only ever set to 0
};

} // namespace Samples::Audio
