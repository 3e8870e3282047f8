// What the stencil test does on one face.
#pragma once

#include "Korvel.Graphics.Driver.Interface/CompareFunction.hpp"

#include <cstdint>

namespace Korvel::Graphics::Driver {

enum class StencilOperation : std::uint8_t {
    Keep = 0,
    Zero = 1,
    Replace = 2,
    Invert = 3,
    IncrementAndClamp = 4,
    IncrementAndWrap = 5,
    DecrementAndClamp = 6,
    DecrementAndWrap = 7,
};

struct StencilFaceState {
    StencilOperation failOperation{};
    StencilOperation depthFailOperation{};
    StencilOperation passOperation{}; // stencil and depth passed
    CompareFunction compareFunction{};

    friend constexpr bool operator==(const StencilFaceState&, const StencilFaceState&) = default;
};

} // namespace Korvel::Graphics::Driver
