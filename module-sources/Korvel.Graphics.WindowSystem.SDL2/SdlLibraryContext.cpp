#include "Korvel.Graphics.WindowSystem.SDL2/SdlLibraryContext.hpp"

#include "Korvel.Core/Mutex.hpp"
#include "Korvel.Core/Raise.hpp"
#include "Korvel.Core/StandardStreams.hpp"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace Korvel::Graphics::WindowSystem::SDL2 {
namespace {

constexpr Uint32 videoSubsystemsToStart = SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER;
// Quitting the game controllers releases the joysticks they started.
constexpr Uint32 videoSubsystemsToQuit = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;

constinit Core::Mutex contextLock;
std::int32_t sdlUserCount = 0;
std::int32_t videoUserCount = 0;
std::int32_t audioUserCount = 0;

// SDL's own choice when nothing names a video driver (SDL_VIDEODRIVER, or the hint) is one that
// shows nothing where it finds no display: a program's window would open where nobody sees it
// and the GPU could not present into it.
bool startedWithoutDisplay()
{
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked != nullptr && *asked != '\0')
        return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// The environment's text as it may be shown: printable bytes only, at most 64 of them.
std::string shownVariable(const char* value)
{
    std::string shown;
    for (const char* byte = value; *byte != '\0' && shown.size() < 64; ++byte)
        shown += *byte >= ' ' && *byte <= '~' && *byte != '"' ? *byte : '?';
    return std::strlen(value) > 64 ? shown + "..." : shown;
}

// Why no window can open, in words, on standard error: SDL's reason and what the program needs.
void reportVideoFailure(const std::string& reason)
{
    const char* display = std::getenv("DISPLAY");
    const std::string where = display == nullptr || *display == '\0' ? std::string("DISPLAY is not set")
                                                                     : "DISPLAY is \"" + shownVariable(display) + "\"";
    const std::string text = reason + "\r\nThe program opens a window and needs a display (" + where +
                             "): set DISPLAY to a running X server, or start a virtual one with "
                             "\"Xvfb :99 -screen 0 1280x1024x24 &\" and run the program with DISPLAY=:99.";
    Core::Stream& errors = Core::standardErrorStream();
    errors.writeAll(text.data(), text.size());
    errors.newLine();
}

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
    if (videoUserCount == 0) {
        std::string reason;
        if (SDL_InitSubSystem(videoSubsystemsToStart) != 0) {
            reason = std::string("SDL's video did not start: ") + SDL_GetError() + ".";
        } else if (startedWithoutDisplay()) {
            reason = std::string("SDL found no display to show windows on and took its \"") +
                     SDL_GetCurrentVideoDriver() + "\" video driver, which shows nothing.";
            SDL_QuitSubSystem(videoSubsystemsToQuit);
        }
        if (!reason.empty()) {
            reportVideoFailure(reason);
            release();
            Core::raiseError("Failed to initialize SDL2 video.");
        }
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
