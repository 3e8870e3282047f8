// The base of the events that travel through a morph tree. Events are records made by their
// producer (mostly on the stack) and lent to the morphs for one call. A morph that has dealt
// with an event sets handled; the routing stops offering it where the rules say so.
#pragma once

#include "Glimra/GlimraNamespaces.hpp"

#include "Korvel.Core/Object.hpp"

namespace Glimra {

class Morph;

class MorphEvent : public Core::Object {
    KORVEL_ROOT_CLASS(MorphEvent)

public:
    // Calls the morph's handler of this event's kind; the abstract kinds call none.
    virtual void accept(Morph&) { }

    // True when the event is a T or one of its kinds (isKeyboardEvent, isMouseEvent, ...).
    template <class T>
    bool is() const
    {
        return Core::isKindOf(*this, T::staticTypeDescriptor());
    }

    bool handled = false;
    // Set by no code of the toolkit; the text editors leave an event alone that has it.
    bool suppressed = false;

protected:
    MorphEvent() = default;
};

} // namespace Glimra
