// A column of a list view: it makes the cell morph of each row and binds it to the row's
// element. TextListColumn shows TextListElements as labels.
#pragma once

#include "Glimra/Morph.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"

namespace Glimra {

class ListColumn : public Core::Shareable {
    KORVEL_CLASS(ListColumn, Core::Shareable)

public:
    virtual Math::Float2 preferredCellExtent() = 0;
    virtual Core::SharedPointer<Morph> createCell() = 0;
    // element may be empty (past the data source's end).
    virtual void bindCell(Morph& cell, const Core::SharedPointer<Core::Object>& element) = 0;

    float width = 0.0f; // set by the list
};

class TextListElement final : public Core::Shareable {
    KORVEL_CLASS(TextListElement, Core::Shareable)

public:
    explicit TextListElement(Basl::String text) : text(std::move(text)) { }

    Basl::String text;
};

class TextListColumn final : public ListColumn {
    KORVEL_CLASS(TextListColumn, ListColumn)

public:
    static Core::SharedPointer<TextListColumn> create();

    // The minimal extent of a new cell.
    Math::Float2 preferredCellExtent() override;
    // A new Label.
    Core::SharedPointer<Morph> createCell() override;
    // The element's text, or the empty text without element, sized to its minimal extent.
    void bindCell(Morph& cell, const Core::SharedPointer<Core::Object>& element) override;
};

} // namespace Glimra
