/*
 * Lets the text box create its editor first, then switches that editor to several lines.
 */
#include "Glimra/TextArea.hpp"

#include "Glimra/TextEditorMorph.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Glimra {

Core::SharedPointer<TextArea> TextArea::create()
{
    return Core::makeSharedObject<TextArea>();
}

void TextArea::createEditor()
{
    TextBox::createEditor();
    editor_->multiLine = true;
}

} // namespace Glimra
