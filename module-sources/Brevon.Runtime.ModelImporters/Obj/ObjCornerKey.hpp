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

    // All three indices mixed in turn under the seed. An exclusive or of one mix per index gives
    // every corner whose position and texture coordinate are equal the same hash, so that a file of
    // such corners fills one probe run and takes quadratic time; with a seed the file cannot
    // know, no choice of indices gathers corners more often than chance does.
    std::uint64_t hash(std::uint64_t seed) const
    {
        const std::uint64_t first = Basl::hashMix64(seed ^ (std::uint64_t(position) << 32 | texcoord));
        return Basl::hashMix64(first ^ normal);
    }

    friend bool operator==(const ObjCornerKey&, const ObjCornerKey&) = default;
};

} // namespace Brevon::Runtime
