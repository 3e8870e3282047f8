// The unit that a scene layer lists and the scene renderer draws or lights: a renderable's or a
// light's entry, with bounds in its owner's space and in world space. It holds its owner only
// weakly and is refreshed from the owner's world transform when the owner or an ancestor moved.
#pragma once
#include "Brevon.Runtime.Core/RenderState.hpp"

#include "Korvel.Graphics.Core.Math/Box.hpp"

#include "Korvel.Core/WeakPointer.hpp"

namespace Brevon::Runtime {

class AbstractSceneNode;

class RenderObject : public Core::Shareable {
    KORVEL_CLASS(RenderObject, Core::Shareable)

public:
    virtual bool isLightSource() const = 0;
    virtual bool isRenderable() const = 0;

    // Brings world bounds and render state up to date from a live owner; a dead owner leaves
    // the object stale.
    void ensureUpToDate();

    Core::SharedPointer<RenderState> renderState;
    Math::Box localBoundingBox;
    Math::Box worldBoundingBox;
    Core::WeakPointer<AbstractSceneNode> owner;
    bool upToDate = false; // cleared whenever the owner's world transform may have changed
};

} // namespace Brevon::Runtime
