#pragma once
// What the stencil test does on one face. Operations: 0 keep, 1 zero, 2 replace, 3 invert,
// 4 increment and clamp, 5 increment and wrap, 6 decrement and clamp, 7 decrement and wrap.
#include <cstdint>

namespace Korvel::Graphics::Driver {

struct StencilFaceState {
    std::uint8_t failOperation = 0;
    std::uint8_t depthFailOperation = 0;
    std::uint8_t passOperation = 0; // stencil and depth passed
    std::uint8_t compareFunction = 0;

    friend constexpr bool operator==(const StencilFaceState&, const StencilFaceState&) = default;
};

} // namespace Korvel::Graphics::Driver
