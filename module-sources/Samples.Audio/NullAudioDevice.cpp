/*
 * Hands out newly made objects that do no work, and ignores the arguments, so even a sample format
 * outside 0 to 4 raises nothing here.
 */
#include "Samples.Audio/NullAudioDevice.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Samples::Audio {

// The buffer has size 0, so later writes into it copy nothing.
Core::SharedPointer<SampleBuffer> NullAudioDevice::createSampleBuffer(const SampleBufferDescription&, const void*)
{
    return Core::makeSharedObject<SampleBuffer>();
}

Core::SharedPointer<AudioPlayback> NullAudioDevice::createPlayback(std::uint8_t)
{
    return Core::makeSharedObject<NullAudioPlayback>();
}

Core::SharedPointer<AudioPlayback> NullAudioDevice::createSourcePlayback(const Core::SharedPointer<SoundGenerator>&)
{
    return Core::makeSharedObject<NullAudioPlayback>();
}

} // namespace Samples::Audio
