/*
 * Supplies a list's text cells: createCell makes an empty label, and bindCell later fills it from
 * a row's element.
 */
#include "Glimra/ListColumn.hpp"

#include "Glimra/Label.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Glimra {

Core::SharedPointer<TextListColumn> TextListColumn::create()
{
    return Core::makeSharedObject<TextListColumn>();
}

Math::Float2 TextListColumn::preferredCellExtent()
{
    return createCell()->minimalExtent();
}

Core::SharedPointer<Morph> TextListColumn::createCell()
{
    return Label::create();
}

void TextListColumn::bindCell(Morph& cell, const Core::SharedPointer<Core::Object>& element)
{
    auto* label = dynamic_cast<Label*>(&cell);
    if (!label)
        return;
    // A missing element and one of another type both end up as null here, which clears the text
    // left from an earlier binding.
    const auto* text = dynamic_cast<const TextListElement*>(element.get());
    label->setText(text ? text->text : Basl::String());
    label->setExtent(label->minimalExtent());
}

} // namespace Glimra
