// The inside of a list view: the rows that fit its height, made (and dropped) when it is asked
// for its submorphs, e.g. while it is drawn. Rows are one row height apart from the top and as
// wide as the content; the content clips them.
#pragma once

#include "Glimra/Morph.hpp"

#include <cstdint>

namespace Glimra {

class ListMorph;
class ListRowMorph;

class ListContentMorph final : public Morph {
    KORVEL_CLASS(ListContentMorph, Morph)

public:
    static Core::SharedPointer<ListContentMorph> create();
    // Opened, so that a new extent lays the rows out again.
    void initialize() override;

    bool clipsSubmorphs() override { return true; }
    void applyLayout() override { layoutRows(); }
    // The rows brought up to date first.
    const Basl::Vector<Core::SharedPointer<Morph>>& submorphs() override;

    // The list's row height, at least 1.
    float rowHeight();
    // Makes the rows of the visible index range, keeping those that stay; needs the list and
    // its data source.
    void updateRows();
    void layoutRows();

    const Basl::Vector<Core::SharedPointer<ListRowMorph>>& rows() const { return rows_; }

private:
    ListMorph* list();

    Basl::Vector<Core::SharedPointer<ListRowMorph>> rows_; // by index, one contiguous range
};

} // namespace Glimra
