// SDL is started and stopped through these counters so that its users (the window system, the
// game's audio) share one initialisation, from any thread.
#pragma once

#include <cstdint>

namespace Korvel::Graphics::WindowSystem::SDL2 {

class SdlLibraryContext {
public:
    // SDL as a whole.
    static void acquire();
    static void release();
    // Video, joysticks and game controllers; raises "Failed to initialize SDL2 video." when SDL
    // refuses them, or when, asked for no video driver in particular, it finds no display and
    // takes one that shows nothing. The reason goes to standard error first.
    static void acquireVideo();
    static void releaseVideo();
    // Audio playback; raises "Failed to initialize SDL2 audio." when SDL refuses it.
    static void acquireAudio();
    static void releaseAudio();

    static std::int32_t sdlUsers();
    static std::int32_t videoUsers();
    static std::int32_t audioUsers();
};

} // namespace Korvel::Graphics::WindowSystem::SDL2
