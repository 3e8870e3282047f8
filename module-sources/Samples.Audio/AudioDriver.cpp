#include "Samples.Audio/AudioDriver.hpp"

#include "Samples.Audio/NullAudioDevice.hpp"

#include "Korvel.Core/Error.hpp"
#include "Korvel.Core/ObjectFactory.hpp"
#include "Korvel.Core/StandardStreams.hpp"

namespace Samples::Audio {

Core::SharedPointer<AudioDevice> createBestAudioDevice()
{
    const Basl::Vector<AudioDriver*> drivers = AudioDriverRegistry::instance().entries();
    Core::SharedPointer<AudioDevice> device;
    if (!drivers.isEmpty() && drivers.at(0) != nullptr) {
        // A program without sound still runs: a driver that cannot start its sound output
        // leaves the stand-in device, and says why.
        try {
            device = drivers.at(0)->openDevice();
        } catch (const Core::Error& error) {
            Core::Stream& errors = Core::standardErrorStream();
            error.printOn(errors);
            errors.newLine();
        }
    }
    if (!device)
        device = Core::makeSharedObject<NullAudioDevice>();
    return device;
}

} // namespace Samples::Audio
