// An image stretched over a rectangle.
#pragma once

#include "Korvel.Graphics.Core.Scene2D/Scene2DNode.hpp"

#include "Korvel.Graphics.Core.Raster/Raster/DrawableImage.hpp"

#include "Korvel.Graphics.Core.Math/Rectangle.hpp"

namespace Korvel::Graphics::Scene2D {

// Holds the image by shared pointer, so it stays alive as long as the node does.
class Scene2DTexturedRectangleNode : public Scene2DNode {
    KORVEL_CLASS(Scene2DTexturedRectangleNode, Scene2DNode)

public:
    // The target area; its size is given by the caller and not taken from the image.
    Math::Rectangle rectangle;
    Core::SharedPointer<Raster::DrawableImage> texture;

    static Core::SharedPointer<Scene2DTexturedRectangleNode> create(
        Core::SharedPointer<Raster::DrawableImage> texture, const Math::Rectangle& rectangle);
    void accept(Scene2DNodeVisitor& visitor) override;
};

} // namespace Korvel::Graphics::Scene2D
