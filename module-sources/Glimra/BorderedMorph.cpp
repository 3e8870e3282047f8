/*
 * Supplies a morph's frame as an overlay node and picks its colour when the node is built: the
 * focus blend while this morph holds the keyboard focus, the plain border colour otherwise.
 */
#include "Glimra/BorderedMorph.hpp"

#include "Glimra/Theme.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DBorderRectangleNode.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Glimra {

Core::SharedPointer<BorderedMorph> BorderedMorph::create()
{
    return Core::makeSharedObject<BorderedMorph>();
}

void BorderedMorph::initialize()
{
    Morph::initialize();
    // Copied once here, so a Theme colour that changes later does not reach this morph by itself.
    borderColor_ = Theme::current().borderColor;
}

NodePointer BorderedMorph::buildOverlayNode(const NodeBuilder&)
{
    return Scene2D::Scene2DBorderRectangleNode::createOnePixel(
        Math::Rectangle::extentOnly(extent()), currentBorderColor());
}

Math::Color BorderedMorph::focusedBorderColor()
{
    const Math::Color blue = Math::Color::slightlyLighter({0.0f, 0.0f, 1.0f, 1.0f});
    return Math::Color(blue * 0.5f + borderColor() * 0.5f);
}

void BorderedMorph::setBorderColor(Math::Color color)
{
    borderColor_ = color;
    changed();
}

Math::Color BorderedMorph::currentBorderColor()
{
    return keyboardFocus() == this ? focusedBorderColor() : borderColor();
}

} // namespace Glimra
