// The block that the scene renderer copies into a metallic-roughness material's uniform buffer;
// its layout is the shaders'.
#pragma once
#include "Korvel.Graphics.Core.Math/Float4.hpp"

#include <cstddef>
#include <cstdint>

namespace Brevon::Runtime {

struct alignas(16) MetallicRoughnessMaterialStateData {
    Korvel::Graphics::Math::Float4 emission{0.0f, 0.0f, 0.0f, 0.0f};
    Korvel::Graphics::Math::Float4 albedo{1.0f, 1.0f, 1.0f, 1.0f};
    float metallicFactor = 0.0f;
    float roughnessFactor = 0.55f;
    float alphaCutoff = 0.0f;
    std::uint32_t reserved = 0;
};
static_assert(sizeof(MetallicRoughnessMaterialStateData) == 48);
static_assert(offsetof(MetallicRoughnessMaterialStateData, albedo) == 16);
static_assert(offsetof(MetallicRoughnessMaterialStateData, metallicFactor) == 32);
static_assert(offsetof(MetallicRoughnessMaterialStateData, alphaCutoff) == 40);

} // namespace Brevon::Runtime
