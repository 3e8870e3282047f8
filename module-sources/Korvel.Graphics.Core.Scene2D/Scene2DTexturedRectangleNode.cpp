/*
 * Builds the node that pairs an image with its target rectangle and passes it to its visitor.
 */
#include "Korvel.Graphics.Core.Scene2D/Scene2DTexturedRectangleNode.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DNodeVisitor.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Korvel::Graphics::Scene2D {

Core::SharedPointer<Scene2DTexturedRectangleNode> Scene2DTexturedRectangleNode::create(
    Core::SharedPointer<Raster::DrawableImage> texture, const Math::Rectangle& rectangle)
{
    auto node = Core::makeSharedObject<Scene2DTexturedRectangleNode>();
    node->rectangle = rectangle;
    // The image is stored unchecked, so an empty pointer reaches the visitor as an empty texture
    // field.
    node->texture = std::move(texture);
    return node;
}

void Scene2DTexturedRectangleNode::accept(Scene2DNodeVisitor& visitor)
{
    visitor.visitTexturedRectangleNode(*this);
}

} // namespace Korvel::Graphics::Scene2D
