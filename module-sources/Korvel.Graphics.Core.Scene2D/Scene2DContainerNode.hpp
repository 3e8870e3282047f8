// Children drawn in vector order, first at the back. The only node that changes after it is
// built: its children grow through add and addChild.
#pragma once

#include "Korvel.Graphics.Core.Scene2D/Scene2DNode.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"

namespace Korvel::Graphics::Scene2D {

class Scene2DContainerNode : public Scene2DNode {
    KORVEL_CLASS(Scene2DContainerNode, Scene2DNode)

public:
    Basl::Vector<Core::SharedPointer<Scene2DNode>> children;

    static Core::SharedPointer<Scene2DContainerNode> create();
    static Core::SharedPointer<Scene2DContainerNode> make() { return create(); }

    void accept(Scene2DNodeVisitor& visitor) override;
    // Appends other when it is not empty; answers this container.
    Core::SharedPointer<Scene2DNode> add(const Core::SharedPointer<Scene2DNode>& other) override;
    void addChild(const Core::SharedPointer<Scene2DNode>& child);
};

} // namespace Korvel::Graphics::Scene2D
