/*
 * Keeps the state that one window's morphs share and routes events by it: the mouse goes to the
 * capturing morph if there is one, keys and text to the focus. Handlers may change that state
 * while an event runs, so the code copies the shared pointer it works with into a local before
 * calling out. Popups form a chain from activePopup_ back through each invoker, and opening or
 * closing them walks that chain. Drawing and the window calls take effect only once attachWindow()
 * has supplied the renderer and window.
 */
#include "Glimra/WorldMorph.hpp"

#include "Glimra/MorphKeyboardEvents.hpp"
#include "Glimra/MorphMouseEvents.hpp"
#include "Glimra/Popup.hpp"
#include "Glimra/Theme.hpp"
#include "Glimra/WorldEventHandler.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Glimra {

Core::SharedPointer<WorldMorph> WorldMorph::create()
{
    return Core::makeSharedObject<WorldMorph>();
}

WorldMorph::~WorldMorph()
{
    // An open popup and its invoker hold each other (the invoker through its menus): the
    // popup lets go of it here, where nobody is left to close it.
    for (const Core::SharedPointer<Morph>& submorph : Morph::submorphs())
        if (Popup* popup = submorph->asPopup())
            popup->setInvoker({});
    if (window_) {
        // The handler is cut off before destroy(), so an event raised by the destruction finds no
        // world.
        if (auto* handler = dynamic_cast<WorldEventHandler*>(window_->eventHandler().get()))
            handler->world = nullptr;
        window_->setEventHandler({});
        window_->destroy();
    }
}

Math::Color WorldMorph::defaultColor()
{
    return Theme::current().backgroundColor;
}

void WorldMorph::removeFromOwner()
{
    if (window_)
        detachWindow();
    Morph::removeFromOwner();
}

void WorldMorph::detachWindow()
{
    // The local keeps the window through destroy() while window_ is already given up, so a nested
    // removeFromOwner() does not destroy it twice.
    const Core::SharedPointer<WindowSystem::Window> window = std::move(window_);
    window->destroy();
    windowSystem_.reset();
}

void WorldMorph::dispatchMouseEventToSubmorphs(MorphMouseEvent& event)
{
    if (!mouseCapture_) {
        Morph::dispatchMouseEventToSubmorphs(event);
        return;
    }
    const Core::SharedPointer<Morph> captured = mouseCapture_;
    {
        // With the world at (0, 0) and the captured morph at (30, 20), a pointer at (50, 60)
        // arrives as (20, 40).
        ScopedMousePosition local(event, event.position - (captured->absolutePosition() - absolutePosition()));
        captured->processMouseEvent(event);
    }
    // The release handler may have handed the capture to another morph, which must keep it; hence
    // the comparison with captured.
    if (event.is<MorphMouseButtonUpEvent>() && mouseCapture_ == captured && captured->world() != this)
        setMouseCapture(nullptr);
}

void WorldMorph::processKeyboardEventAsFocus(MorphKeyboardEvent& event)
{
    if (const Core::SharedPointer<Morph> focus = keyboardFocus_)
        focus->processKeyboardEventAsFocus(event);
    else
        Morph::processKeyboardEventAsFocus(event);
}

void WorldMorph::processTextInputEventAsFocus(MorphTextInputEvent& event)
{
    if (const Core::SharedPointer<Morph> focus = keyboardFocus_)
        focus->processTextInputEventAsFocus(event);
    else
        Morph::processTextInputEventAsFocus(event);
}

void WorldMorph::setMouseCapture(Morph* morph)
{
    mouseCapture_ = morph ? Core::strongFromSelf(morph) : Core::SharedPointer<Morph>();
    if (!window_)
        return;
    if (morph)
        window_->captureMouse();
    else
        window_->releaseMouse();
}

void WorldMorph::updateCursor()
{
    if (window_)
        window_->setCursor(currentCursor());
}

Core::SharedPointer<Raster::StandardCursor> WorldMorph::currentCursor()
{
    if (const Core::SharedPointer<Morph> hovered = hovered_)
        return hovered->cursor();
    return cursor();
}

void WorldMorph::setKeyboardFocus(Morph* morph)
{
    if (morph == keyboardFocus_.get())
        return;
    if (const Core::SharedPointer<Morph> old = keyboardFocus_) {
        MorphKeyboardFocusLostEvent lost;
        // keyboardFocus_ still holds the old morph while this event is handled.
        old->handleEvent(lost);
    }
    keyboardFocus_ = morph ? Core::strongFromSelf(morph) : Core::SharedPointer<Morph>();
    if (const Core::SharedPointer<Morph> focus = keyboardFocus_) {
        MorphKeyboardFocusGainedEvent gained;
        focus->handleEvent(gained);
    }
}

