/*
 * Shows one element of the list as a line of cells, one for each column present when the cells
 * were made. The row stores only its index and cells, and asks the list two owners up for columns
 * and selection. Its index and owner must be in place before clicks, colours or layout can refer
 * to the right element.
 */
#include "Glimra/ListRowMorph.hpp"

#include "Glimra/ListColumn.hpp"
#include "Glimra/ListDataSource.hpp"
#include "Glimra/ListMorph.hpp"
#include "Glimra/MorphMouseEvents.hpp"
#include "Glimra/Theme.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Glimra {

Core::SharedPointer<ListRowMorph> ListRowMorph::create()
{
    return Core::makeSharedObject<ListRowMorph>();
}

void ListRowMorph::initialize()
{
    Morph::initialize();
    setOpened(true);
}

// Null while the row has no owner or its content is not inside a list; callers check for that.
ListMorph* ListRowMorph::list()
{
    Core::SharedPointer<Morph> content = owner();
    return content ? dynamic_cast<ListMorph*>(content->owner().get()) : nullptr;
}

void ListRowMorph::onMouseButtonDown(MorphMouseButtonDownEvent& event)
{
    if (event.button != MorphMouseButtonEvent::leftButton || event.handled)
        return;
    if (ListMorph* owningList = list())
        Core::strongFromSelf(owningList)->selectIndex(index);
}

// Worked out anew on each call, so a selection change needs no update of the rows. Selection wins
// over hovering.
Math::Color ListRowMorph::color()
{
    ListMorph* owningList = list();
    if (owningList && owningList->isSelected(index))
        return Theme::current().listRowSelectedColor;
    if (hoveredMorph() == this)
        return Theme::current().listRowHoverColor;
    return Morph::color();
}

void ListRowMorph::applyLayout()
{
    ListMorph* owningList = list();
    if (!owningList)
        return;
    const Basl::Vector<Core::SharedPointer<ListColumn>>& columns = owningList->columns();
    const float height = extent().y;
    float x = 0.0f;
    // Stops at the shorter of the two, since a column may have been added after this row's cells
    // were made.
    for (std::uint64_t i = 0; i < cells_.size() && i < columns.size(); ++i) {
        const float width = columns[i]->width;
        cells_[i]->setBounds(Math::Rectangle::originExtent({x, 0.0f}, {width, height}));
        x += width;
    }
}

// Appends without clearing, so it is meant to run once per row.
void ListRowMorph::createCells(ListMorph& owningList)
{
    for (const Core::SharedPointer<ListColumn>& column : owningList.columns()) {
        Core::SharedPointer<Morph> cell = column->createCell();
        cells_.add(cell);
        addSubmorph(cell);
    }
}

// Needs a data source, which updateRows has checked. An index past the end yields an empty
// element, which the columns must accept.
void ListRowMorph::bindCells(ListMorph& owningList)
{
    const Core::SharedPointer<Core::Object> element = owningList.dataSource()->elementAt(index);
    const Basl::Vector<Core::SharedPointer<ListColumn>>& columns = owningList.columns();
    for (std::uint64_t i = 0; i < cells_.size() && i < columns.size(); ++i)
        columns[i]->bindCell(*cells_[i], element);
}

} // namespace Glimra
