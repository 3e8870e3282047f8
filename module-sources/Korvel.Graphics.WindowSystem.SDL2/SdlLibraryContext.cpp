#include "Korvel.Graphics.WindowSystem.SDL2/SdlLibraryContext.hpp"

#include "Korvel.Core/Mutex.hpp"
#include "Korvel.Core/Raise.hpp"

#include <SDL.h>

namespace Korvel::Graphics::WindowSystem::SDL2 {
namespace {

constexpr Uint32 videoSubsystemsToStart = SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER;
// Quitting the game controllers releases the joysticks they started.
constexpr Uint32 videoSubsystemsToQuit = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;

constinit Core::Mutex contextLock;
std::int32_t sdlUserCount = 0;
std::int32_t videoUserCount = 0;
std::int32_t audioUserCount = 0;

} // namespace

void SdlLibraryContext::acquire()
{
    Core::MutexLock guard(contextLock);
    if (sdlUserCount == 0) {
        // The program handles its own signals.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_Init(0);
    }
    ++sdlUserCount;
}

void SdlLibraryContext::release()
{
    Core::MutexLock guard(contextLock);
    if (sdlUserCount-- == 1)
        SDL_Quit();
}

void SdlLibraryContext::acquireVideo()
{
    Core::MutexLock guard(contextLock);
    acquire();
    if (videoUserCount == 0 && SDL_InitSubSystem(videoSubsystemsToStart) != 0) {
        release();
        Core::raiseError("Failed to initialize SDL2 video.");
    }
    ++videoUserCount;
}

void SdlLibraryContext::releaseVideo()
{
    Core::MutexLock guard(contextLock);
    if (videoUserCount-- == 1)
        SDL_QuitSubSystem(videoSubsystemsToQuit);
    release();
}

void SdlLibraryContext::acquireAudio()
{
    Core::MutexLock guard(contextLock);
    acquire();
    if (audioUserCount == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        release();
        Core::raiseError("Failed to initialize SDL2 audio.");
    }
    ++audioUserCount;
}

void SdlLibraryContext::releaseAudio()
{
    Core::MutexLock guard(contextLock);
    if (audioUserCount-- == 1)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    release();
}

std::int32_t SdlLibraryContext::sdlUsers()
{
    Core::MutexLock guard(contextLock);
    return sdlUserCount;
}

std::int32_t SdlLibraryContext::videoUsers()
{
    Core::MutexLock guard(contextLock);
    return videoUserCount;
}

std::int32_t SdlLibraryContext::audioUsers()
{
    Core::MutexLock guard(contextLock);
    return audioUserCount;
}

} // namespace Korvel::Graphics::WindowSystem::SDL2
