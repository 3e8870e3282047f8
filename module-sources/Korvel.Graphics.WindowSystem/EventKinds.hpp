// The one list of event kinds with the handler operation each calls: the handler's operations
// and every event's accept are generated from it, so the two cannot drift apart.
#pragma once

// X is a macro taking an event type and an operation name, and it is expanded once per entry with
// nothing in between, so it has to bring its own semicolon or body. In EventHandler.cpp the first
// entry becomes TickEvent::accept, which calls handler.onTick(*this). A new kind needs its line
// here and a struct of that name that declares accept with KORVEL_EVENT_ACCEPT, or the generated
// definition does not compile. Every line but the last ends in a backslash, and a line comment
// inside the list would swallow the entries after it.
#define KORVEL_EVENT_KINDS(X)                                            \
    X(TickEvent, onTick)                                                 \
    X(KeyDownEvent, onKeyDown)                                           \
    X(KeyUpEvent, onKeyUp)                                               \
    X(TextInputEvent, onTextInput)                                       \
    X(MouseEnterEvent, onMouseEnter)                                     \
    X(MouseLeaveEvent, onMouseLeave)                                     \
    X(MouseMoveEvent, onMouseMove)                                       \
    X(MouseButtonDownEvent, onMouseButtonDown)                           \
    X(MouseButtonUpEvent, onMouseButtonUp)                               \
    X(MouseWheelEvent, onMouseWheel)                                     \
    X(WindowExposedEvent, onWindowExposed)                               \
    X(WindowCloseEvent, onWindowClose)                                   \
    X(WindowMovedEvent, onWindowMoved)                                   \
    X(WindowResizedEvent, onWindowResized)                               \
    X(WindowSizeChangedEvent, onWindowSizeChanged)                       \
    X(WindowShownEvent, onWindowShown)                                   \
    X(WindowHiddenEvent, onWindowHidden)                                 \
    X(WindowMinimizedEvent, onWindowMinimized)                           \
    X(WindowMaximizedEvent, onWindowMaximized)                           \
    X(WindowRestoredEvent, onWindowRestored)                             \
    X(WindowFocusGainedEvent, onWindowFocusGained)                       \
    X(WindowFocusLostEvent, onWindowFocusLost)                           \
    X(GameControllerDeviceAddedEvent, onGameControllerDeviceAdded)       \
    X(GameControllerDeviceRemovedEvent, onGameControllerDeviceRemoved)   \
    X(GameControllerDeviceRemappedEvent, onGameControllerDeviceRemapped) \
    X(GameControllerAxisMotionEvent, onGameControllerAxisMotion)         \
    X(GameControllerButtonDownEvent, onGameControllerButtonDown)         \
    X(GameControllerButtonUpEvent, onGameControllerButtonUp)
