/*
 * Changes a playback's state as single steps under its device's lock, so that the mixer sees a
 * restart as one change. Playing sets the flag and joins the device's set; stopping only clears
 * the flag and leaves removal to the device's next mix. Without a device the same changes still
 * reach the fields and the source.
 */
#include "Samples.Audio/SdlAudioPlayback.hpp"

#include "Samples.Audio/SdlAudioDevice.hpp"

namespace Samples::Audio {

SdlAudioPlayback::SdlAudioPlayback(
    const Core::SharedPointer<SdlAudioDevice>& device, std::uint8_t option, Core::SharedPointer<SoundGenerator> source)
    : option_(option), source_(std::move(source)), device_(device)
{
}

template <class Change>
void SdlAudioPlayback::underDeviceLock(Change&& change) const
{
    // Declared before the guard, so the device and its mutex outlive the unlocking.
    Core::SharedPointer<SdlAudioDevice> device = device_.lock();
    if (!device) {
        change();
        return;
    }
    Core::MutexLock guard(device->lock());
    change();
}

// Restart and stopAndRewind call it with the device lock held, since the mixer advances the same
// source.
void SdlAudioPlayback::rewind()
{
    position_ = 0;
    if (source_)
        source_->reset();
}

void SdlAudioPlayback::restart()
{
    // play locks the device again inside this lock, so the mutex has to let its owning thread
    // re-enter.
    underDeviceLock([this] {
        rewind();
        play();
    });
}

void SdlAudioPlayback::stop()
{
    underDeviceLock([this] { playing_ = false; });
}

void SdlAudioPlayback::play()
{
    Core::SharedPointer<SdlAudioDevice> device = device_.lock();
    if (!device) {
        playing_ = true;
        return;
    }
    Core::MutexLock guard(device->lock());
    playing_ = true;
    // The set gets a strong pointer, so the playback sounds on after its creator drops the handle.
    device->addPlayback(Core::strongFromSelf(this));
}

void SdlAudioPlayback::stopAndRewind()
{
    underDeviceLock([this] {
        rewind();
        stop();
    });
}

void SdlAudioPlayback::setBuffer(const Core::SharedPointer<SampleBuffer>& buffer)
{
    underDeviceLock([&] { buffer_ = buffer; });
}

Core::SharedPointer<SampleBuffer> SdlAudioPlayback::getBuffer() const
{
    Core::SharedPointer<SampleBuffer> buffer;
    underDeviceLock([&] { buffer = buffer_; });
    return buffer;
}

void SdlAudioPlayback::setSource(const Core::SharedPointer<SoundGenerator>& source)
{
    underDeviceLock([&] { source_ = source; });
}

Core::SharedPointer<SoundGenerator> SdlAudioPlayback::getSource() const
{
    Core::SharedPointer<SoundGenerator> source;
    underDeviceLock([&] { source = source_; });
    return source;
}

} // namespace Samples::Audio
