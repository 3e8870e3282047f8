// Three float32 components without a fourth lane: the 12-byte vectors of vertex records and
// shader blocks, where Math::Float3 (16 bytes) would not fit the layout.
#pragma once
#include "Korvel.Graphics.Core.Math/Float3.hpp"

namespace Brevon::Runtime {

struct PackedFloat3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr PackedFloat3() = default;
    constexpr PackedFloat3(float x, float y, float z) : x(x), y(y), z(z) { }
    constexpr PackedFloat3(Korvel::Graphics::Math::Float3 v) : x(v.x), y(v.y), z(v.z) { }

    constexpr Korvel::Graphics::Math::Float3 unpacked() const { return {x, y, z}; }

    friend constexpr bool operator==(const PackedFloat3&, const PackedFloat3&) = default;
};
static_assert(sizeof(PackedFloat3) == 12);

} // namespace Brevon::Runtime
