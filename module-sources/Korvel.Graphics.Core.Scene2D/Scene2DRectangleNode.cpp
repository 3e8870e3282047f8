/*
 * Builds filled rectangles, in one colour or as a vertical gradient, by choosing the four corner
 * colours, then passes them to the visitor.
 */
#include "Korvel.Graphics.Core.Scene2D/Scene2DRectangleNode.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DNodeVisitor.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Korvel::Graphics::Scene2D {

Core::SharedPointer<Scene2DRectangleNode> Scene2DRectangleNode::create(
    const Math::Rectangle& rectangle, Math::Color color)
{
    auto node = Core::makeSharedObject<Scene2DRectangleNode>();
    node->rectangle = rectangle;
    node->colors = CornerColors::uniform(color);
    return node;
}

Core::SharedPointer<Scene2DRectangleNode> Scene2DRectangleNode::createVerticalGradient(
    const Math::Rectangle& rectangle, Math::Color top, Math::Color bottom)
{
    auto node = Core::makeSharedObject<Scene2DRectangleNode>();
    node->rectangle = rectangle;
    // Corner order is the two at min.y, then the two at max.y. top therefore lies at min.y, and
    // colour does not vary along x.
    node->colors = {top, top, bottom, bottom};
    return node;
}

void Scene2DRectangleNode::accept(Scene2DNodeVisitor& visitor)
{
    visitor.visitRectangleNode(*this);
}

} // namespace Korvel::Graphics::Scene2D
