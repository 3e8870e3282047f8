/*
 * Shows a string in the Theme's font and fits the label's extent to it whenever the text is set.
 */
#include "Glimra/Label.hpp"

#include "Glimra/Theme.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DTextNode.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Glimra {

Core::SharedPointer<Label> Label::create()
{
    return Core::makeSharedObject<Label>();
}

Math::Color Label::defaultColor()
{
    return Theme::current().textColor;
}

Math::Float2 Label::ownMinimalExtent()
{
    const Core::SharedPointer<Raster::FontFace> font = Theme::current().font();
    // Without a font the text measures as zero by zero.
    return font ? font->extentOfString(text_) : Math::Float2{};
}

NodePointer Label::buildOwnNode(const NodeBuilder&)
{
    return Scene2D::Scene2DTextNode::createInRectangle(
        text_.data(), text_.size(), Math::Rectangle::extentOnly(extent()), Theme::current().font(), textColor());
}

void Label::setText(const Basl::String& text)
{
    // Stored before the extent is computed, because ownMinimalExtent measures text_.
    text_ = text;
    setExtent(minimalExtent());
}

} // namespace Glimra
