/*
 * Builds triangles together with their bounding rectangle and passes them to the visitor.
 */
#include "Korvel.Graphics.Core.Scene2D/Scene2DTriangleNode.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DNodeVisitor.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Korvel::Graphics::Scene2D {

Core::SharedPointer<Scene2DTriangleNode> Scene2DTriangleNode::create(
    Math::Float2 p1, Math::Color c1, Math::Float2 p2, Math::Color c2, Math::Float2 p3, Math::Color c3)
{
    auto node = Core::makeSharedObject<Scene2DTriangleNode>();
    // Computed once, so later changes to the points do not update it. Points (0, 0), (4, 1) and
    // (2, 5) give (0, 0) to (4, 5).
    node->bounds = Math::Rectangle::point(p1).unionWithPoint(p2).unionWithPoint(p3);
    node->p1 = p1;
    node->p2 = p2;
    node->p3 = p3;
    node->c1 = c1;
    node->c2 = c2;
    node->c3 = c3;
    return node;
}

void Scene2DTriangleNode::accept(Scene2DNodeVisitor& visitor)
{
    visitor.visitTriangleNode(*this);
}

} // namespace Korvel::Graphics::Scene2D
