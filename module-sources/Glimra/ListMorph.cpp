/*
 * Ties together the content morph, the columns and the data source, and keeps the selection.
 * Columns set the preferred row extent, from which the content takes its row height, and layout
 * gives them the widths that rows read. Selection changes go through selectionChanged, which tells
 * the handlers before calling changed.
 */
#include "Glimra/ListMorph.hpp"

#include "Glimra/LayoutPolicy.hpp"
#include "Glimra/ListColumn.hpp"
#include "Glimra/ListContentMorph.hpp"
#include "Glimra/ListDataSource.hpp"
#include "Glimra/MorphUserActionEvents.hpp"
#include "Glimra/Theme.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include <algorithm>

namespace Glimra {

Core::SharedPointer<ListMorph> ListMorph::create()
{
    return Core::makeSharedObject<ListMorph>();
}

void ListMorph::initialize()
{
    BorderedMorph::initialize();
    content_ = ListContentMorph::create();
    addSubmorph(content_);
    Core::SharedPointer<LayoutPolicy> policy = LayoutPolicy::create();
    Core::SharedPointer<LayoutElement> element = LayoutElement::forMorph(content_);
    element->flags = LayoutElement::marginAll | LayoutElement::fill;
    element->weight = 1.0f;
    element->margin = 2.0f;
    policy->elements.add(element);
    setLayoutPolicy(policy);
    setOpened(true);
    Morph::layout();

    items_ = VectorListDataSource::create();
    // Both pointers share one object, so items added through items_ show up in dataSource_. Until
    // this is set, the content's updateRows returns early.
    dataSource_ = items_;
    addColumn(TextListColumn::create());
}

Math::Color ListMorph::defaultColor()
{
    return Theme::current().listColor;
}

void ListMorph::layout()
{
    if (!columns_.isEmpty()) {
        const float width = extent().x / float(columns_.size());
        // Widths are set before the base layout, so that rows laid out by it read the new values.
        for (const Core::SharedPointer<ListColumn>& column : columns_)
            column->width = width;
    }
    Morph::layout();
}

void ListMorph::addColumn(const Core::SharedPointer<ListColumn>& column)
{
    columns_.add(column);
    const Math::Float2 cell = column->preferredCellExtent();
    // Cells of 40 by 16 and 60 by 20 give a row of 100 by 20.
    preferredRowExtent_ = {preferredRowExtent_.x + cell.x, std::max(preferredRowExtent_.y, cell.y)};
}

std::uint64_t ListMorph::addItem(const Basl::String& text)
{
    items_->elements.add(Core::makeSharedObject<TextListElement>(text));
    changed();
    // The new item's index is one less than this result.
    return items_->elements.size();
}

void ListMorph::selectIndex(std::uint64_t index)
{
    // Read before the clear, which would otherwise make every index look unselected. With 2
    // selected, choosing 2 leaves nothing and choosing 5 leaves only 5.
    const bool wasSelected = isSelected(index);
    selection_.clear();
    if (!wasSelected)
        selection_.add(index);
    selectionChanged();
}

void ListMorph::selectionChanged()
{
    MorphSelectionChangedEvent event;
    dispatchToHandlers(event);
    changed();
}

bool ListMorph::isSelected(std::uint64_t index) const
{
    for (std::uint64_t selected : selection_)
        if (selected == index)
            return true;
    return false;
}

} // namespace Glimra
