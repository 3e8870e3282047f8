// The window system over SDL2: native windows found by their SDL id, SDL events turned into the
// system's events, system cursors and up to eight game controllers.
#pragma once

#include "Korvel.Graphics.WindowSystem.SDL2/SdlWindow.hpp"

#include "Korvel.Graphics.WindowSystem/WindowSystem.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Dictionary.hpp"

#include <SDL.h>

#include <cstdint>

namespace Korvel::Graphics::WindowSystem::SDL2 {

class SdlWindowSystem final : public WindowSystem {
    KORVEL_CLASS(SdlWindowSystem, WindowSystem)

public:
    static constexpr std::uint32_t cursorSlotCount = 13;
    static constexpr std::uint32_t controllerSlotCount = 8;

    // Starts SDL's video; raises "Failed to initialize SDL2 video." when SDL refuses.
    void initialize() override;
    ~SdlWindowSystem() override;

    using WindowSystem::createWindow;
    Core::SharedPointer<Window> createWindow(const WindowCreateInfo& info) override;
    bool isQuitRequested() override;
    void pollEvents() override;
    // Waits up to 32 ms for one event.
    void waitEvent() override;
    void dispatchToAll(const Event& event) override;

    void translateSdlEvent(const SDL_Event& event);

    // The SDL system cursor of a standard cursor index, made on first use; indices above 12
    // give the arrow.
    SDL_Cursor* cursorFor(std::uint32_t standardIndex);
    SDL_GameController* controllerAt(std::uint32_t slot) const { return controllers_[slot]; }
    Math::Int2 lastMousePosition() const { return lastMousePosition_; }
    std::uint32_t modifierState() const { return modifierState_; }

    // Called by a window being destroyed.
    void forgetWindow(std::uint32_t windowId);

private:
    Core::SharedPointer<SdlWindow> windowWithId(std::uint32_t windowId);
    // The open windows held apart from the table, which destroying or dispatching may change.
    Basl::Vector<Core::SharedPointer<SdlWindow>> openWindows();
    void translateControllerEvent(const SDL_Event& event);
    // Keeps a newly opened controller; answers its slot, or controllerSlotCount when all are taken.
    std::uint32_t adoptController(std::uint32_t deviceIndex, SDL_GameController* controller);
    // The slot of the open controller whose joystick has this instance id, or controllerSlotCount.
    std::uint32_t controllerSlotOf(SDL_JoystickID instanceId) const;

    bool videoAcquired_ = false;
    Basl::Dictionary<std::uint32_t, Core::SharedPointer<SdlWindow>> windowsById_;
    Math::Int2 lastMousePosition_;
    std::uint32_t modifierState_ = 0;
    SDL_Cursor* cursors_[cursorSlotCount] = {};
    SDL_GameController* controllers_[controllerSlotCount] = {};
};

} // namespace Korvel::Graphics::WindowSystem::SDL2
