// The lighting block of one scene layer at set 2, binding 0, byte for byte as the shaders read
// it: the hemisphere ambient, the shadow-map size, the sun and up to sixteen lights.
#pragma once
#include "Brevon.SceneRenderingPipeline.Forward/ForwardNamespaces.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/ForwardShaderInterface.h"

#include "Brevon.Runtime.Core/LightSourceData.hpp"
#include "Brevon.Runtime.Core/PackedFloat3.hpp"

#include "Korvel.Graphics.Core.Math/Float2.hpp"
#include "Korvel.Graphics.Core.Math/Float4.hpp"

#include <cstddef>
#include <cstdint>

namespace Brevon::Forward {

struct alignas(16) GlobalLightingStateData {
    Math::Float4 groundLighting{0.0f, 0.0f, 0.0f, 0.0f}; // w 0
    Math::Float4 skyLighting{0.0f, 0.0f, 0.0f, 0.0f};    // w 0
    Math::Float2 shadowMapExtent;
    Math::Float2 shadowMapInverseExtent;
    Runtime::PackedFloat3 sunDirection;
    std::int32_t numberOfLights = 0;
    Runtime::LightSourceData lightSources[MAXIMUM_LIGHT_COUNT];
};
static_assert(sizeof(Runtime::LightSourceData) == LIGHT_SOURCE_DATA_SIZE);
static_assert(sizeof(GlobalLightingStateData) == GLOBAL_LIGHTING_STATE_SIZE);
static_assert(offsetof(GlobalLightingStateData, skyLighting) == 16);
static_assert(offsetof(GlobalLightingStateData, shadowMapExtent) == 32);
static_assert(offsetof(GlobalLightingStateData, shadowMapInverseExtent) == 40);
static_assert(offsetof(GlobalLightingStateData, sunDirection) == 48);
static_assert(offsetof(GlobalLightingStateData, numberOfLights) == 60);
static_assert(offsetof(GlobalLightingStateData, lightSources) == 64);

} // namespace Brevon::Forward
