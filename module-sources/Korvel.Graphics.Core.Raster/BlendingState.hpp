// The blend record that pipeline descriptions, render-state overrides and the software
// renderer carry: six bytes in the Direct3D 12 blend numbering.
#pragma once

#include "Korvel.Graphics.Core.Math/Float4.hpp"

#include <cstdint>

namespace Korvel::Graphics::Raster {

enum class BlendFactor : std::uint8_t {
    Zero = 1,
    One = 2,
    SourceColor = 3,
    InverseSourceColor = 4,
    SourceAlpha = 5,
    InverseSourceAlpha = 6,
    DestinationAlpha = 7,
    InverseDestinationAlpha = 8,
    DestinationColor = 9,
    InverseDestinationColor = 10,
    SourceAlphaSaturated = 11,
    BlendConstant = 14,
    InverseBlendConstant = 15,
    SecondSourceColor = 16,
    InverseSecondSourceColor = 17,
    SecondSourceAlpha = 18,
    InverseSecondSourceAlpha = 19,
};

enum class BlendOperation : std::uint8_t {
    Add = 1,
    Subtract = 2, // source term minus destination term
    ReverseSubtract = 3,
    Minimum = 4,
    Maximum = 5,
};

// The blending-mode byte of Scene2D blending nodes and the software canvas; a number above 5
// replaces as 0 does.
enum class BlendingMode : std::uint8_t {
    Replace = 0,
    KeepDestination = 1,
    AlphaBlend = 2,
    PremultipliedAlpha = 3,
    AlphaBlendAlphaAdded = 4,
    PremultipliedAlphaAlphaAdded = 5,
};

struct BlendingState {
    BlendFactor sourceFactor{};
    BlendFactor destinationFactor{};
    BlendOperation operation{};
    BlendFactor sourceAlphaFactor{};
    BlendFactor destinationAlphaFactor{};
    BlendOperation alphaOperation{};

    bool equals(const BlendingState& other) const { return *this == other; }
    bool differs(const BlendingState& other) const { return !(*this == other); }
    // hashMix32 of each byte, combined by exclusive or.
    std::uint64_t hash() const;

    // The software blend of a source over a destination with the blend constant and the
    // second source; nothing is clamped.
    Math::Float4 blendColors(
        Math::Float4 source, Math::Float4 destination, Math::Float4 constant, Math::Float4 secondSource) const;

    friend constexpr bool operator==(const BlendingState&, const BlendingState&) = default;
};
static_assert(sizeof(BlendingState) == 6);

BlendingState blendingStateForMode(BlendingMode mode);

} // namespace Korvel::Graphics::Raster
