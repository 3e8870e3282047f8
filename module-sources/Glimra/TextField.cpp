/*
 * Creates the one-line field and turns Return into its activation.
 */
#include "Glimra/TextField.hpp"

#include "Glimra/KeyCodes.hpp"
#include "Glimra/MorphKeyboardEvents.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Glimra {

Core::SharedPointer<TextField> TextField::create()
{
    return Core::makeSharedObject<TextField>();
}

void TextField::onKeyDown(MorphKeyDownEvent& event)
{
    // A key that another handler has already used is left alone, as is one that arrives while
    // another morph has the focus.
    if (event.handled || keyboardFocus() != this)
        return;
    if (event.keyCode != KeyCodes::returnKey && event.keyCode != KeyCodes::keypadEnter)
        return;
    fireActivated();
    event.handled = true;
}

} // namespace Glimra
