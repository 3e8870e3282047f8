// A pull-down menu: a bordered column of items and separators that the world shows as a popup.
// The item under the pointer is highlighted; pressing an item closes the open popups and fires
// the item's action. Presses and releases on the menu (its border and separators too) stay in
// it: the morphs it covers see none.
#pragma once

#include "Glimra/BorderedMorph.hpp"
#include "Glimra/Popup.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"

namespace Glimra {

class MenuItem;

class Menu final : public BorderedMorph, public Popup {
    KORVEL_CLASS(Menu, BorderedMorph)

public:
    static Core::SharedPointer<Menu> create();
    void initialize() override;

    Math::Color defaultColor() override;
    void onMouseButtonDown(MorphMouseButtonDownEvent& event) override;
    void onMouseButtonUp(MorphMouseButtonUpEvent& event) override;
    // A submenu closed: no item stays highlighted (unless the menu is changing it).
    void popupClosed(const Core::SharedPointer<Morph>& popup) override;
    Popup* asPopup() override { return this; }
    void popupDidOpen() override { setHighlightedItem(nullptr); }
    void popupDidClose() override { setHighlightedItem(nullptr); }

    // A new item labelled text, as wide as the menu; the menu fits itself to its items.
    Core::SharedPointer<MenuItem> addItem(const Basl::String& text);
    void addSeparator();
    // Highlights item (null: none) and opens its submenu; calls made while it runs return.
    void setHighlightedItem(MenuItem* item);

    MenuItem* highlightedItem() const { return highlightedItem_; }
    const Basl::Vector<Core::SharedPointer<MenuItem>>& items() const { return items_; }

private:
    Basl::Vector<Core::SharedPointer<MenuItem>> items_; // without the separators
    MenuItem* highlightedItem_ = nullptr;               // one of items_
    bool changing_ = false;
};

} // namespace Glimra
