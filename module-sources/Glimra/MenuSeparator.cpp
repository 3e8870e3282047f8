#include "Glimra/MenuSeparator.hpp"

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

} // namespace Glimra
