// Draws its child under a blending mode.
#pragma once

#include "Korvel.Graphics.Core.Scene2D/Scene2DNode.hpp"

#include "Korvel.Graphics.Core.Raster/BlendingState.hpp"

namespace Korvel::Graphics::Scene2D {

// Holds one subtree and the mode for it; several nodes share a mode when a container is the child.
class Scene2DBlendingModeNode : public Scene2DNode {
    KORVEL_CLASS(Scene2DBlendingModeNode, Scene2DNode)

public:
    Core::SharedPointer<Scene2DNode> child;
    // The braces give a node made without create a zero-initialised mode instead of an
    // indeterminate one.
    Raster::BlendingMode blendingMode{};

    static Core::SharedPointer<Scene2DBlendingModeNode> create(
        Raster::BlendingMode blendingMode, Core::SharedPointer<Scene2DNode> child);
    void accept(Scene2DNodeVisitor& visitor) override;
};

} // namespace Korvel::Graphics::Scene2D
