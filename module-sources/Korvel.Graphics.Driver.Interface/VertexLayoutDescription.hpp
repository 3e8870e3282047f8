// The vertex input of a pipeline: attributes and one stride per vertex buffer. Also the key of
// the vertex-layout cache. The attribute's five 32-bit fields are handed to the GPU layer as
// they lie.
#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"

#include <cstdint>

namespace Korvel::Graphics::Driver {

struct VertexAttributeDescription {
    std::uint32_t buffer = 0;   // index of the vertex buffer
    std::uint32_t location = 0; // shader input location
    std::uint32_t format = 0;   // pixel format number
    std::uint32_t offset = 0;   // bytes inside the vertex
    std::uint32_t divisor = 0;  // 0 per vertex, n per n instances

    friend constexpr bool operator==(const VertexAttributeDescription&, const VertexAttributeDescription&) = default;
};
static_assert(sizeof(VertexAttributeDescription) == 20);

struct VertexLayoutDescription {
    Basl::Vector<VertexAttributeDescription> attributes;
    Basl::Vector<std::uint32_t> strides; // bytes, in buffer order

    void addAttribute(const VertexAttributeDescription& attribute) { attributes.add(attribute); }
    void addStride(std::uint32_t stride) { strides.add(stride); }

    bool equals(const VertexLayoutDescription& other) const;
    std::uint64_t hash() const;
};

} // namespace Korvel::Graphics::Driver
