/*
 * Turns key, text and click events into calls on the document's cursor and draws the result.
 * Handlers that act on an event call changed(), which is how the world gets marked for a redraw;
 * the early returns skip it. cursor_ is made anew with each document and is empty without one, so
 * the input handlers test it first. Drawing yields the text, the caret bar, both or nothing.
 */
#include "Glimra/TextEditorMorph.hpp"

#include "Glimra/KeyCodes.hpp"
#include "Glimra/MorphKeyboardEvents.hpp"
#include "Glimra/MorphMouseEvents.hpp"
#include "Glimra/TextCursor.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DContainerNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTextNode.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Glimra {

Core::SharedPointer<TextEditorMorph> TextEditorMorph::create()
{
    return Core::makeSharedObject<TextEditorMorph>();
}

void TextEditorMorph::onKeyDown(MorphKeyDownEvent& event)
{
    if (event.suppressed || !cursor_)
        return;
    switch (event.keyCode) {
    case KeyCodes::backspace: cursor_->deleteBackward(); break;
    case KeyCodes::deleteKey: cursor_->deleteForward(); break;
    case KeyCodes::right: cursor_->moveBy(1); break;
    case KeyCodes::left: cursor_->moveBy(-1); break;
    default:
        // A single-line editor leaves Return unhandled, so that a text field, which skips handled
        // keys, can still act on it.
        if (!multiLine)
            return;
        switch (event.keyCode) {
        case KeyCodes::returnKey:
        case KeyCodes::keypadEnter:
            // Left unhandled, as a text field's Return is.
            cursor_->insert(document_->lineBreak);
            changed();
            return;
        case KeyCodes::down: cursor_->moveVertically(1); break;
        case KeyCodes::up: cursor_->moveVertically(-1); break;
        default: return;
        }
    }
    changed();
    event.handled = true;
}

void TextEditorMorph::onTextInput(MorphTextInputEvent& event)
{
    if (event.suppressed || !cursor_)
        return;
    cursor_->insert(event.text);
    changed();
}

void TextEditorMorph::onMouseButtonDown(MorphMouseButtonDownEvent& event)
{
    if (event.button != MorphMouseButtonEvent::leftButton || !cursor_)
        return;
    cursor_->moveToPoint(event.position);
    changed();
}

NodePointer TextEditorMorph::buildOwnNode(const NodeBuilder&)
{
    NodePointer text;
    if (document_) {
        Core::SharedPointer<Scene2D::Scene2DContainerNode> runs = Scene2D::Scene2DContainerNode::make();
        document_->buildTextNodes([&runs](const TextRun& run) {
            runs->addChild(Scene2D::Scene2DTextNode::create(
                run.bytes, run.length, Math::Rectangle::point(run.start.pen), run.font, run.color, run.start));
        });
        // An empty document gives no run; text then stays empty, and with the focus the bar alone
        // is returned below.
        if (!runs->children.isEmpty())
            text = runs;
    }
    if (!hasKeyboardFocus() || !cursor_ || !document_)
        return text;
    // The position is the top of the line, since caretPosition() lays out from y 0 rather than
    // from the ascender.
    const Math::Rectangle caret =
        Math::Rectangle::originExtent(cursor_->caretPosition(), {1.0f, cursor_->lineHeight()});
    NodePointer bar = Scene2D::Scene2DRectangleNode::create(caret, {0.0f, 0.0f, 1.0f, 1.0f});
    return text ? text->add(bar) : bar;
}

Core::SharedPointer<Raster::StandardCursor> TextEditorMorph::cursor()
{
    return Raster::StandardCursor::ibeam();
}

void TextEditorMorph::setDocument(Core::SharedPointer<TextDocument> document)
{
    document_ = std::move(document);
    documentChanged();
}

void TextEditorMorph::documentChanged()
{
    // The old cursor's index belongs to the old text, so the cursor is replaced, not carried over;
    // calling this for the same document also sends the caret back to the start.
    cursor_ = document_ ? document_->createCursor() : Core::SharedPointer<TextCursor>();
    changed();
}

} // namespace Glimra
