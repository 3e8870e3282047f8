#include "Glimra/MenuItem.hpp"

#include "Glimra/Menu.hpp"
#include "Glimra/MorphMouseEvents.hpp"
#include "Glimra/WorldMorph.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Glimra {

Core::SharedPointer<MenuItem> MenuItem::create()
{
    return Core::makeSharedObject<MenuItem>();
}

Menu* MenuItem::menu()
{
    return dynamic_cast<Menu*>(owner().get());
}

void MenuItem::onMouseButtonDown(MorphMouseButtonDownEvent& event)
{
    event.handled = true;
    if (submenu_) {
        openSubmenu();
        return;
    }
    const Core::SharedPointer<Morph> keepAlive = Core::strongFromSelf(this);
    if (WorldMorph* theWorld = world()) {
        // The item holds the mouse until the release, which would otherwise go to whatever the
        // closed menu uncovers.
        theWorld->setMouseCapture(this);
        theWorld->closeAllPopups();
    }
    fireActivated();
}

void MenuItem::onMouseEnter(MorphMouseEnterEvent&)
{
    Menu* owningMenu = menu();
    if (owningMenu && owningMenu->highlightedItem() != this)
        owningMenu->setHighlightedItem(this);
}

bool MenuItem::isHighlighted()
{
    Menu* owningMenu = menu();
    return owningMenu && owningMenu->highlightedItem() == this;
}

void MenuItem::openSubmenu()
{
    changed();
    if (!submenu_)
        return;
    // The item's menu is the invoker: the submenu joins its chain and leaves it open.
    const Math::Float2 position = worldPosition() + Math::Float2{0.0f, extent().y};
    openPopupIn(world(), *submenu_, position, owner());
}

} // namespace Glimra
