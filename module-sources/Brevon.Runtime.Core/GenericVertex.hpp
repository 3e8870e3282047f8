// The engine's one vertex format, 64 bytes interleaved, shared by the mesh builder and the model
// importers. Shader input locations: position 0, texcoord 1, color 2, normal 3, tangent4 4.
#pragma once
#include "Brevon.Runtime.Core/PackedFloat3.hpp"
#include "Brevon.Runtime.Core/RuntimeNamespaces.hpp"

#include "Korvel.Graphics.Driver.Interface/VertexLayoutDescription.hpp"

#include "Korvel.Graphics.Core.Math/Float2.hpp"
#include "Korvel.Graphics.Core.Math/Float4.hpp"

#include <cstddef>
#include <cstdint>

namespace Brevon::Runtime {

struct alignas(16) GenericVertex {
    PackedFloat3 position;
    PackedFloat3 normal;
    Math::Float2 texcoord;
    Math::Float4 tangent4; // xyz tangent, w handedness
    Math::Float4 color;

    void setPosition(Math::Float3 v) { position = v; }
    void setNormal(Math::Float3 v) { normal = v; }
};
static_assert(sizeof(GenericVertex) == 64);
static_assert(offsetof(GenericVertex, normal) == 12 && offsetof(GenericVertex, texcoord) == 24);
static_assert(offsetof(GenericVertex, tangent4) == 32 && offsetof(GenericVertex, color) == 48);

// Locations 0-4: what a submesh of generic vertices offers the shaders.
inline constexpr std::uint32_t genericVertexAttributeMask = 0x1F;

// The interleaved layout of one buffer of generic vertices.
Driver::VertexLayoutDescription genericVertexLayoutDescription();

} // namespace Brevon::Runtime
