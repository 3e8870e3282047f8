#include "Glimra/Menu.hpp"

#include "Glimra/LayoutPolicy.hpp"
#include "Glimra/MenuItem.hpp"
#include "Glimra/MenuSeparator.hpp"
#include "Glimra/MorphMouseEvents.hpp"
#include "Glimra/ScopedFlag.hpp"
#include "Glimra/Theme.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Glimra {

Core::SharedPointer<Menu> Menu::create()
{
    return Core::makeSharedObject<Menu>();
}

void Menu::initialize()
{
    BorderedMorph::initialize();
    setLayoutPolicy(LayoutPolicy::create());
    setOpened(true);
}

Math::Color Menu::defaultColor()
{
    return Theme::current().menuColor;
}

void Menu::onMouseButtonDown(MorphMouseButtonDownEvent& event)
{
    event.handled = true;
}

void Menu::onMouseButtonUp(MorphMouseButtonUpEvent& event)
{
    BorderedMorph::onMouseButtonUp(event);
    event.handled = true;
}

void Menu::popupClosed(const Core::SharedPointer<Morph>&)
{
    if (!changing_)
        setHighlightedItem(nullptr);
}

Core::SharedPointer<MenuItem> Menu::addItem(const Basl::String& text)
{
    Core::SharedPointer<MenuItem> item = MenuItem::create();
    item->setText(text);
    addSubmorph(item);
    items_.add(item);
    Core::SharedPointer<LayoutElement> element = LayoutElement::forMorph(item);
    element->flags |= LayoutElement::fill;
    layoutPolicy()->elements.add(element);
    fitToMinimalExtent();
    return item;
}

void Menu::addSeparator()
{
    Core::SharedPointer<MenuSeparator> separator = MenuSeparator::create();
    addSubmorph(separator);
    Core::SharedPointer<LayoutElement> element = LayoutElement::forMorph(separator);
    element->flags |= LayoutElement::fill;
    layoutPolicy()->elements.add(element);
    fitToMinimalExtent();
}

void Menu::setHighlightedItem(MenuItem* item)
{
    if (changing_)
        return;
    ScopedFlag changing(changing_);
    MenuItem* old = highlightedItem_;
    highlightedItem_ = item;
    if (old)
        old->changed();
    if (item)
        item->openSubmenu();
}

} // namespace Glimra
