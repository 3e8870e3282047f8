/*
 * Supplies the default add, which joins two nodes under a new container.
 */
#include "Korvel.Graphics.Core.Scene2D/Scene2DNode.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DContainerNode.hpp"

namespace Korvel::Graphics::Scene2D {

Core::SharedPointer<Scene2DNode> Scene2DNode::add(const Core::SharedPointer<Scene2DNode>& other)
{
    Core::SharedPointer<Scene2DNode> self = Core::strongFromSelf(this);
    if (!other)
        return self;
    Core::SharedPointer<Scene2DContainerNode> container = Scene2DContainerNode::create();
    container->addChild(self);
    // other goes in as one child: if it is itself a container, it stays nested and its children
    // are not merged.
    container->addChild(other);
    return container;
}

} // namespace Korvel::Graphics::Scene2D
