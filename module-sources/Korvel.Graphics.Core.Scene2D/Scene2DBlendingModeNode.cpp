/*
 * Builds the node that puts a blending mode on a subtree and passes it to its visitor.
 */
#include "Korvel.Graphics.Core.Scene2D/Scene2DBlendingModeNode.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DNodeVisitor.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Korvel::Graphics::Scene2D {

Core::SharedPointer<Scene2DBlendingModeNode> Scene2DBlendingModeNode::create(
    Raster::BlendingMode blendingMode, Core::SharedPointer<Scene2DNode> child)
{
    auto node = Core::makeSharedObject<Scene2DBlendingModeNode>();
    node->child = std::move(child);
    node->blendingMode = blendingMode;
    return node;
}

void Scene2DBlendingModeNode::accept(Scene2DNodeVisitor& visitor)
{
    // The child is not visited here; a drawer has to descend into it itself, with the mode
    // applied.
    visitor.visitBlendingModeNode(*this);
}

} // namespace Korvel::Graphics::Scene2D
