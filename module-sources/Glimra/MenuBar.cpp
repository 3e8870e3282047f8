#include "Glimra/MenuBar.hpp"

#include "Glimra/LayoutPolicy.hpp"
#include "Glimra/Menu.hpp"
#include "Glimra/MenuBarItem.hpp"
#include "Glimra/ScopedFlag.hpp"
#include "Glimra/Theme.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Glimra {

Core::SharedPointer<MenuBar> MenuBar::create()
{
    return Core::makeSharedObject<MenuBar>();
}

void MenuBar::initialize()
{
    Morph::initialize();
    setLayoutPolicy(createRowLayoutPolicy());
    setOpened(true);
}

Math::Color MenuBar::defaultColor()
{
    return Theme::current().menuBarColor;
}

void MenuBar::popupClosed(const Core::SharedPointer<Morph>&)
{
    if (!switching_)
        setOpenItem(nullptr);
}

Core::SharedPointer<Menu> MenuBar::addMenu(const Basl::String& text)
{
    Core::SharedPointer<MenuBarItem> item = MenuBarItem::create();
    item->setText(text);
    addSubmorph(item);
    items_.add(item);
    layoutPolicy()->elements.add(LayoutElement::forMorph(item));
    Core::SharedPointer<Menu> menu = Menu::create();
    item->setMenu(menu);
    return menu;
}

void MenuBar::setOpenItem(MenuBarItem* item)
{
    if (switching_)
        return;
    ScopedFlag switching(switching_);
    const Core::SharedPointer<Morph> keepAlive = Core::strongFromSelf(this);
    MenuBarItem* old = openItem_;
    openItem_ = item == old ? nullptr : item;
    if (old) {
        old->changed();
        // Pressing the open item again closes its menu too, not only the highlight.
        if (old == item)
            old->closeMenu();
    }
    if (openItem_)
        openItem_->open();
}

} // namespace Glimra
