// What a scene node keeps for the scene renderer: the object block of its world transform. The
// node's render objects share it and push the world transform into it when they are refreshed.
#pragma once
#include "Brevon.Runtime.Core/ObjectStateData.hpp"
#include "Brevon.Runtime.Core/RuntimeNamespaces.hpp"

#include "Korvel.Graphics.Core.Math/ReversibleAffineTransform.hpp"

#include "Korvel.Core/Shareable.hpp"

namespace Brevon::Runtime {

class RenderState : public Core::Shareable {
    KORVEL_CLASS(RenderState, Core::Shareable)

public:
    virtual bool hasObjectStateData() const { return true; }
    // Keeps the transform and recomputes both matrices of the block.
    virtual void setTransform(const Math::ReversibleAffineTransform& world);

    ObjectStateData objectStateData;
    Math::ReversibleAffineTransform transform; // the last one given to setTransform
};

} // namespace Brevon::Runtime
