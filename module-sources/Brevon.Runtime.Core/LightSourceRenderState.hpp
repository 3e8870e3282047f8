// The render state of a light: its object block and its shader record, rewritten from the
// light's world transform by type whenever the light's render object is refreshed.
#pragma once
#include "Brevon.Runtime.Core/LightSourceData.hpp"
#include "Brevon.Runtime.Core/RenderState.hpp"

#include <cstdint>

namespace Brevon::Runtime {

enum class LightType : std::uint32_t {
    Point = 0,
    Directional = 1,
    Spot = 2,
};

class LightSourceRenderState : public RenderState {
    KORVEL_CLASS(LightSourceRenderState, RenderState)

public:
    static Core::SharedPointer<LightSourceRenderState> create();

    // Also the record's position (and a spot light's direction): a directional light shines
    // along its local +z axis. An unknown type raises UnreachableCase.
    void setTransform(const Math::ReversibleAffineTransform& world) override;

    LightSourceData lightSourceData;
    LightType lightType = LightType::Point;
    bool castShadows = false;
    float shadowConeAngle = 45.0f; // degrees; a spot light's shadow map covers twice this angle
};

} // namespace Brevon::Runtime
