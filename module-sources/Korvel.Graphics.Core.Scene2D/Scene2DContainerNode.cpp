/*
 * Collects children in drawing order and answers add by growing in place instead of wrapping
 * itself in a new container.
 */
#include "Korvel.Graphics.Core.Scene2D/Scene2DContainerNode.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DNodeVisitor.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Korvel::Graphics::Scene2D {

Core::SharedPointer<Scene2DContainerNode> Scene2DContainerNode::create()
{
    return Core::makeSharedObject<Scene2DContainerNode>();
}

void Scene2DContainerNode::accept(Scene2DNodeVisitor& visitor)
{
    visitor.visitContainerNode(*this);
}

Core::SharedPointer<Scene2DNode> Scene2DContainerNode::add(const Core::SharedPointer<Scene2DNode>& other)
{
    addChild(other);
    return Core::strongFromSelf(static_cast<Scene2DNode*>(this));
}

void Scene2DContainerNode::addChild(const Core::SharedPointer<Scene2DNode>& child)
{
    // Keeps empty pointers out, so children added this way can be visited without a test. Cycles
    // are not looked for.
    if (child)
        children.add(child);
}

} // namespace Korvel::Graphics::Scene2D
