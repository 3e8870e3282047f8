// The outline of a rectangle.
#pragma once

#include "Korvel.Graphics.Core.Scene2D/CornerColors.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DNode.hpp"

#include "Korvel.Graphics.Core.Math/Float4.hpp"
#include "Korvel.Graphics.Core.Math/Rectangle.hpp"

namespace Korvel::Graphics::Scene2D {

// Keeps the same rectangle and corner colours as a filled rectangle, plus the widths that make it
// an outline.
class Scene2DBorderRectangleNode : public Scene2DNode {
    KORVEL_CLASS(Scene2DBorderRectangleNode, Scene2DNode)

public:
    Math::Rectangle rectangle;
    CornerColors colors;
    // One width per side; create sets the four to the same value.
    Math::Float4 borderWidths;

    static Core::SharedPointer<Scene2DBorderRectangleNode> create(
        const Math::Rectangle& rectangle, Math::Color color, float width);
    // The width is 1.0 in the units of the rectangle, so it is one pixel where a unit is a pixel.
    static Core::SharedPointer<Scene2DBorderRectangleNode> createOnePixel(
        const Math::Rectangle& rectangle, Math::Color color)
    {
        return create(rectangle, color, 1.0f);
    }
    void accept(Scene2DNodeVisitor& visitor) override;
};

} // namespace Korvel::Graphics::Scene2D
