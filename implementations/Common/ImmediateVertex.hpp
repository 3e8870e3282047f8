// One vertex of the immediate renderer, as its vertex layout describes it to the GPU.
#pragma once

#include "Common/Matrix4x4.hpp"

#include <cstddef>

namespace OrixCommon {

struct ImmediateVertex {
    std::array<float, 2> texcoord; // location 3
    Vector3 normal;                // location 2
    Vector3 position;              // location 0
    Vector4 color;                 // location 1
};

static_assert(sizeof(ImmediateVertex) == 48 && offsetof(ImmediateVertex, normal) == 8 &&
              offsetof(ImmediateVertex, position) == 20 && offsetof(ImmediateVertex, color) == 32);

} // namespace OrixCommon
