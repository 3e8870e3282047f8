// Keys, text input and the keyboard focus as morph events. Key codes and modifier bits are the
// window system's (SDL keycodes).
#pragma once

#include "Glimra/MorphEvent.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"

#include <cstdint>

namespace Glimra {

// Common base of key down and key up, so the routing carries both through one set of functions.
// The constructors are protected because only the concrete kinds are meant to be made.
class MorphKeyboardEvent : public MorphEvent {
    KORVEL_CLASS(MorphKeyboardEvent, MorphEvent)

public:
    std::uint32_t keyCode = 0;
    std::uint32_t modifiers = 0;
    bool isRepeat = false;

protected:
    MorphKeyboardEvent() = default;
    MorphKeyboardEvent(std::uint32_t keyCode, std::uint32_t modifiers, bool isRepeat)
        : keyCode(keyCode), modifiers(modifiers), isRepeat(isRepeat)
    {
    }
};

class MorphKeyDownEvent final : public MorphKeyboardEvent {
    KORVEL_CLASS(MorphKeyDownEvent, MorphKeyboardEvent)

public:
    MorphKeyDownEvent() = default;
    MorphKeyDownEvent(std::uint32_t keyCode, std::uint32_t modifiers, bool isRepeat)
        : MorphKeyboardEvent(keyCode, modifiers, isRepeat)
    {
    }
    void accept(Morph& morph) override;
};

class MorphKeyUpEvent final : public MorphKeyboardEvent {
    KORVEL_CLASS(MorphKeyUpEvent, MorphKeyboardEvent)

public:
    MorphKeyUpEvent() = default;
    MorphKeyUpEvent(std::uint32_t keyCode, std::uint32_t modifiers, bool isRepeat)
        : MorphKeyboardEvent(keyCode, modifiers, isRepeat)
    {
    }
    void accept(Morph& morph) override;
};

// Derives from MorphEvent directly, so is<MorphKeyboardEvent>() is false for it and a listener for
// keyboard events does not receive text. The routing therefore has separate text functions beside
// the keyboard ones.
class MorphTextInputEvent final : public MorphEvent {
    KORVEL_CLASS(MorphTextInputEvent, MorphEvent)

public:
    MorphTextInputEvent() = default;
    // The string is taken by value and moved into the member, so a temporary passed in need not be
    // copied. Inside the initializer's parentheses, text means the parameter.
    explicit MorphTextInputEvent(Basl::String text) : text(std::move(text)) { }
    void accept(Morph& morph) override;

    Basl::String text; // UTF-8
};

// A listener registered for this class matches both gaining and losing the focus, since
// MorphEventHandler also accepts derived classes. It adds no data: which of the two happened is
// told by the concrete class alone.
class MorphKeyboardFocusEvent : public MorphEvent {
    KORVEL_CLASS(MorphKeyboardFocusEvent, MorphEvent)

protected:
    MorphKeyboardFocusEvent() = default;
};

class MorphKeyboardFocusGainedEvent final : public MorphKeyboardFocusEvent {
    KORVEL_CLASS(MorphKeyboardFocusGainedEvent, MorphKeyboardFocusEvent)

public:
    MorphKeyboardFocusGainedEvent() = default;
    void accept(Morph& morph) override;
};

class MorphKeyboardFocusLostEvent final : public MorphKeyboardFocusEvent {
    KORVEL_CLASS(MorphKeyboardFocusLostEvent, MorphKeyboardFocusEvent)

public:
    MorphKeyboardFocusLostEvent() = default;
    void accept(Morph& morph) override;
};

} // namespace Glimra
