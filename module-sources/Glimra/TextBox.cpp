/*
 * Builds a text box in two steps: first the editor and the row layout that lets it fill the box,
 * then the document that the box and the editor both hold. The virtual createEditor() and
 * createDocument() steps let a subclass supply its own.
 */
#include "Glimra/TextBox.hpp"

#include "Glimra/LayoutPolicy.hpp"
#include "Glimra/TextDocument.hpp"
#include "Glimra/TextEditorMorph.hpp"
#include "Glimra/Theme.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Glimra {

void TextBox::initialize()
{
    BorderedMorph::initialize();
    // The editor has to exist before the document, because setDocument() calls through editor_
    // without a test.
    buildEditor();
    createDocument();
}

Math::Color TextBox::defaultColor()
{
    return Theme::current().textBackgroundColor;
}

void TextBox::buildEditor()
{
    createEditor();
    addSubmorph(editor_);
    Core::SharedPointer<LayoutPolicy> policy = createRowLayoutPolicy();
    Core::SharedPointer<LayoutElement> element = LayoutElement::forMorph(editor_);
    element->flags = LayoutElement::marginAll | LayoutElement::fill | LayoutElement::alignCenter;
    element->weight = 1.0f;
    element->margin = 4.0f;
    policy->elements.add(element);
    setLayoutPolicy(policy);
    setOpened(true);
}

void TextBox::createEditor()
{
    editor_ = TextEditorMorph::create();
}

void TextBox::createDocument()
{
    Core::SharedPointer<TextDocument> document = TextDocument::create();
    Theme& theme = Theme::current();
    // Colour and font are read once, so setting others in the Theme later does not change this
    // document.
    document->color = theme.textColor;
    document->font = theme.font();
    setDocument(std::move(document));
}

void TextBox::setDocument(Core::SharedPointer<TextDocument> document)
{
    document_ = std::move(document);
    editor_->setDocument(document_);
}

} // namespace Glimra
