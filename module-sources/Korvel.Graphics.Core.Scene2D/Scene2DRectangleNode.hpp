// A filled rectangle with a colour per corner.
#pragma once

#include "Korvel.Graphics.Core.Scene2D/CornerColors.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DNode.hpp"

#include "Korvel.Graphics.Core.Math/Rectangle.hpp"

namespace Korvel::Graphics::Scene2D {

// Solid fills and gradients are the same kind of node, so a drawer needs one operation for both.
class Scene2DRectangleNode : public Scene2DNode {
    KORVEL_CLASS(Scene2DRectangleNode, Scene2DNode)

public:
    Math::Rectangle rectangle;
    // Each corner can be set separately, for instance to make a horizontal gradient, which has no
    // create function here.
    CornerColors colors;

    static Core::SharedPointer<Scene2DRectangleNode> create(const Math::Rectangle& rectangle, Math::Color color);
    static Core::SharedPointer<Scene2DRectangleNode> createVerticalGradient(
        const Math::Rectangle& rectangle, Math::Color top, Math::Color bottom);
    void accept(Scene2DNodeVisitor& visitor) override;
};

} // namespace Korvel::Graphics::Scene2D
