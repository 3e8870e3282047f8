// The shader record of one light, byte for byte as the forward pipeline's shaders read it. The
// engine fills position, intensity, the spot direction and the cone values; the scene renderer
// fills the shadow fields.
#pragma once
#include "Brevon.Runtime.Core/PackedFloat3.hpp"

#include "Korvel.Graphics.Core.Math/Float4.hpp"
#include "Korvel.Graphics.Core.Math/Float4x4.hpp"

#include <cstddef>

namespace Brevon::Runtime {

struct alignas(16) LightSourceData {
    // (world position, 1) for point and spot lights, (direction, 0) for a directional one.
    Korvel::Graphics::Math::Float4 position{0.0f, 0.0f, 0.0f, 0.0f};
    Korvel::Graphics::Math::Float4 intensity{1.0f, 1.0f, 1.0f, 1.0f}; // the light colour
    PackedFloat3 spotDirection;
    float shadowMapLayer = 0.0f;
    float innerCosCutoff = -1.0f;
    float outerCosCutoff = -1.0f;
    float spotExponent = 1.0f;
    float radius = 3.0f;
    Korvel::Graphics::Math::Float4 cascadeSplitOffsets{0.0f, 0.0f, 0.0f, 0.0f};
    Korvel::Graphics::Math::Float4 cascadeFrustumPlane{0.0f, 0.0f, 0.0f, 0.0f};
    Korvel::Graphics::Math::Float4x4 shadowMapTransform;
    Korvel::Graphics::Math::Float4x4 shadowMapTransform2;
    Korvel::Graphics::Math::Float4x4 shadowMapTransform3;
    Korvel::Graphics::Math::Float4x4 shadowMapTransform4;
};
static_assert(sizeof(LightSourceData) == 352);
static_assert(offsetof(LightSourceData, spotDirection) == 32 && offsetof(LightSourceData, shadowMapLayer) == 44);
static_assert(offsetof(LightSourceData, radius) == 60 && offsetof(LightSourceData, cascadeSplitOffsets) == 64);
static_assert(offsetof(LightSourceData, shadowMapTransform) == 96);
static_assert(offsetof(LightSourceData, shadowMapTransform4) == 288);

} // namespace Brevon::Runtime
