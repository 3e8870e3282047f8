/*
 * Builds rectangle outlines with one colour and one width all round, and passes them to the
 * visitor.
 */
#include "Korvel.Graphics.Core.Scene2D/Scene2DBorderRectangleNode.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DNodeVisitor.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Korvel::Graphics::Scene2D {

Core::SharedPointer<Scene2DBorderRectangleNode> Scene2DBorderRectangleNode::create(
    const Math::Rectangle& rectangle, Math::Color color, float width)
{
    auto node = Core::makeSharedObject<Scene2DBorderRectangleNode>();
    node->rectangle = rectangle;
    // create covers the uniform case; differing corner colours or side widths have to be written
    // to the public fields afterwards.
    node->colors = CornerColors::uniform(color);
    node->borderWidths = {width, width, width, width};
    return node;
}

void Scene2DBorderRectangleNode::accept(Scene2DNodeVisitor& visitor)
{
    visitor.visitBorderRectangleNode(*this);
}

} // namespace Korvel::Graphics::Scene2D
