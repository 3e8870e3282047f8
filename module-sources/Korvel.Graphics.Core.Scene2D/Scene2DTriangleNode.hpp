// A triangle with a colour per vertex.
#pragma once

#include "Korvel.Graphics.Core.Scene2D/Scene2DNode.hpp"

#include "Korvel.Graphics.Core.Math/Color.hpp"
#include "Korvel.Graphics.Core.Math/Rectangle.hpp"

namespace Korvel::Graphics::Scene2D {

class Scene2DTriangleNode : public Scene2DNode {
    KORVEL_CLASS(Scene2DTriangleNode, Scene2DNode)

public:
    // The union of the three points.
    Math::Rectangle bounds;
    Math::Float2 p1, p2, p3;
    Math::Color c1, c2, c3;

    static Core::SharedPointer<Scene2DTriangleNode> create(
        Math::Float2 p1, Math::Color c1, Math::Float2 p2, Math::Color c2, Math::Float2 p3, Math::Color c3);
    void accept(Scene2DNodeVisitor& visitor) override;
};

} // namespace Korvel::Graphics::Scene2D
