// A light's entry in its layer's render-object list; the scene renderer reads the light through it.
#pragma once
#include "Brevon.Runtime.Core/LightSourceRenderState.hpp"
#include "Brevon.Runtime.Core/RenderObject.hpp"

namespace Brevon::Runtime {

class LightRenderObject : public RenderObject {
    KORVEL_CLASS(LightRenderObject, RenderObject)

public:
    bool isLightSource() const override { return true; }
    // Keeps lights apart from the objects that are drawn, although both share a list.
    bool isRenderable() const override { return false; }

    const LightSourceRenderState& lightState() const
    {
        // The cast is unchecked: renderState must be set and hold a LightSourceRenderState. The
        // reference is valid only as long as that state lives.
        return static_cast<const LightSourceRenderState&>(*renderState);
    }
    Core::SharedPointer<LightSourceRenderState> getLightState() const
    {
        // Shares ownership, for callers that keep the state longer than this object does.
        return Core::staticPointerCast<LightSourceRenderState>(renderState);
    }
    // Returned by value, so later changes to the state do not reach it.
    Math::ReversibleAffineTransform getTransform() const { return renderState->transform; }
    bool castsShadows() const { return lightState().castShadows; }
    LightType getLightType() const { return lightState().lightType; }
    Math::Float4 getPositionOrDirection() const { return lightState().lightSourceData.position; }
};

} // namespace Brevon::Runtime
