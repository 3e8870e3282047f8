// The corner of an OBJ face: its position, texture-coordinate and normal indices, 0-based.
// Corners with equal keys share one vertex of the import.
#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/Hash.hpp"

#include <cstdint>

namespace Brevon::Runtime {

struct ObjCornerKey {
    // A component that the corner does not give; no list index of a file ever takes it, so a
    // corner without a component never shares the key of one that names an element.
    static constexpr std::uint32_t absent = 0xffffffffu;

    std::uint32_t position = absent;
    std::uint32_t texcoord = absent;
    std::uint32_t normal = absent;

    std::uint64_t hash() const
    {
        return Basl::hashMix32(position) ^ Basl::hashMix32(texcoord) ^ Basl::hashMix32(normal);
    }

    friend bool operator==(const ObjCornerKey&, const ObjCornerKey&) = default;
};

} // namespace Brevon::Runtime
