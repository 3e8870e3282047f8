// Start-up of the audio module: the SDL driver joins the audio-driver registry, and leaves it at
// exit before the registry is freed (the at-exit registry runs newest first).
#include "Samples.Audio/SdlAudioDriver.hpp"

#include "Korvel.Core/AtExitRegistry.hpp"

extern "C" void korvelInitializeModule_Samples_Audio()
{
    using namespace Samples::Audio;
    Korvel::Core::registerAtExit(&AudioDriverRegistry::destroyAtExit);
    sdlAudioDriver().initialize();
    Korvel::Core::registerAtExit([] { sdlAudioDriver().finalize(); });
}
