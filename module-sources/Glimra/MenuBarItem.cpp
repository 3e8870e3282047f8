#include "Glimra/MenuBarItem.hpp"

#include "Glimra/Menu.hpp"
#include "Glimra/MenuBar.hpp"
#include "Glimra/MorphMouseEvents.hpp"
#include "Glimra/WorldMorph.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Glimra {

Core::SharedPointer<MenuBarItem> MenuBarItem::create()
{
    return Core::makeSharedObject<MenuBarItem>();
}

MenuBar* MenuBarItem::bar()
{
    return dynamic_cast<MenuBar*>(owner().get());
}

void MenuBarItem::onMouseButtonDown(MorphMouseButtonDownEvent& event)
{
    event.handled = true;
    if (MenuBar* owningBar = bar())
        owningBar->setOpenItem(this);
}

void MenuBarItem::onMouseEnter(MorphMouseEnterEvent&)
{
    MenuBar* owningBar = bar();
    if (owningBar && owningBar->openItem() && owningBar->openItem() != this)
        owningBar->setOpenItem(this);
}

bool MenuBarItem::isHighlighted()
{
    MenuBar* owningBar = bar();
    return owningBar && owningBar->openItem() == this;
}

void MenuBarItem::open()
{
    changed();
    if (!menu_)
        return;
    const Math::Float2 position = worldPosition() + Math::Float2{0.0f, extent().y};
    openPopupIn(world(), *menu_, position, owner());
}

void MenuBarItem::closeMenu()
{
    WorldMorph* theWorld = world();
    if (theWorld && menu_)
        theWorld->closePopup(menu_);
}

} // namespace Glimra