void WorldMorph::updateHoveredMorph(MorphMouseEvent& event)
{
    if (hovered_ == event.target)
        return;
    if (const Core::SharedPointer<Morph> old = hovered_) {
        MorphMouseLeaveEvent leave(event.mouseId, event.position, event.modifiers);
        old->handleEvent(leave);
    }
    hovered_ = event.target;
    if (const Core::SharedPointer<Morph> hovered = hovered_) {
        MorphMouseEnterEvent enter(event.mouseId, event.position, event.modifiers);
        hovered->handleEvent(enter);
    }
    updateCursor();
}

void WorldMorph::openPopup(
    const Core::SharedPointer<Morph>& popup, Math::Float2 position, Core::SharedPointer<Morph> invoker)
{
    Popup* side = popup ? popup->asPopup() : nullptr;
    if (!side)
        return;
    // popup may refer to a pointer that the closing below resets; the copy keeps the morph.
    const Core::SharedPointer<Morph> opened = popup;
    // A popup that is already shown closes first, so its former invoker is told before the new one
    // is set.
    if (opened->owner())
        closePopup(opened);
    // Popups opened after the invoker close; so does everything when the invoker is no popup.
    while (activePopup_ && activePopup_ != opened && activePopup_ != invoker) {
        // Say A opened B, and C now opens from A: B closes, closePopup() makes A active, and the
        // loop stops there. Opening C from a button closes B and then A.
        const Core::SharedPointer<Morph> active = activePopup_;
        closePopup(active);
        // closePopup() returns early for a popup without an owner and leaves activePopup_ alone,
        // so without this the loop would not end.
        if (activePopup_ == active)
            activePopup_.reset(); // it was no longer shown
    }
    activePopup_ = opened;
    addSubmorph(opened);
    opened->setPosition(position);
    side->setInvoker(invoker);
    if (invoker)
        invoker->popupOpened(opened);
    side->popupDidOpen();
}

void WorldMorph::closePopup(const Core::SharedPointer<Morph>& popup)
{
    const Core::SharedPointer<Morph> closed = popup;
    const Core::SharedPointer<Morph> holder = closed ? closed->owner() : Core::SharedPointer<Morph>();
    if (!holder)
        return;
    Popup* side = closed->asPopup();
    if (activePopup_ == closed) {
        // The chain steps back to the invoker before any callback runs, so popupClosed() and
        // popupDidClose() already see it without this popup.
        Core::SharedPointer<Morph> invoker = side ? side->invoker() : Core::SharedPointer<Morph>();
        activePopup_ = invoker && invoker->isPopup() ? invoker : Core::SharedPointer<Morph>();
    }
    holder->removeSubmorph(closed);
    if (!side)
        return;
    if (const Core::SharedPointer<Morph> invoker = side->invoker())
        invoker->popupClosed(closed);
    // Dropped only after the invoker has been told, since it is found through this link; keeping
    // it would leave popup and invoker holding each other.
    side->setInvoker({});
    side->popupDidClose();
}

void WorldMorph::closePopupChain(Core::SharedPointer<Morph> popup)
{
    while (popup) {
        Popup* side = popup->asPopup();
        // Read before closePopup(), which clears the invoker. With C opened from A and A from a
        // button, the loop closes C, then A, and ends at the button.
        Core::SharedPointer<Morph> next = side ? side->invoker() : Core::SharedPointer<Morph>();
        if (next && !next->isPopup())
            next.reset();
        closePopup(popup);
        popup = std::move(next);
    }
}

void WorldMorph::closeAllPopups()
{
    closePopupChain(activePopup_);
}

void WorldMorph::redraw()
{
    const Core::SharedPointer<WindowSystem::CanvasRenderer> renderer = canvasRenderer_;
    if (!renderer)
        return;
    renderer->setClearColor(color());
    const NodeBuilder builder = renderer->getTextureImageFactory();
    const NodePointer node = buildContentNode(builder);
    renderer->render(node);
    renderer->present();
}

void WorldMorph::attachWindow(Core::SharedPointer<WindowSystem::WindowSystem> windowSystem,
    Core::SharedPointer<WindowSystem::Window> window, Core::SharedPointer<WindowSystem::CanvasRenderer> renderer)
{
    windowSystem_ = std::move(windowSystem);
    window_ = std::move(window);
    canvasRenderer_ = std::move(renderer);
}

void openPopupIn(WorldMorph* world, Morph& popup, Math::Float2 position, const Core::SharedPointer<Morph>& invoker)
{
    // The reference becomes a shared pointer here, since openPopup() keeps the popup.
    if (world)
        world->openPopup(Core::strongFromSelf(&popup), position, invoker);
}

} // namespace Glimra
