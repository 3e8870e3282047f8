// A list view over a data source, with columns of cell morphs and a single selection. Only the
// rows that fit the visible height exist (there is no scrolling); they are made when the list
// is drawn. Clicking a row selects it, clicking the selected row empties the selection; both
// tell the list's listeners a MorphSelectionChangedEvent. The list starts with one text column
// over its own vector of items, which addItem fills.
#pragma once

#include "Glimra/BorderedMorph.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"

#include <cstdint>

namespace Glimra {

class ListColumn;
class ListContentMorph;
class ListDataSource;
class VectorListDataSource;

class ListMorph final : public BorderedMorph {
    KORVEL_CLASS(ListMorph, BorderedMorph)

public:
    static Core::SharedPointer<ListMorph> create();
    void initialize() override;

    Math::Color defaultColor() override;
    // Shares the width equally between the columns, then lays out.
    void layout() override;
    bool handlesKeyboard() override { return true; }

    void addColumn(const Core::SharedPointer<ListColumn>& column);
    // Appends a text element to the list's own items; answers the new item count.
    std::uint64_t addItem(const Basl::String& text);
    void selectIndex(std::uint64_t index);
    void selectionChanged();
    bool isSelected(std::uint64_t index) const;

    const Core::SharedPointer<ListDataSource>& dataSource() const { return dataSource_; }
    const Basl::Vector<Core::SharedPointer<ListColumn>>& columns() const { return columns_; }
    const Core::SharedPointer<ListContentMorph>& content() const { return content_; }
    // The columns' preferred cell widths summed, the largest preferred cell height.
    Math::Float2 preferredRowExtent() const { return preferredRowExtent_; }
    const Basl::Vector<std::uint64_t>& selection() const { return selection_; }

private:
    Core::SharedPointer<ListDataSource> dataSource_;
    Basl::Vector<Core::SharedPointer<ListColumn>> columns_;
    Core::SharedPointer<ListContentMorph> content_;
    Math::Float2 preferredRowExtent_;
    Basl::Vector<std::uint64_t> selection_;
    Core::SharedPointer<VectorListDataSource> items_;
};

} // namespace Glimra
