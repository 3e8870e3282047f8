// Four 32-bit boolean lanes, as a vector comparison gives them; only bit 0 of a lane counts.
#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/Hash.hpp"

#include <cstdint>

namespace Korvel::Graphics::Math {

struct Boolean4 {
    std::uint32_t lanes[4] = {};

    static constexpr Boolean4 fromBools(bool x, bool y, bool z, bool w)
    {
        return {{std::uint32_t(x), std::uint32_t(y), std::uint32_t(z), std::uint32_t(w)}};
    }
};

// hashMix32 of each lane's bit 0, folded as h · 1664525 + next in 64 bits (all false gives 0).
constexpr std::uint64_t boolean4Hash(const Boolean4& b)
{
    std::uint64_t h = 0;
    for (std::uint32_t lane : b.lanes)
        h = h * 1664525u + Basl::hashMix32(lane & 1u);
    return h;
}

} // namespace Korvel::Graphics::Math
