/*
 * Turns a light's world transform into the position and direction fields of its shader record, by
 * light type. The base class takes the transform first, then the switch writes just the fields the
 * type uses, so a spot direction set earlier stays in the record of a point light.
 */
#include "Brevon.Runtime.Core/LightSourceRenderState.hpp"

#include "Korvel.Core/ObjectFactory.hpp"
#include "Korvel.Core/Raise.hpp"

namespace Brevon::Runtime {
namespace {

Math::Float4 withW(Math::Float3 v, float w)
{
    return {v.x, v.y, v.z, w};
}

} // namespace

Core::SharedPointer<LightSourceRenderState> LightSourceRenderState::create()
{
    return Core::makeSharedObject<LightSourceRenderState>();
}

void LightSourceRenderState::setTransform(const Math::ReversibleAffineTransform& world)
{
    RenderState::setTransform(world);
    const Math::Float3 forward = world.transformVector({0.0f, 0.0f, 1.0f});
    switch (lightType) {
    case LightType::Point: lightSourceData.position = withW(world.translation(), 1.0f); break;
    // The w of 0 marks a direction; a light with the identity transform gets (0, 0, 1, 0).
    case LightType::Directional: lightSourceData.position = withW(forward, 0.0f); break;
    case LightType::Spot:
        lightSourceData.position = withW(world.translation(), 1.0f);
        lightSourceData.spotDirection = forward;
        break;
    default: Core::raiseUnreachableCase();
    }
}

} // namespace Brevon::Runtime
