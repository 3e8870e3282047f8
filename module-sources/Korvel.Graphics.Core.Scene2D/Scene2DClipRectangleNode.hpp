// Draws its child clipped to a rectangle.
#pragma once

#include "Korvel.Graphics.Core.Scene2D/Scene2DNode.hpp"

#include "Korvel.Graphics.Core.Math/Rectangle.hpp"

namespace Korvel::Graphics::Scene2D {

// Pairs a subtree with the rectangle that bounds its drawing; the clip belongs to this node, so
// siblings are outside its reach.
class Scene2DClipRectangleNode : public Scene2DNode {
    KORVEL_CLASS(Scene2DClipRectangleNode, Scene2DNode)

public:
    Math::Rectangle rectangle;
    // May be empty; acceptIfPresent lets a drawer skip it.
    Core::SharedPointer<Scene2DNode> child;

    static Core::SharedPointer<Scene2DClipRectangleNode> create(
        const Math::Rectangle& rectangle, Core::SharedPointer<Scene2DNode> child);
    void accept(Scene2DNodeVisitor& visitor) override;
};

} // namespace Korvel::Graphics::Scene2D
