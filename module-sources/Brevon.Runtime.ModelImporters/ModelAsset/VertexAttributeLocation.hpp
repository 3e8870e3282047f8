// The shader input location of a vertex attribute.
#pragma once

#include <cstdint>

namespace Brevon::Runtime {

enum class VertexAttributeLocation : std::int32_t {
    Position = 0,
    Texcoord0 = 1,
    Color = 2,
    Normal = 3,
    Tangent4 = 4,
    Texcoord1 = 5,
    Joints = 6,
    Weights = 7,
};

} // namespace Brevon::Runtime
