/*
 * Builds the node that places a subtree under a 2D transform and passes it to its visitor.
 */
#include "Korvel.Graphics.Core.Scene2D/Scene2DTransformNode.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DNodeVisitor.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Korvel::Graphics::Scene2D {

Core::SharedPointer<Scene2DTransformNode> Scene2DTransformNode::create(
    Math::Float2 column0, Math::Float2 column1, Math::Float2 translation, Core::SharedPointer<Scene2DNode> child)
{
    auto node = Core::makeSharedObject<Scene2DTransformNode>();
    // Order matters: the two columns come first, then the translation, and the three share one
    // type.
    node->transform = {column0, column1, translation};
    node->child = std::move(child);
    return node;
}

void Scene2DTransformNode::accept(Scene2DNodeVisitor& visitor)
{
    visitor.visitTransformNode(*this);
}

} // namespace Korvel::Graphics::Scene2D
