#pragma once
// The blend record that pipeline descriptions, render-state overrides and the software
// renderer carry: six bytes in the Direct3D 12 blend numbering.
#include "Korvel.Graphics.Core.Math/Float4.hpp"

#include <cstdint>

namespace Korvel::Graphics::Raster {

namespace BlendFactor {
inline constexpr std::uint8_t Zero = 1;
inline constexpr std::uint8_t One = 2;
inline constexpr std::uint8_t SourceColor = 3;
inline constexpr std::uint8_t InverseSourceColor = 4;
inline constexpr std::uint8_t SourceAlpha = 5;
inline constexpr std::uint8_t InverseSourceAlpha = 6;
inline constexpr std::uint8_t DestinationAlpha = 7;
inline constexpr std::uint8_t InverseDestinationAlpha = 8;
inline constexpr std::uint8_t DestinationColor = 9;
inline constexpr std::uint8_t InverseDestinationColor = 10;
inline constexpr std::uint8_t SourceAlphaSaturated = 11;
inline constexpr std::uint8_t BlendConstant = 14;
inline constexpr std::uint8_t InverseBlendConstant = 15;
inline constexpr std::uint8_t SecondSourceColor = 16;
inline constexpr std::uint8_t InverseSecondSourceColor = 17;
inline constexpr std::uint8_t SecondSourceAlpha = 18;
inline constexpr std::uint8_t InverseSecondSourceAlpha = 19;
} // namespace BlendFactor

namespace BlendOperation {
inline constexpr std::uint8_t Add = 1;
inline constexpr std::uint8_t Subtract = 2; // source term minus destination term
inline constexpr std::uint8_t ReverseSubtract = 3;
inline constexpr std::uint8_t Minimum = 4;
inline constexpr std::uint8_t Maximum = 5;
} // namespace BlendOperation

// The blending-mode byte of Scene2D blending nodes and the software canvas.
namespace BlendingMode {
inline constexpr std::uint8_t Replace = 0; // also every number above 5
inline constexpr std::uint8_t KeepDestination = 1;
inline constexpr std::uint8_t AlphaBlend = 2;
inline constexpr std::uint8_t PremultipliedAlpha = 3;
inline constexpr std::uint8_t AlphaBlendAlphaAdded = 4;
inline constexpr std::uint8_t PremultipliedAlphaAlphaAdded = 5;
} // namespace BlendingMode

struct BlendingState {
    std::uint8_t sourceFactor = 0;
    std::uint8_t destinationFactor = 0;
    std::uint8_t operation = 0;
    std::uint8_t sourceAlphaFactor = 0;
    std::uint8_t destinationAlphaFactor = 0;
    std::uint8_t alphaOperation = 0;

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

BlendingState blendingStateForMode(std::uint8_t mode);

} // namespace Korvel::Graphics::Raster
