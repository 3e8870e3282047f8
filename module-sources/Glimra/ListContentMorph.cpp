/*
 * Keeps a contiguous range of row morphs in step with the list's data source and its own height.
 * Asking for submorphs triggers the update, which reuses rows still in range, drops the others and
 * creates the missing ones. Layout then positions the rows by their index.
 */
#include "Glimra/ListContentMorph.hpp"

#include "Glimra/ListDataSource.hpp"
#include "Glimra/ListMorph.hpp"
#include "Glimra/ListRowMorph.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include <cmath>

namespace Glimra {

Core::SharedPointer<ListContentMorph> ListContentMorph::create()
{
    return Core::makeSharedObject<ListContentMorph>();
}

void ListContentMorph::initialize()
{
    Morph::initialize();
    setOpened(true);
}

const Basl::Vector<Core::SharedPointer<Morph>>& ListContentMorph::submorphs()
{
    updateRows();
    return Morph::submorphs();
}

ListMorph* ListContentMorph::list()
{
    return dynamic_cast<ListMorph*>(owner().get());
}

float ListContentMorph::rowHeight()
{
    ListMorph* owningList = list();
    const float height = owningList ? owningList->preferredRowExtent().y : 0.0f;
    // The floor of 1 keeps the divisions in updateRows away from zero and bounds the number of
    // rows by the height.
    return height >= 1.0f ? height : 1.0f;
}

void ListContentMorph::updateRows()
{
    ListMorph* owningList = list();
    if (!owningList || !owningList->dataSource())
        return;
    // Holds the list for the whole update, since list returns a raw pointer.
    const Core::SharedPointer<ListMorph> heldList = Core::strongFromSelf(owningList);
    const std::uint64_t count = owningList->dataSource()->count();
    const float height = rowHeight();
    // Limits the value while it is still a double, because converting a negative or too large one
    // to an unsigned integer is undefined.
    const auto clampedIndex = [count](double rows) {
        const double limited = rows > 0.0 ? rows : 0.0;
        return limited >= double(count) ? count : std::uint64_t(limited);
    };
    const std::uint64_t first = clampedIndex(std::floor(0.0 / height));
    // A height of 50 with rows of 20 gives 3 rows rounded up plus one, so 4, or fewer if the
    // source has fewer elements.
    const std::uint64_t end = clampedIndex(std::ceil(double(extent().y) / height) + 1.0);

    // The existing rows cover a up to but excluding b. Without rows both equal end, so nothing is
    // reused below.
    const std::uint64_t a = rows_.isEmpty() ? end : rows_[0]->index;
    const std::uint64_t b = rows_.isEmpty() ? end : rows_.last()->index + 1;
    if (first == a && end == b)
        return;

    Basl::Vector<Core::SharedPointer<ListRowMorph>> rows;
    for (std::uint64_t i = first; i < end; ++i) {
        Core::SharedPointer<ListRowMorph> row;
        if (i >= a && i < b)
            row = rows_[i - a];
        rows.add(row);
    }
    for (const Core::SharedPointer<ListRowMorph>& old : rows_)
        if (old->index < first || old->index >= end)
            removeSubmorph(old);
    for (std::uint64_t i = first; i < end; ++i) {
        Core::SharedPointer<ListRowMorph>& row = rows[i - first];
        if (row)
            continue;
        row = ListRowMorph::create();
        addSubmorph(row);
        // The index must be set before bindCells, which looks up the element by it.
        row->index = i;
        row->createCells(*owningList);
        row->bindCells(*owningList);
    }
    // Stored before the layout, because layoutRows positions what rows_ holds.
    rows_ = std::move(rows);
    Morph::layout();
}

void ListContentMorph::layoutRows()
{
    const float height = rowHeight();
    const float width = extent().x;
    for (std::uint64_t i = 0; i < rows_.size(); ++i) {
        const Core::SharedPointer<ListRowMorph> row = rows_[i];
        row->setBounds(Math::Rectangle::originExtent({0.0f, float(row->index) * height}, {width, height}));
    }
}

} // namespace Glimra
