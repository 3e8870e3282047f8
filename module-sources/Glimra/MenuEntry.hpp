// The common part of menu-bar items and menu items: a label inside margins of 3, and a fill in
// the Theme's highlight colour only while highlighted (otherwise the bar or menu shows through).
// Unlike other widgets an entry is not opened: a new cell size does not lay its label out again,
// so labels stay at the left. An entry keeps the presses and releases it gets: nothing beneath
// the bar or the menu sees them.
#pragma once

#include "Glimra/Morph.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"

namespace Glimra {

class Label;

class MenuEntry : public Morph {
    KORVEL_CLASS(MenuEntry, Morph)

public:
    void initialize() override;

    // The highlight colour.
    Math::Color color() override;
    NodePointer buildOwnNode(const NodeBuilder& builder) override;

    virtual bool isHighlighted() = 0;

    // Ends the entry's hold on the mouse, when it has one.
    void onMouseButtonUp(MorphMouseButtonUpEvent& event) override;

    const Core::SharedPointer<Label>& label() const { return label_; }
    // Sets the label's text and sizes the entry to it.
    void setText(const Basl::String& text);

protected:
    MenuEntry() = default;

private:
    Core::SharedPointer<Label> label_;
};

} // namespace Glimra
