// A handle through which a program plays a sound: playing it puts it into its device's playing
// set, where the device's mixer pulls the source's samples until the source has finished.
#pragma once

#include "Samples.Audio/SampleBuffer.hpp"
#include "Samples.Audio/SoundGenerator.hpp"

namespace Samples::Audio {

class AudioPlayback : public Core::Shareable {
    KORVEL_CLASS(AudioPlayback, Core::Shareable)

public:
    // From the start of the sound; joins the playing set once, even while still sounding.
    virtual void restart() = 0;
    // The mixer drops the playback at its next mix, without mixing it.
    virtual void stop() = 0;
    // Joins the playing set, where it is not already.
    virtual void play() = 0;
    virtual void stopAndRewind() = 0;
    virtual void setBuffer(const Core::SharedPointer<SampleBuffer>& buffer) = 0;
    virtual Core::SharedPointer<SampleBuffer> getBuffer() const = 0;
    virtual void setSource(const Core::SharedPointer<SoundGenerator>& source) = 0;
    virtual Core::SharedPointer<SoundGenerator> getSource() const = 0;
};

} // namespace Samples::Audio
