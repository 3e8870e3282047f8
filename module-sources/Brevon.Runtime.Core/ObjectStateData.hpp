// The per-object block that the scene renderer uploads for every drawn node and the shaders read
// as it lies: the world transform's matrix and inverse, a colour and a visibility word.
#pragma once
#include "Korvel.Graphics.Core.Math/Float4.hpp"
#include "Korvel.Graphics.Core.Math/Float4x4.hpp"

#include <cstddef>
#include <cstdint>

namespace Brevon::Runtime {

struct alignas(16) ObjectStateData {
    Korvel::Graphics::Math::Float4x4 matrix;
    Korvel::Graphics::Math::Float4x4 inverseMatrix;
    Korvel::Graphics::Math::Float4 color{1.0f, 1.0f, 1.0f, 1.0f};
    std::uint32_t visible = 1;
    std::uint32_t reserved = 0;
    std::uint32_t reserved2 = 0;
    std::uint32_t reserved3 = 0;
};
static_assert(sizeof(ObjectStateData) == 160);
static_assert(offsetof(ObjectStateData, inverseMatrix) == 64 && offsetof(ObjectStateData, color) == 128);
static_assert(offsetof(ObjectStateData, visible) == 144);

} // namespace Brevon::Runtime
