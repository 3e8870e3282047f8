/*
 * Owns the open windows, the SDL cursors and a claim on SDL's video. Creating a window enters it
 * in a table by SDL id and raises a count; a window being destroyed calls back to undo both.
 * Events are drawn from SDL's queue and translated one at a time, while dispatch works on copies
 * of the listener and window lists.
 */
#include "Korvel.Graphics.WindowSystem.SDL2/SdlWindowSystem.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/SdlLibraryContext.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/SdlWindowCreation.hpp"

namespace Korvel::Graphics::WindowSystem::SDL2 {
namespace {

constexpr std::uint32_t arrowSlot = 1;

} // namespace

void SdlWindowSystem::initialize()
{
    SdlLibraryContext::acquireVideo();
    // Set only after acquiring succeeds, so a start that raises leaves the destructor nothing to
    // release.
    videoAcquired_ = true;
}

SdlWindowSystem::~SdlWindowSystem()
{
    // Windows still open close with their window system, while SDL still knows them; their
    // owners would otherwise reach a window system that no longer exists.
    const Basl::Vector<Core::SharedPointer<SdlWindow>> open = openWindows();
    // Each destroy calls forgetWindow, which edits the table; walking the copy keeps the loop
    // valid.
    for (const auto& window : open)
        window->destroy();
    for (SDL_Cursor*& cursor : cursors_) {
        if (cursor)
            SDL_FreeCursor(std::exchange(cursor, nullptr));
    }
    // Video goes last because closing windows and freeing cursors still need it.
    if (videoAcquired_)
        SdlLibraryContext::releaseVideo();
    windowsById_.finalize();
}

Core::SharedPointer<Window> SdlWindowSystem::createWindow(const WindowCreateInfo& info)
{
    const Math::Int2 position = sdlWindowPosition(info);
    Basl::String title = info.title;
    SDL_Window* handle =
        SDL_CreateWindow(title.asCString(), position.x, position.y, info.extent.x, info.extent.y, sdlWindowFlags(info));
    if (!handle)
        return {};
    ++openWindowCount_;
    auto window = Core::makeSharedObject<SdlWindow>(handle, this);
    windowsById_.put(SDL_GetWindowID(handle), window);
    return window;
}

bool SdlWindowSystem::isQuitRequested()
{
    // The count is also zero before the first window is created, so this answers true then as
    // well.
    return quitRequested_ || openWindowCount_ == 0;
}

void SdlWindowSystem::forgetWindow(std::uint32_t windowId)
{
    windowsById_.removeKey(windowId);
    --openWindowCount_;
}

Basl::Vector<Core::SharedPointer<SdlWindow>> SdlWindowSystem::openWindows()
{
    Basl::Vector<Core::SharedPointer<SdlWindow>> windows;
    windowsById_.keysAndValuesDo([&](std::uint32_t, Core::SharedPointer<SdlWindow>& window) { windows.add(window); });
    return windows;
}

Core::SharedPointer<SdlWindow> SdlWindowSystem::windowWithId(std::uint32_t windowId)
{
    Core::SharedPointer<SdlWindow>* window = windowsById_.find(windowId);
    return window ? *window : Core::SharedPointer<SdlWindow>();
}

void SdlWindowSystem::pollEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1)
        translateSdlEvent(event);
}

void SdlWindowSystem::waitEvent()
{
    // Handles at most one event; others stay queued for the next call, and a timeout translates
    // nothing.
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, 32) == 1)
        translateSdlEvent(event);
}

void SdlWindowSystem::dispatchToAll(const Event& event)
{
    // Handlers may add or remove listeners and destroy windows while the event goes round;
    // the event goes to those present when it started.
    Basl::Vector<Core::SharedPointer<EventHandler>> listeners = listeners_;
    const Basl::Vector<Core::SharedPointer<SdlWindow>> windows = openWindows();
    for (const auto& listener : listeners)
        listener->dispatch(event);
    // The copy holds strong references, so a window destroyed by a listener is still a live object
    // here and receives the event.
    for (const auto& window : windows)
        window->dispatchEvent(event);
}

SDL_Cursor* SdlWindowSystem::cursorFor(std::uint32_t standardIndex)
{
    // Keeps the index inside the array: 12 stays 12, 13 becomes slot 1.
    const std::uint32_t slot = standardIndex < cursorSlotCount ? standardIndex : arrowSlot;
    if (!cursors_[slot]) {
        // Standard indices 2..12 are SDL's system cursors 1..11; 0 and 1 show the arrow.
        const int systemCursor = slot >= 2 ? static_cast<int>(slot) - 1 : SDL_SYSTEM_CURSOR_ARROW;
        // If SDL returns null the slot stays empty, and the next request tries again.
        cursors_[slot] = SDL_CreateSystemCursor(static_cast<SDL_SystemCursor>(systemCursor));
    }
    return cursors_[slot];
}

} // namespace Korvel::Graphics::WindowSystem::SDL2
