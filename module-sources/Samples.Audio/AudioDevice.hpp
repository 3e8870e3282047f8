// A sound output: it makes sample buffers and playbacks, and plays what is in its playing set
// between resume and pause. Closing ends it for good.
#pragma once

#include "Samples.Audio/AudioPlayback.hpp"

namespace Samples::Audio {

class AudioDevice : public Core::Shareable {
    KORVEL_CLASS(AudioDevice, Core::Shareable)

public:
    virtual void close() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    // initialBytes may be null. A sample format outside 0 to 4 raises UnreachableCase.
    virtual Core::SharedPointer<SampleBuffer> createSampleBuffer(
        const SampleBufferDescription& description, const void* initialBytes) = 0;
    Core::SharedPointer<SampleBuffer> createSampleBuffer(const SampleBufferDescription& description)
    {
        return createSampleBuffer(description, nullptr);
    }
    // A playback without a source, keeping the option byte; it does not play.
    virtual Core::SharedPointer<AudioPlayback> createPlayback(std::uint8_t option) = 0;
    // A playback of the source; it does not play.
    virtual Core::SharedPointer<AudioPlayback> createSourcePlayback(
        const Core::SharedPointer<SoundGenerator>& source) = 0;
};

} // namespace Samples::Audio
