// An entry of a menu. A press with any button closes the open popups and fires the item's
// action (listeners of MorphActivatedEvent), or opens the item's submenu when it has one; the
// item keeps the press and its release, also once its menu has closed.
#pragma once

#include "Glimra/MenuEntry.hpp"

namespace Glimra {

class Menu;

class MenuItem final : public MenuEntry {
    KORVEL_CLASS(MenuItem, MenuEntry)

public:
    static Core::SharedPointer<MenuItem> create();

    void onMouseButtonDown(MorphMouseButtonDownEvent& event) override;
    void onMouseEnter(MorphMouseEnterEvent& event) override;
    // The menu's highlighted item.
    bool isHighlighted() override;

    // Shows the submenu below the item, in the popup chain of the item's menu.
    void openSubmenu();

    const Core::SharedPointer<Menu>& submenu() const { return submenu_; }
    void setSubmenu(Core::SharedPointer<Menu> submenu) { submenu_ = std::move(submenu); }

private:
    Menu* menu();

    Core::SharedPointer<Menu> submenu_;
};

} // namespace Glimra
