// How events travel through a morph tree: mouse events down to the morph under the pointer and
// back up, keyboard and text input from the focus down into its non-focusable parts and up
// through its owners, and every event to the listeners of a morph. Walks read the list's size
// at each step, so a handler that changes the tree ends the walk early rather than overrunning
// it, and hold the morph they call.
#include "Glimra/Morph.hpp"

#include "Glimra/MorphKeyboardEvents.hpp"
#include "Glimra/MorphMouseEvents.hpp"
#include "Glimra/WorldMorph.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Glimra {

void Morph::onMouseButtonUp(MorphMouseButtonUpEvent& event)
{
    // A release that a submorph has already handled leaves the keyboard focus alone, so an owner
    // does not take it from the part that was clicked.
    if (event.button != MorphMouseButtonEvent::leftButton || event.handled || !isFocusable())
        return;
    if (WorldMorph* theWorld = world())
        theWorld->setKeyboardFocus(this);
    event.handled = true;
}

void Morph::dispatchMouseEventToSubmorphs(MorphMouseEvent& event)
{
    const Basl::Vector<Core::SharedPointer<Morph>>& list = submorphs();
    std::uint64_t index = list.size();
    while (true) {
        // A handler may have removed submorphs since the last step: with index 3 and a list shrunk
        // to 1, index becomes 1 and entry 0 is next. The zero test must precede the decrement,
        // because the unsigned index would wrap.
        if (index > list.size())
            index = list.size();
        if (index == 0)
            return;
        --index;
        const Core::SharedPointer<Morph> submorph = list[index];
        if (!submorph->handlesMouse())
            continue;
        const Math::Rectangle area = submorph->bounds();
        if (!area.containsPoint(event.position))
            continue;
        {
            // A position of (30, 40) over a submorph whose area starts at (10, 15) becomes (20,
            // 25). The scope ends before the next sibling is tested, which needs the old position
            // again.
            ScopedMousePosition local(event, event.position - area.min);
            submorph->processMouseEvent(event);
        }
        if (event.handled)
            return;
    }
}

void Morph::processMouseEvent(MorphMouseEvent& event)
{
    dispatchMouseEventToSubmorphs(event);
    // Submorphs have run by now, so an empty target means that no deeper morph claimed the event.
    // Owners further up find it set, which keeps the hover update to one per event.
    if (!event.target) {
        event.target = Core::strongFromSelf(this);
        if (WorldMorph* theWorld = world())
            theWorld->updateHoveredMorph(event);
    }
    // Unlike the keyboard path, this does not test handled: owners of the target also see an event
    // that a submorph has handled.
    if (handlesMouse())
        handleEvent(event);
}

void Morph::processKeyboardEvent(MorphKeyboardEvent& event)
{
    dispatchKeyboardEventToSubmorphs(event);
    handleKeyboardEvent(event);
}

void Morph::dispatchKeyboardEventToSubmorphs(MorphKeyboardEvent& event)
{
    const Basl::Vector<Core::SharedPointer<Morph>>& list = submorphs();
    for (std::uint64_t i = 0; i < list.size(); ++i) {
        const Core::SharedPointer<Morph> submorph = list[i];
        // Skips the whole branch below a focusable submorph; such a morph gets keys when it holds
        // the focus itself.
        if (submorph->isFocusable())
            continue;
        submorph->processKeyboardEvent(event);
        if (event.handled)
            return;
    }
}

void Morph::handleKeyboardEvent(MorphKeyboardEvent& event)
{
    if (!event.handled && handlesKeyboard())
        handleEvent(event);
}

void Morph::processKeyboardEventAsFocus(MorphKeyboardEvent& event)
{
    processKeyboardEvent(event);
    // A handler may have moved the focus during the call; the owners of the former focus then do
    // not get this event.
    if (keyboardFocus() != this)
        return;
    if (Core::SharedPointer<Morph> holder = owner())
        holder->bubbleKeyboardEvent(event);
}

void Morph::bubbleKeyboardEvent(MorphKeyboardEvent& event)
{
    // The climb goes on to the outermost owner even once the event is handled; the test in
    // handleKeyboardEvent keeps the remaining owners from acting on it.
    handleKeyboardEvent(event);
    if (Core::SharedPointer<Morph> holder = owner())
        holder->bubbleKeyboardEvent(event);
}

// Same order as for keys, parts before the morph itself, but the gate is handlesTextInput instead
// of handlesKeyboard.
void Morph::processTextInputEvent(MorphTextInputEvent& event)
{
    dispatchTextInputEventToSubmorphs(event);
    handleTextInputEvent(event);
}

void Morph::dispatchTextInputEventToSubmorphs(MorphTextInputEvent& event)
{
    const Basl::Vector<Core::SharedPointer<Morph>>& list = submorphs();
    for (std::uint64_t i = 0; i < list.size(); ++i) {
        const Core::SharedPointer<Morph> submorph = list[i];
        if (submorph->isFocusable())
            continue;
        submorph->processTextInputEvent(event);
        if (event.handled)
            return;
    }
}

void Morph::handleTextInputEvent(MorphTextInputEvent& event)
{
    if (!event.handled && handlesTextInput())
        handleEvent(event);
}

void Morph::processTextInputEventAsFocus(MorphTextInputEvent& event)
{
    processTextInputEvent(event);
    if (keyboardFocus() != this)
        return;
    if (Core::SharedPointer<Morph> holder = owner())
        holder->bubbleTextInputEvent(event);
}

void Morph::bubbleTextInputEvent(MorphTextInputEvent& event)
{
    handleTextInputEvent(event);
    if (Core::SharedPointer<Morph> holder = owner())
        holder->bubbleTextInputEvent(event);
}

void Morph::setAction(MorphAction action, const Core::TypeDescriptor& eventClass)
{
    // Nothing looks for duplicates: an action added twice runs twice for each matching event.
    eventHandlers_.add(Core::makeSharedObject<MorphEventHandler>(eventClass, std::move(action)));
}

void Morph::dispatchToHandlers(MorphEvent& event)
{
    // The morph's own handling comes before its listeners, and handled stops neither. Because the
    // size is read at each step, a listener appended by a running action is still reached in this
    // pass.
    handleEvent(event);
    for (std::uint64_t i = 0; i < eventHandlers_.size(); ++i) {
        const Core::SharedPointer<MorphEventHandler> handler = eventHandlers_[i];
        if (handler->matches(event))
            handler->invoke(event);
    }
}

} // namespace Glimra
