/*
 * Opens a stereo SDL output and feeds it from a set of playbacks. The callback leads to
 * fillOutput, which chooses by the obtained format: floats are mixed straight into SDL's buffer,
 * while other formats pass through mixingBuffer_ in chunks and are then converted. Callers add
 * playbacks while SDL's thread mixes, so playing_ is touched only under the lock. A nonzero
 * deviceId_ stands for an open SDL device together with one hold on SDL's audio, and close gives
 * both back once.
 */
#include "Samples.Audio/SdlAudioDevice.hpp"

#include "Samples.Audio/StereoOutput.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/SdlLibraryContext.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include <algorithm>
#include <cstring>

namespace Samples::Audio {

using Korvel::Graphics::WindowSystem::SDL2::SdlLibraryContext;

Core::SharedPointer<SdlAudioDevice> SdlAudioDevice::open()
{
    SdlLibraryContext::acquireAudio();
    Core::SharedPointer<SdlAudioDevice> device = Core::makeSharedObject<SdlAudioDevice>();
    SDL_AudioSpec desired{};
    desired.freq = requestedFrequency;
    desired.format = AUDIO_S16LSB;
    desired.channels = 2;
    desired.samples = requestedFrames;
    desired.callback = &SdlAudioDevice::callback;
    // SDL keeps this raw pointer, which holds no reference, so the SDL device must be closed
    // before the object goes away.
    desired.userdata = device.get();
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &desired, &device->obtained_, allowedChanges);
    if (id == 0) {
        // deviceId_ is still 0, so the destructor's close does nothing and the audio is not
        // released twice.
        SdlLibraryContext::releaseAudio();
        return {};
    }
    // SDL opens devices paused, so the callback does not run before resume and these fields can
    // still be set here.
    device->deviceId_ = id;
    if (device->obtained_.format != AUDIO_F32LSB)
        device->mixingBuffer_.resize(2 * std::uint64_t(device->obtained_.samples));
    return device;
}

// Closing first ends the callbacks, which use the lock, the playing set and the mixing buffer,
// before those members are destroyed.
SdlAudioDevice::~SdlAudioDevice()
{
    close();
}

void SdlAudioDevice::close()
{
    if (deviceId_ == 0)
        return;
    // Returns once the audio thread has left the callback for good.
    SDL_CloseAudioDevice(std::exchange(deviceId_, 0));
    SdlLibraryContext::releaseAudio();
}

void SdlAudioDevice::pause()
{
    if (deviceId_ != 0)
        SDL_PauseAudioDevice(deviceId_, 1);
}

void SdlAudioDevice::resume()
{
    if (deviceId_ != 0)
        SDL_PauseAudioDevice(deviceId_, 0);
}

Core::SharedPointer<SampleBuffer> SdlAudioDevice::createSampleBuffer(
    const SampleBufferDescription& description, const void* initialBytes)
{
    return Core::makeSharedObject<SampleBuffer>(description, initialBytes);
}

Core::SharedPointer<AudioPlayback> SdlAudioDevice::createPlayback(std::uint8_t option)
{
    return Core::makeSharedObject<SdlAudioPlayback>(
        Core::strongFromSelf(this), option, Core::SharedPointer<SoundGenerator>());
}

Core::SharedPointer<AudioPlayback> SdlAudioDevice::createSourcePlayback(
    const Core::SharedPointer<SoundGenerator>& source)
{
    return Core::makeSharedObject<SdlAudioPlayback>(Core::strongFromSelf(this), std::uint8_t(0), source);
}

void SdlAudioDevice::addPlayback(Core::SharedPointer<SdlAudioPlayback> playback)
{
    Core::MutexLock guard(lock_);
    // Entries are compared by identity; a playback listed twice would have its source mixed twice
    // in each block.
    for (const auto& entry : playing_)
        if (entry == playback)
            return;
    playing_.add(std::move(playback));
}

std::uint64_t SdlAudioDevice::playingCount()
{
    Core::MutexLock guard(lock_);
    return playing_.size();
}

void SdlAudioDevice::mix(float* frames, std::uint32_t frameCount, int frequency)
{
    std::memset(frames, 0, std::size_t(frameCount) * 2 * sizeof(float));
    Basl::Vector<Core::SharedPointer<SdlAudioPlayback>> finished;
    {
        Core::MutexLock guard(lock_);
        Basl::Vector<Core::SharedPointer<SdlAudioPlayback>> staying;
        staying.reserve(playing_.size());
        // Seconds per frame: 1/48000 at 48 kHz.
        const float dt = 1.0f / float(frequency);
        for (const auto& playback : playing_) {
            if (!playback->isPlaying())
                continue;
            SoundGenerator* source = playback->source();
            // A playback without a source adds no sound but stays in the set until it is stopped.
            if (source != nullptr) {
                source->mixStereoFloat(frameCount, dt, frames, {1.0f, 1.0f}, {1.0f, 1.0f});
                // Asked after mixing, so the block in which a source ends is still heard.
                if (source->isFinished())
                    continue;
            }
            staying.add(playback);
        }
        // The old set moves out whole; playbacks that stay are also held by the new set, so only
        // the dropped ones can lose their last reference.
        finished = std::exchange(playing_, std::move(staying));
    }
    // Playbacks whose last holder was the set finish here, outside the lock.
    finished.finalize();
}

void SdlAudioDevice::fillOutput(std::uint8_t* stream, int length)
{
    const std::uint32_t bytesPerSample = SDL_AUDIO_BITSIZE(obtained_.format) / 8;
    // The request fixes two channels; a buffer of another shape is left silent.
    if (length <= 0 || bytesPerSample == 0 || obtained_.channels != 2) {
        std::memset(stream, 0, std::size_t(std::max(length, 0)));
        return;
    }
    // A frame is one sample for each of two channels: 8192 bytes of 16-bit output make 2048
    // frames.
    const std::uint32_t frameCount = std::uint32_t(length) / (bytesPerSample * 2);
    if (obtained_.format == AUDIO_F32LSB) {
        mix(reinterpret_cast<float*>(stream), frameCount, obtained_.freq);
        return;
    }
    const std::uint32_t chunkFrames = std::uint32_t(mixingBuffer_.size() / 2);
    if (chunkFrames == 0) {
        std::memset(stream, 0, std::size_t(length));
        return;
    }
    bool converted = true;
    // SDL's block may be longer than the mixing buffer. With room for 2048 frames, a block of 5000
    // is mixed as 2048, 2048 and 904, each chunk written after the one before.
    for (std::uint32_t done = 0; done < frameCount;) {
        const std::uint32_t n = std::min(chunkFrames, frameCount - done);
        mix(mixingBuffer_.data(), n, obtained_.freq);
        // The conversion stands left of the && so that it runs for later chunks even after one has
        // failed; a single failure then silences the whole block.
        converted = writeStereoFrames(
                        mixingBuffer_.data(), n, obtained_.format, stream + std::size_t(done) * 2 * bytesPerSample) &&
                    converted;
        done += n;
    }
    if (!converted)
        std::memset(stream, 0, std::size_t(length));
}

// SDL calls through a plain function pointer; device is the userdata given in open.
void SDLCALL SdlAudioDevice::callback(void* device, Uint8* stream, int length)
{
    static_cast<SdlAudioDevice*>(device)->fillOutput(stream, length);
}

} // namespace Samples::Audio
