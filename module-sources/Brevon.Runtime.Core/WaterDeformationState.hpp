// The wave description the water shaders read, byte for byte: five harmonics, each a radial wave
// around a centre or a directional one along a direction.
#pragma once
#include "Korvel.Graphics.Core.Math/Float2.hpp"
#include "Korvel.Graphics.Core.Math/Float4.hpp"

#include <cstddef>
#include <cstdint>

namespace Brevon::Runtime {

struct WaterDeformationStateHarmonic {
    Korvel::Graphics::Math::Float2 centerOrDirection;
    float amplitude = 0.0f;
    float frequency = 0.0f;
    float padding1 = 0.0f;
    float padding2 = 0.0f;
    float padding3 = 0.0f;
    std::uint32_t isRadial = 0; // 1 radial, 0 directional
};
static_assert(sizeof(WaterDeformationStateHarmonic) == 32);

inline constexpr std::uint32_t waterHarmonicCount = 5;

struct alignas(16) WaterDeformationState {
    Korvel::Graphics::Math::Float2 clipMapPeriod;
    std::uint8_t gap[8] = {};
    Korvel::Graphics::Math::Float4 padding{0.0f, 0.0f, 0.0f, 0.0f};
    WaterDeformationStateHarmonic harmonics[waterHarmonicCount];
};
static_assert(sizeof(WaterDeformationState) == 192);
static_assert(offsetof(WaterDeformationState, padding) == 16 && offsetof(WaterDeformationState, harmonics) == 32);

} // namespace Brevon::Runtime
