// SDL events become the system's events: those naming a window go to that window, game
// controller events to every listener and window. Events of windows that are not (or no longer)
// open are dropped before they change any remembered state.
#include "Korvel.Graphics.WindowSystem.SDL2/SdlWindowSystem.hpp"

#include "Korvel.Graphics.WindowSystem/Events.hpp"

#include <cstring>
#include <optional>

namespace Korvel::Graphics::WindowSystem::SDL2 {
namespace {

Math::Float2 floatPair(Sint32 a, Sint32 b)
{
    return {static_cast<float>(a), static_cast<float>(b)};
}

void deliverWindowSubEvent(SdlWindow& window, const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_SHOWN: window.dispatchEvent(WindowShownEvent()); break;
    case SDL_WINDOWEVENT_HIDDEN: window.dispatchEvent(WindowHiddenEvent()); break;
    case SDL_WINDOWEVENT_EXPOSED: window.dispatchEvent(WindowExposedEvent()); break;
    case SDL_WINDOWEVENT_MOVED: window.dispatchEvent(WindowMovedEvent(floatPair(event.data1, event.data2))); break;
    case SDL_WINDOWEVENT_RESIZED: window.dispatchEvent(WindowResizedEvent(floatPair(event.data1, event.data2))); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        window.dispatchEvent(WindowSizeChangedEvent(floatPair(event.data1, event.data2)));
        break;
    case SDL_WINDOWEVENT_MINIMIZED: window.dispatchEvent(WindowMinimizedEvent()); break;
    case SDL_WINDOWEVENT_MAXIMIZED: window.dispatchEvent(WindowMaximizedEvent()); break;
    case SDL_WINDOWEVENT_RESTORED: window.dispatchEvent(WindowRestoredEvent()); break;
    case SDL_WINDOWEVENT_ENTER: window.dispatchEvent(MouseEnterEvent()); break;
    case SDL_WINDOWEVENT_LEAVE: window.dispatchEvent(MouseLeaveEvent()); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: window.dispatchEvent(WindowFocusGainedEvent()); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: window.dispatchEvent(WindowFocusLostEvent()); break;
    case SDL_WINDOWEVENT_CLOSE: window.dispatchEvent(WindowCloseEvent()); break;
    default: break;
    }
}

// The window an event names, or nothing for the events that name none; SDL_WINDOWEVENT and
// the input events keep windowID at one place.
std::optional<std::uint32_t> windowIdOf(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_WINDOWEVENT: return event.window.windowID;
    case SDL_KEYDOWN:
    case SDL_KEYUP: return event.key.windowID;
    case SDL_TEXTINPUT: return event.text.windowID;
    case SDL_MOUSEMOTION: return event.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return event.button.windowID;
    case SDL_MOUSEWHEEL: return event.wheel.windowID;
    default: return std::nullopt;
    }
}

} // namespace

void SdlWindowSystem::translateSdlEvent(const SDL_Event& event)
{
    const std::optional<std::uint32_t> windowId = windowIdOf(event);
    if (!windowId) {
        translateControllerEvent(event);
        return;
    }
    // Held for the whole delivery: a handler may destroy the window it is told about.
    Core::SharedPointer<SdlWindow> window = windowWithId(*windowId);
    if (!window)
        return;
    switch (event.type) {
    case SDL_WINDOWEVENT: deliverWindowSubEvent(*window, event.window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const SDL_Keysym& key = event.key.keysym;
        modifierState_ = key.mod;
        if (event.type == SDL_KEYDOWN)
            window->dispatchEvent(KeyDownEvent(key.sym, key.mod, event.key.repeat != 0));
        else
            window->dispatchEvent(KeyUpEvent(key.sym, key.mod, event.key.repeat != 0));
        break;
    }
    case SDL_TEXTINPUT: {
        // The text need not be terminated inside its field when the event was pushed by hand.
        const char* text = event.text.text;
        window->dispatchEvent(TextInputEvent(Basl::String::fromBytes(text, strnlen(text, sizeof event.text.text))));
        break;
    }
    case SDL_MOUSEMOTION: {
        const SDL_MouseMotionEvent& motion = event.motion;
        lastMousePosition_ = {motion.x, motion.y};
        window->dispatchEvent(
            MouseMoveEvent(motion.which, lastMousePosition_, modifierState_, motion.state, {motion.xrel, motion.yrel}));
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const SDL_MouseButtonEvent& button = event.button;
        lastMousePosition_ = {button.x, button.y};
        if (event.type == SDL_MOUSEBUTTONDOWN)
            window->dispatchEvent(
                MouseButtonDownEvent(button.which, lastMousePosition_, modifierState_, button.button));
        else
            window->dispatchEvent(MouseButtonUpEvent(button.which, lastMousePosition_, modifierState_, button.button));
        break;
    }
    case SDL_MOUSEWHEEL: {
        const SDL_MouseWheelEvent& wheel = event.wheel;
        window->dispatchEvent(MouseWheelEvent(wheel.which, lastMousePosition_, modifierState_, {wheel.x, wheel.y},
            wheel.direction == SDL_MOUSEWHEEL_FLIPPED));
        break;
    }
    default: break;
    }
}

