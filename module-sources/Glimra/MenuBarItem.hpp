// An entry of a menu bar with the menu it opens. A press with any button opens or closes the
// menu through the bar; the item keeps the press and its release.
#pragma once

#include "Glimra/MenuEntry.hpp"

namespace Glimra {

class Menu;
class MenuBar;

class MenuBarItem final : public MenuEntry {
    KORVEL_CLASS(MenuBarItem, MenuEntry)

public:
    static Core::SharedPointer<MenuBarItem> create();

    void onMouseButtonDown(MorphMouseButtonDownEvent& event) override;
    // While another item of the bar is open, the pointer switches to this one.
    void onMouseEnter(MorphMouseEnterEvent& event) override;
    // The bar's open item.
    bool isHighlighted() override;

    // Shows the menu below the item, flush with its left edge, with the bar as invoker.
    void open();
    void closeMenu();

    const Core::SharedPointer<Menu>& menu() const { return menu_; }
    void setMenu(Core::SharedPointer<Menu> menu) { menu_ = std::move(menu); }

private:
    MenuBar* bar();

    Core::SharedPointer<Menu> menu_;
};

} // namespace Glimra
