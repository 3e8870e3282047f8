// An SDL2 playback device in stereo. SDL's audio thread calls the device's callback, which
// mixes every playing playback into one float stereo buffer and converts it to the format SDL
// obtained. The device lock guards the playing set and is held for the whole mix; playbacks
// leave the set in the mix after which their source has finished, or when they were stopped.
#pragma once

#include "Samples.Audio/AudioDevice.hpp"
#include "Samples.Audio/SdlAudioPlayback.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"
#include "Korvel.Core/Mutex.hpp"

#include <SDL.h>

namespace Samples::Audio {

class SdlAudioDevice final : public AudioDevice {
    KORVEL_CLASS(SdlAudioDevice, AudioDevice)

public:
    // What the device asks SDL for: 48 kHz, 16-bit stereo in blocks of 2048 frames; frequency,
    // format and block length may change, the channel count may not.
    static constexpr int requestedFrequency = 48000;
    static constexpr std::uint16_t requestedFrames = 2048;
    static constexpr int allowedChanges =
        SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_FORMAT_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE;

    // A device on SDL's default output, opened paused; empty when SDL opens none. Raises
    // "Failed to initialize SDL2 audio." when SDL's audio cannot start.
    static Core::SharedPointer<SdlAudioDevice> open();
    ~SdlAudioDevice() override;

    // Closes the SDL device; later pause, resume and close do nothing.
    void close() override;
    void pause() override;
    void resume() override;
    using AudioDevice::createSampleBuffer;
    Core::SharedPointer<SampleBuffer> createSampleBuffer(
        const SampleBufferDescription& description, const void* initialBytes) override;
    Core::SharedPointer<AudioPlayback> createPlayback(std::uint8_t option) override;
    Core::SharedPointer<AudioPlayback> createSourcePlayback(const Core::SharedPointer<SoundGenerator>& source) override;

    // Joins the playing set unless the same playback is in it already.
    void addPlayback(Core::SharedPointer<SdlAudioPlayback> playback);
    // Clears the frames (two floats each) and mixes the playing set into them.
    void mix(float* frames, std::uint32_t frameCount, int frequency);
    // The callback's work: fills SDL's buffer of length bytes in the obtained format.
    void fillOutput(std::uint8_t* stream, int length);

    Core::Mutex& lock() { return lock_; }
    SDL_AudioDeviceID deviceId() const { return deviceId_; }
    const SDL_AudioSpec& obtainedSpec() const { return obtained_; }
    std::uint64_t playingCount();

private:
    static void SDLCALL callback(void* device, Uint8* stream, int length);

    Core::Mutex lock_;
    Basl::Vector<Core::SharedPointer<SdlAudioPlayback>> playing_;
    SDL_AudioDeviceID deviceId_ = 0;
    SDL_AudioSpec obtained_{};
    Basl::Vector<float> mixingBuffer_; // two floats a frame; empty when SDL takes floats
};

} // namespace Samples::Audio
