// The accept operations of every concrete event kind: each calls the morph's handler of its kind.
#include "Glimra/MorphEvent.hpp"

#include "Glimra/Morph.hpp"
#include "Glimra/MorphKeyboardEvents.hpp"
#include "Glimra/MorphMouseEvents.hpp"
#include "Glimra/MorphUserActionEvents.hpp"

namespace Glimra {

// Being virtual, accept lets code that holds only a MorphEvent reference reach the handler for the
// concrete class; *this already has that class here, so no cast is needed.
void MorphKeyDownEvent::accept(Morph& morph)
{
    morph.onKeyDown(*this);
}

void MorphKeyUpEvent::accept(Morph& morph)
{
    morph.onKeyUp(*this);
}

void MorphTextInputEvent::accept(Morph& morph)
{
    morph.onTextInput(*this);
}

void MorphKeyboardFocusGainedEvent::accept(Morph& morph)
{
    morph.onKeyboardFocusGained(*this);
}

void MorphKeyboardFocusLostEvent::accept(Morph& morph)
{
    morph.onKeyboardFocusLost(*this);
}

// handled is neither read nor set here, so a handler that cares whether a submorph has dealt with
// the event must check it itself.
void MorphMouseButtonDownEvent::accept(Morph& morph)
{
    morph.onMouseButtonDown(*this);
}

void MorphMouseButtonUpEvent::accept(Morph& morph)
{
    morph.onMouseButtonUp(*this);
}

void MorphMouseMoveEvent::accept(Morph& morph)
{
    morph.onMouseMove(*this);
}

void MorphMouseEnterEvent::accept(Morph& morph)
{
    morph.onMouseEnter(*this);
}

void MorphMouseLeaveEvent::accept(Morph& morph)
{
    morph.onMouseLeave(*this);
}

// This reaches the morph's own handler only; actions added with setAction are run by
// Morph::dispatchToHandlers.
void MorphActivatedEvent::accept(Morph& morph)
{
    morph.onActivated(*this);
}

void MorphSelectionChangedEvent::accept(Morph& morph)
{
    morph.onSelectionChanged(*this);
}

} // namespace Glimra
