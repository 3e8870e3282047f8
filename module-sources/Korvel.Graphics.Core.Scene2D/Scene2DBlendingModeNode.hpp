#pragma once
// Draws its child under a blending mode (the numbering of BlendingMode).
#include "Korvel.Graphics.Core.Scene2D/Scene2DNode.hpp"

#include <cstdint>

namespace Korvel::Graphics::Scene2D {

class Scene2DBlendingModeNode : public Scene2DNode {
    KORVEL_CLASS(Scene2DBlendingModeNode, Scene2DNode)

    Core::SharedPointer<Scene2DNode> child;
    std::uint8_t blendingMode = 0;

    static Core::SharedPointer<Scene2DBlendingModeNode> create(
        std::uint8_t blendingMode, Core::SharedPointer<Scene2DNode> child);
    void accept(Scene2DNodeVisitor& visitor) override;
};

} // namespace Korvel::Graphics::Scene2D
