// The editing surface inside a text box: it draws a document with its caret and edits it with
// the keys, text input and clicks that reach it. It never takes the keyboard focus itself; it
// shows its caret while its box has the focus. Multi-line editors insert a line break on Return
// and move with the up and down arrows (by one character, as left and right do).
#pragma once

#include "Glimra/Morph.hpp"

namespace Glimra {

class TextCursor;
class TextDocument;

class TextEditorMorph final : public Morph {
    KORVEL_CLASS(TextEditorMorph, Morph)

public:
    static Core::SharedPointer<TextEditorMorph> create();

    void onKeyDown(MorphKeyDownEvent& event) override;
    void onTextInput(MorphTextInputEvent& event) override;
    // A left click puts the caret at the nearest character boundary.
    void onMouseButtonDown(MorphMouseButtonDownEvent& event) override;
    // The document's text, and the caret (a blue bar one pixel wide, a line high) while the
    // box has the focus; no background.
    NodePointer buildOwnNode(const NodeBuilder& builder) override;
    bool handlesKeyboard() override { return true; }
    bool handlesTextInput() override { return true; }
    bool isFocusable() override { return false; }
    Core::SharedPointer<Raster::StandardCursor> cursor() override;

    const Core::SharedPointer<TextDocument>& document() const { return document_; }
    // A new caret at the start of the new document.
    void setDocument(Core::SharedPointer<TextDocument> document);
    void documentChanged();
    const Core::SharedPointer<TextCursor>& textCursor() const { return cursor_; }

    bool multiLine = false;

private:
    Core::SharedPointer<TextDocument> document_;
    Core::SharedPointer<TextCursor> cursor_;
};

} // namespace Glimra
