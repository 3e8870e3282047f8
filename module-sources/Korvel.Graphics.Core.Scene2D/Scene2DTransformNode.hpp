// Draws its child in the coordinate system of a 2D transform.
#pragma once

#include "Korvel.Graphics.Core.Scene2D/Scene2DNode.hpp"

#include "Korvel.Graphics.Core.Math/AffineTransform2D.hpp"

namespace Korvel::Graphics::Scene2D {

// Nested transform nodes each keep their own transform; nothing is combined when the tree is
// built, so that falls to the drawer.
class Scene2DTransformNode : public Scene2DNode {
    KORVEL_CLASS(Scene2DTransformNode, Scene2DNode)

public:
    Math::AffineTransform2D transform;
    Core::SharedPointer<Scene2DNode> child;

    static Core::SharedPointer<Scene2DTransformNode> create(
        Math::Float2 column0, Math::Float2 column1, Math::Float2 translation, Core::SharedPointer<Scene2DNode> child);
    static Core::SharedPointer<Scene2DTransformNode> createTranslation(
        Math::Float2 translation, Core::SharedPointer<Scene2DNode> child)
    {
        // Unit columns leave axes and scale alone, so only the offset acts: with (10, 20), the
        // child's point (3, 4) lands at (13, 24).
        return create({1.0f, 0.0f}, {0.0f, 1.0f}, translation, std::move(child));
    }
    void accept(Scene2DNodeVisitor& visitor) override;
};

} // namespace Korvel::Graphics::Scene2D
