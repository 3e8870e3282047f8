/*
 * Receives the window's events and passes them to the world, input being first repacked as a morph
 * event on the stack. Keys and text take the focus path, mouse events enter at the world's
 * processMouseEvent(), and window events go straight to a world method. Each handler first takes a
 * strong reference through held() and does nothing when the world pointer is null, as it is once
 * the world's destructor has cleared it.
 */
#include "Glimra/WorldEventHandler.hpp"

#include "Glimra/MorphKeyboardEvents.hpp"
#include "Glimra/MorphMouseEvents.hpp"
#include "Glimra/WorldMorph.hpp"

namespace Glimra {
namespace {

// Morph events carry float positions; whole numbers convert exactly up to 2^24 in size.
Math::Float2 toFloat2(Math::Int2 position)
{
    return {float(position.x), float(position.y)};
}

// The world stays alive for the whole event, whatever its handlers do to the window.
Core::SharedPointer<WorldMorph> held(WorldMorph* world)
{
    return world ? Core::strongFromSelf(world) : Core::SharedPointer<WorldMorph>();
}

} // namespace

void WorldEventHandler::onTick(const WindowSystem::TickEvent&)
{
    const Core::SharedPointer<WorldMorph> target = held(world);
    if (!target || !target->needsRedraw)
        return;
    // Cleared before drawing, so a change made while the tree is built marks the world again and
    // is drawn on the next tick.
    target->needsRedraw = false;
    target->redraw();
}

void WorldEventHandler::onKeyDown(const WindowSystem::KeyDownEvent& event)
{
    if (const Core::SharedPointer<WorldMorph> target = held(world)) {
        MorphKeyDownEvent key(std::uint32_t(event.keyCode), event.modifiers, event.isRepeat);
        target->processKeyboardEventAsFocus(key);
    }
}

void WorldEventHandler::onKeyUp(const WindowSystem::KeyUpEvent& event)
{
    if (const Core::SharedPointer<WorldMorph> target = held(world)) {
        MorphKeyUpEvent key(std::uint32_t(event.keyCode), event.modifiers, event.isRepeat);
        target->processKeyboardEventAsFocus(key);
    }
}

void WorldEventHandler::onTextInput(const WindowSystem::TextInputEvent& event)
{
    if (const Core::SharedPointer<WorldMorph> target = held(world)) {
        MorphTextInputEvent text(event.text);
        target->processTextInputEventAsFocus(text);
    }
}

void WorldEventHandler::onMouseMove(const WindowSystem::MouseMoveEvent& event)
{
    if (const Core::SharedPointer<WorldMorph> target = held(world)) {
        MorphMouseMoveEvent move(
            event.mouseId, toFloat2(event.position), event.modifiers, event.buttonState, toFloat2(event.delta));
        target->processMouseEvent(move);
    }
}

void WorldEventHandler::onMouseButtonDown(const WindowSystem::MouseButtonDownEvent& event)
{
    if (const Core::SharedPointer<WorldMorph> target = held(world)) {
        MorphMouseButtonDownEvent press(
            event.mouseId, toFloat2(event.position), event.modifiers, event.button, event.flag);
        target->processMouseEvent(press);
    }
}

void WorldEventHandler::onMouseButtonUp(const WindowSystem::MouseButtonUpEvent& event)
{
    if (const Core::SharedPointer<WorldMorph> target = held(world)) {
        MorphMouseButtonUpEvent release(
            event.mouseId, toFloat2(event.position), event.modifiers, event.button, event.flag);
        target->processMouseEvent(release);
    }
}

void WorldEventHandler::onWindowExposed(const WindowSystem::WindowExposedEvent&)
{
    // needsRedraw stays as it is, so a change already marked is drawn again on the next tick.
    if (const Core::SharedPointer<WorldMorph> target = held(world))
        target->redraw();
}

void WorldEventHandler::onWindowClose(const WindowSystem::WindowCloseEvent&)
{
    // This destroys the window while its own event is being handled; the strong reference keeps
    // the world until the call is over.
    if (const Core::SharedPointer<WorldMorph> target = held(world))
        target->removeFromOwner();
}

void WorldEventHandler::onWindowMoved(const WindowSystem::WindowMovedEvent& event)
{
    if (const Core::SharedPointer<WorldMorph> target = held(world))
        target->movePositionTo(event.position);
}

void WorldEventHandler::onWindowResized(const WindowSystem::WindowResizedEvent& event)
{
    // Resized and size-changed events make the same call, each with the size it carries, so when
    // both come the later one decides the extent.
    if (const Core::SharedPointer<WorldMorph> target = held(world))
        target->resizeExtentTo(event.size);
}

void WorldEventHandler::onWindowSizeChanged(const WindowSystem::WindowSizeChangedEvent& event)
{
    if (const Core::SharedPointer<WorldMorph> target = held(world))
        target->resizeExtentTo(event.size);
}

} // namespace Glimra
