// The common part of TextField and TextArea: a white bordered box around one editor (inside
// margins of 4) over a document in the Theme's font and text colour. The box is focusable and
// clips what does not fit (there is no scrolling).
#pragma once

#include "Glimra/BorderedMorph.hpp"

namespace Glimra {

class TextDocument;
class TextEditorMorph;

class TextBox : public BorderedMorph {
    KORVEL_CLASS(TextBox, BorderedMorph)

public:
    void initialize() override;

    bool clipsSubmorphs() override { return true; }
    Math::Color defaultColor() override;
    bool handlesKeyboard() override { return true; }

    const Core::SharedPointer<TextDocument>& document() const { return document_; }
    void setDocument(Core::SharedPointer<TextDocument> document);
    const Core::SharedPointer<TextEditorMorph>& editor() const { return editor_; }

protected:
    TextBox() = default;

    virtual void buildEditor();
    virtual void createEditor();
    virtual void createDocument();

    Core::SharedPointer<TextEditorMorph> editor_;

private:
    Core::SharedPointer<TextDocument> document_;
};

} // namespace Glimra
