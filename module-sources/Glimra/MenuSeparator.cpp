#include "Glimra/MenuSeparator.hpp"

#include "Glimra/MorphMouseEvents.hpp"
#include "Glimra/Theme.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Glimra {

Core::SharedPointer<MenuSeparator> MenuSeparator::create()
{
    return Core::makeSharedObject<MenuSeparator>();
}

Math::Color MenuSeparator::defaultColor()
{
    return Theme::current().separatorColor;
}

void MenuSeparator::onMouseButtonDown(MorphMouseButtonDownEvent& event)
{
    event.handled = true;
}

void MenuSeparator::onMouseButtonUp(MorphMouseButtonUpEvent& event)
{
    event.handled = true;
}

} // namespace Glimra
