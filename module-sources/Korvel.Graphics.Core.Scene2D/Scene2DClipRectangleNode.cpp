/*
 * Builds the node that limits a subtree to a rectangle and passes it to its visitor.
 */
#include "Korvel.Graphics.Core.Scene2D/Scene2DClipRectangleNode.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DNodeVisitor.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Korvel::Graphics::Scene2D {

Core::SharedPointer<Scene2DClipRectangleNode> Scene2DClipRectangleNode::create(
    const Math::Rectangle& rectangle, Core::SharedPointer<Scene2DNode> child)
{
    auto node = Core::makeSharedObject<Scene2DClipRectangleNode>();
    node->rectangle = rectangle;
    // The parameter is already this function's own reference, so moving it avoids another count
    // change. An empty child is stored as it is.
    node->child = std::move(child);
    return node;
}

void Scene2DClipRectangleNode::accept(Scene2DNodeVisitor& visitor)
{
    visitor.visitClipRectangleNode(*this);
}

} // namespace Korvel::Graphics::Scene2D
