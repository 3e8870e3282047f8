// One row of a list view: a cell morph per column, side by side, each as wide as its column.
// The row shows the selection colour while selected and the hover colour under the pointer.
#pragma once

#include "Glimra/Morph.hpp"

#include <cstdint>

namespace Glimra {

class ListMorph;

class ListRowMorph final : public Morph {
    KORVEL_CLASS(ListRowMorph, Morph)

public:
    static Core::SharedPointer<ListRowMorph> create();
    void initialize() override;

    // A left press not yet handled selects the row (or empties the selection when it is selected).
    void onMouseButtonDown(MorphMouseButtonDownEvent& event) override;
    void onMouseEnter(MorphMouseEnterEvent&) override { changed(); }
    void onMouseLeave(MorphMouseLeaveEvent&) override { changed(); }
    Math::Color color() override;
    void applyLayout() override;

    void createCells(ListMorph& list);
    void bindCells(ListMorph& list);

    const Basl::Vector<Core::SharedPointer<Morph>>& cells() const { return cells_; }

    std::uint64_t index = 0;

private:
    ListMorph* list();

    Basl::Vector<Core::SharedPointer<Morph>> cells_;
};

} // namespace Glimra
