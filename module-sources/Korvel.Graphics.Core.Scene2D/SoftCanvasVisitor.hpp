// Draws a Scene2D tree on a software canvas. Every node that changes the canvas state
// (transform, blending mode, paint, font, clip) puts it back when it is done, also when an
// error unwinds through it.
#pragma once

#include "Korvel.Graphics.Core.Scene2D/Scene2DNodeVisitor.hpp"
#include "Korvel.Graphics.Core.Scene2D/SoftCanvas.hpp"

#include "Korvel.Graphics.Core.Math/Color.hpp"

namespace Korvel::Graphics::Scene2D {

class Scene2DNode;

class SoftCanvasVisitor final : public Scene2DNodeVisitor {
public:
    explicit SoftCanvasVisitor(SoftCanvas& canvas) : canvas(&canvas) { }

    void visitBlendingModeNode(Scene2DBlendingModeNode& node) override;
    void visitBorderRectangleNode(Scene2DBorderRectangleNode& node) override;
    void visitClipRectangleNode(Scene2DClipRectangleNode& node) override;
    void visitContainerNode(Scene2DContainerNode& node) override;
    void visitRectangleNode(Scene2DRectangleNode& node) override;
    void visitTriangleNode(Scene2DTriangleNode& node) override;
    void visitTextNode(Scene2DTextNode& node) override;
    void visitTexturedRectangleNode(Scene2DTexturedRectangleNode& node) override;
    void visitTransformNode(Scene2DTransformNode& node) override;

    SoftCanvas* canvas;
};

// One drawing: a canvas on the target, cleared with clearColor, the tree drawn, the canvas
// released (which ends the drawing). Nothing happens when the target refuses.
void drawScene2DTree(SoftCanvasTarget& target, Math::Color clearColor, const Core::SharedPointer<Scene2DNode>& root);

} // namespace Korvel::Graphics::Scene2D
