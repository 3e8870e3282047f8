/*
 * Makes spacers through the object factory and takes their colour from the theme current at the
 * call.
 */
#include "Glimra/Spacer.hpp"

#include "Glimra/Theme.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Glimra {

Core::SharedPointer<Spacer> Spacer::create()
{
    return Core::makeSharedObject<Spacer>();
}

Math::Color Spacer::defaultColor()
{
    return Theme::current().spacerColor;
}

} // namespace Glimra
