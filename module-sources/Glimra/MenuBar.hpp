// A row of menu-bar items, each owning a pull-down menu. Pressing an item opens its menu below
// it and pressing it again closes the menu; while a menu is open, moving onto another item
// switches to that item's menu. At most one item is open.
#pragma once

#include "Glimra/Morph.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"

namespace Glimra {

class Menu;
class MenuBarItem;

class MenuBar final : public Morph {
    KORVEL_CLASS(MenuBar, Morph)

public:
    static Core::SharedPointer<MenuBar> create();
    void initialize() override;

    Math::Color defaultColor() override;
    // The world closed a menu of the bar: no item is open any more (unless the bar is switching).
    void popupClosed(const Core::SharedPointer<Morph>& popup) override;

    // A new item labelled text, at the end of the bar; answers its (empty) menu.
    Core::SharedPointer<Menu> addMenu(const Basl::String& text);
    // Opens item's menu, or closes it when item is the open one; null closes. Calls made while
    // it runs (from the popup notifications it causes) return at once.
    void setOpenItem(MenuBarItem* item);

    MenuBarItem* openItem() const { return openItem_; }
    const Basl::Vector<Core::SharedPointer<MenuBarItem>>& items() const { return items_; }

private:
    Basl::Vector<Core::SharedPointer<MenuBarItem>> items_;
    MenuBarItem* openItem_ = nullptr; // one of items_
    bool switching_ = false;
};

} // namespace Glimra
