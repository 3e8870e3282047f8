// The base of the immutable 2D display-list nodes. A node answers accept by calling the one
// visitor operation of its kind; it never walks its children itself. Trees must hold no
// cycle: the drawers walk them recursively.
#pragma once

#include "Korvel.Core/Shareable.hpp"

namespace Korvel::Graphics::Scene2D {

class Scene2DNodeVisitor;

class Scene2DNode : public Core::Shareable {
    KORVEL_CLASS(Scene2DNode, Core::Shareable)

public:
    virtual void accept(Scene2DNodeVisitor& visitor) = 0;
    // other empty: this node; otherwise a new container holding [this, other]. A container
    // appends instead, so a.add(b).add(c) gives one container [a, b, c].
    virtual Core::SharedPointer<Scene2DNode> add(const Core::SharedPointer<Scene2DNode>& other);

    static void acceptIfPresent(Scene2DNodeVisitor& visitor, const Core::SharedPointer<Scene2DNode>& node)
    {
        if (node)
            node->accept(visitor);
    }
};

} // namespace Korvel::Graphics::Scene2D
