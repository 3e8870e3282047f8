// The 64-byte interleaved vertex that the OBJ importer writes, laid out as the engine's
// generic vertex (what ModelAsset::addGenericVertexBinding describes).
#pragma once

#include <cstddef>

namespace Brevon::Runtime {

struct ObjVertex {
    float position[3] = {0.0f, 0.0f, 0.0f};
    float normal[3] = {0.0f, 0.0f, 0.0f};
    float texcoord[2] = {0.0f, 0.0f};
    float tangent[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
};

static_assert(sizeof(ObjVertex) == 64 && offsetof(ObjVertex, normal) == 12 && offsetof(ObjVertex, texcoord) == 24 &&
              offsetof(ObjVertex, tangent) == 32 && offsetof(ObjVertex, color) == 48);

} // namespace Brevon::Runtime
