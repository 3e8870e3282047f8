// Pointer events as morph events. The position is in the coordinates of the morph handling the
// event at the moment: the routing rewrites it on the way down and puts it back on the way up.
// target is the deepest morph that took the event, empty until the routing finds it.
#pragma once

#include "Glimra/MorphEvent.hpp"

#include "Korvel.Graphics.Core.Math/Float2.hpp"

#include "Korvel.Core/SharedPointer.hpp"

#include <cstdint>

namespace Glimra {

class MorphMouseEvent : public MorphEvent {
    KORVEL_CLASS(MorphMouseEvent, MorphEvent)

public:
    Core::SharedPointer<Morph> target;
    std::uint32_t mouseId = 0;
    Math::Float2 position;
    std::uint32_t modifiers = 0;

protected:
    MorphMouseEvent() = default;
    MorphMouseEvent(std::uint32_t mouseId, Math::Float2 position, std::uint32_t modifiers)
        : mouseId(mouseId), position(position), modifiers(modifiers)
    {
    }
};

// Gives an event the position of another coordinate system for a scope; the old one comes back
// on every exit.
class ScopedMousePosition {
public:
    ScopedMousePosition(MorphMouseEvent& event, Math::Float2 position) : event_(event), saved_(event.position)
    {
        event.position = position;
    }
    ~ScopedMousePosition() { event_.position = saved_; }
    ScopedMousePosition(const ScopedMousePosition&) = delete;
    ScopedMousePosition& operator=(const ScopedMousePosition&) = delete;

private:
    MorphMouseEvent& event_;
    Math::Float2 saved_;
};

class MorphMouseButtonEvent : public MorphMouseEvent {
    KORVEL_CLASS(MorphMouseButtonEvent, MorphMouseEvent)

public:
    static constexpr std::uint8_t leftButton = 1;

    std::uint8_t button = 0;
    std::uint8_t flag = 0; // the window event's second button byte

protected:
    MorphMouseButtonEvent() = default;
    MorphMouseButtonEvent(
        std::uint32_t mouseId, Math::Float2 position, std::uint32_t modifiers, std::uint8_t button, std::uint8_t flag)
        : MorphMouseEvent(mouseId, position, modifiers), button(button), flag(flag)
    {
    }
};

class MorphMouseButtonDownEvent final : public MorphMouseButtonEvent {
    KORVEL_CLASS(MorphMouseButtonDownEvent, MorphMouseButtonEvent)

public:
    MorphMouseButtonDownEvent() = default;
    MorphMouseButtonDownEvent(std::uint32_t mouseId, Math::Float2 position, std::uint32_t modifiers,
        std::uint8_t button, std::uint8_t flag = 0)
        : MorphMouseButtonEvent(mouseId, position, modifiers, button, flag)
    {
    }
    void accept(Morph& morph) override;
};

class MorphMouseButtonUpEvent final : public MorphMouseButtonEvent {
    KORVEL_CLASS(MorphMouseButtonUpEvent, MorphMouseButtonEvent)

public:
    MorphMouseButtonUpEvent() = default;
    MorphMouseButtonUpEvent(std::uint32_t mouseId, Math::Float2 position, std::uint32_t modifiers, std::uint8_t button,
        std::uint8_t flag = 0)
        : MorphMouseButtonEvent(mouseId, position, modifiers, button, flag)
    {
    }
    void accept(Morph& morph) override;
};

class MorphMouseMoveEvent final : public MorphMouseEvent {
    KORVEL_CLASS(MorphMouseMoveEvent, MorphMouseEvent)

public:
    MorphMouseMoveEvent() = default;
    MorphMouseMoveEvent(std::uint32_t mouseId, Math::Float2 position, std::uint32_t modifiers,
        std::uint32_t buttonState, Math::Float2 delta)
        : MorphMouseEvent(mouseId, position, modifiers), buttonState(buttonState), delta(delta)
    {
    }
    void accept(Morph& morph) override;

    std::uint32_t buttonState = 0; // bit 0 left, bit 2 right
    Math::Float2 delta;
};

// Hover changes, sent by the world to the morph the pointer leaves and the one it enters.
class MorphMouseFocusEvent : public MorphMouseEvent {
    KORVEL_CLASS(MorphMouseFocusEvent, MorphMouseEvent)

protected:
    using MorphMouseEvent::MorphMouseEvent;
};

class MorphMouseEnterEvent final : public MorphMouseFocusEvent {
    KORVEL_CLASS(MorphMouseEnterEvent, MorphMouseFocusEvent)

public:
    MorphMouseEnterEvent() = default;
    MorphMouseEnterEvent(std::uint32_t mouseId, Math::Float2 position, std::uint32_t modifiers)
        : MorphMouseFocusEvent(mouseId, position, modifiers)
    {
    }
    void accept(Morph& morph) override;
};

class MorphMouseLeaveEvent final : public MorphMouseFocusEvent {
    KORVEL_CLASS(MorphMouseLeaveEvent, MorphMouseFocusEvent)

public:
    MorphMouseLeaveEvent() = default;
    MorphMouseLeaveEvent(std::uint32_t mouseId, Math::Float2 position, std::uint32_t modifiers)
        : MorphMouseFocusEvent(mouseId, position, modifiers)
    {
    }
    void accept(Morph& morph) override;
};

} // namespace Glimra