std::uint32_t SdlWindowSystem::controllerSlotOf(SDL_JoystickID instanceId) const
{
    for (std::uint32_t slot = 0; slot < controllerSlotCount; ++slot) {
        SDL_GameController* controller = controllers_[slot];
        if (controller && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) == instanceId)
            return slot;
    }
    return controllerSlotCount;
}

std::uint32_t SdlWindowSystem::adoptController(std::uint32_t deviceIndex, SDL_GameController* controller)
{
    // A failed open still reports the device; nothing is kept.
    if (!controller)
        return deviceIndex;
    // Opening an open controller only counts another reference to it.
    for (std::uint32_t slot = 0; slot < controllerSlotCount; ++slot) {
        if (controllers_[slot] == controller) {
            SDL_GameControllerClose(controller);
            return slot;
        }
    }
    // Device indices move down as controllers go away, so a new one may arrive with the index
    // of a slot still in use; it then takes the first free slot.
    std::uint32_t slot = deviceIndex;
    if (controllers_[slot]) {
        slot = 0;
        while (slot < controllerSlotCount && controllers_[slot])
            ++slot;
        if (slot == controllerSlotCount) {
            SDL_GameControllerClose(controller);
            return slot;
        }
    }
    controllers_[slot] = controller;
    return slot;
}

// ADDED names a device index, every later controller event the joystick's instance id: the
// controller keeps the slot of its device index, and later events find it by instance id and
// report that slot, so a program sees one number per controller.
void SdlWindowSystem::translateControllerEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: {
        const auto deviceIndex = static_cast<std::uint32_t>(event.cdevice.which);
        if (deviceIndex >= controllerSlotCount)
            return;
        const std::uint32_t slot = adoptController(deviceIndex, SDL_GameControllerOpen(static_cast<int>(deviceIndex)));
        if (slot != controllerSlotCount)
            dispatchToAll(GameControllerDeviceAddedEvent(static_cast<std::int32_t>(slot)));
        return;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
        const std::uint32_t slot = controllerSlotOf(event.cdevice.which);
        if (slot == controllerSlotCount)
            return;
        SDL_GameControllerClose(std::exchange(controllers_[slot], nullptr));
        dispatchToAll(GameControllerDeviceRemovedEvent(static_cast<std::int32_t>(slot)));
        return;
    }
    case SDL_CONTROLLERDEVICEREMAPPED: {
        const std::uint32_t slot = controllerSlotOf(event.cdevice.which);
        if (slot != controllerSlotCount)
            dispatchToAll(GameControllerDeviceRemappedEvent(static_cast<std::int32_t>(slot)));
        return;
    }
    case SDL_CONTROLLERAXISMOTION: {
        const std::uint32_t slot = controllerSlotOf(event.caxis.which);
        if (slot != controllerSlotCount)
            dispatchToAll(
                GameControllerAxisMotionEvent(static_cast<std::int32_t>(slot), event.caxis.axis, 0, event.caxis.value));
        return;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const std::uint32_t slot = controllerSlotOf(event.cbutton.which);
        if (slot == controllerSlotCount)
            return;
        if (event.type == SDL_CONTROLLERBUTTONDOWN)
            dispatchToAll(GameControllerButtonDownEvent(static_cast<std::int32_t>(slot), 0, event.cbutton.button));
        else
            dispatchToAll(GameControllerButtonUpEvent(static_cast<std::int32_t>(slot), 0, event.cbutton.button));
        return;
    }
    default: return;
    }
}

} // namespace Korvel::Graphics::WindowSystem::SDL2
