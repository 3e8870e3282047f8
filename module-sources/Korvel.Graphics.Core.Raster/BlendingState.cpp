/*
 * Evaluates a blend in software and builds the ready-made states for the blending modes.
 * blendColors gathers its four inputs into one record, asks colorFactor and alphaFactor for the
 * weights of source and destination, and joins the weighted terms with combine. Colour and alpha
 * take separate paths, with their own factors and operation, and meet only in the returned value.
 */
#include "Korvel.Graphics.Core.Raster/BlendingState.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Hash.hpp"
#include "Korvel.Core/Underlying.hpp"

namespace Korvel::Graphics::Raster {

using Math::Float4;

namespace {

struct BlendTerms {
    Float4 source;
    Float4 destination;
    Float4 constant;
    Float4 secondSource;
};

Float4 splat(float v)
{
    return {v, v, v, v};
}

// Gives a weight for each component; factors based on an alpha repeat it across all four. The w of
// the result has no effect in the end, since blendColors takes alpha from alphaFactor. A number
// outside the enumeration, such as the 0 of a default-made state, weights by the source colour.
Float4 colorFactor(BlendFactor factor, const BlendTerms& t)
{
    const Float4 ones = Float4::ones();
    switch (factor) {
    case BlendFactor::Zero: return {};
    case BlendFactor::One: return ones;
    case BlendFactor::SourceColor: return t.source;
    case BlendFactor::InverseSourceColor: return ones - t.source;
    case BlendFactor::SourceAlpha: return splat(t.source.w);
    case BlendFactor::InverseSourceAlpha: return splat(1.0f - t.source.w);
    case BlendFactor::DestinationAlpha: return splat(t.destination.w);
    case BlendFactor::InverseDestinationAlpha: return splat(1.0f - t.destination.w);
    case BlendFactor::DestinationColor: return t.destination;
    case BlendFactor::InverseDestinationColor: return ones - t.destination;
    case BlendFactor::SourceAlphaSaturated: {
        float inverseDestinationAlpha = 1.0f - t.destination.w;
        // The smaller of the source alpha and the room left in the destination: 0.75 over a
        // destination alpha of 0.5 gives 0.5.
        return splat(t.source.w < inverseDestinationAlpha ? t.source.w : inverseDestinationAlpha);
    }
    case BlendFactor::BlendConstant: return t.constant;
    case BlendFactor::InverseBlendConstant: return ones - t.constant;
    case BlendFactor::SecondSourceColor: return t.secondSource;
    case BlendFactor::InverseSecondSourceColor: return ones - t.secondSource;
    case BlendFactor::SecondSourceAlpha: return splat(t.secondSource.w);
    case BlendFactor::InverseSecondSourceAlpha: return splat(1.0f - t.secondSource.w);
    default: return t.source;
    }
}

// In the alpha path a colour factor means the alpha of the same input, so the paired names share a
// result. SourceAlphaSaturated is 1 here, unlike the minimum used for colours.
float alphaFactor(BlendFactor factor, const BlendTerms& t)
{
    switch (factor) {
    case BlendFactor::Zero: return 0.0f;
    case BlendFactor::One:
    case BlendFactor::SourceAlphaSaturated: return 1.0f;
    case BlendFactor::InverseSourceColor:
    case BlendFactor::InverseSourceAlpha: return 1.0f - t.source.w;
    case BlendFactor::DestinationAlpha:
    case BlendFactor::DestinationColor: return t.destination.w;
    case BlendFactor::InverseDestinationAlpha:
    case BlendFactor::InverseDestinationColor: return 1.0f - t.destination.w;
    case BlendFactor::BlendConstant: return t.constant.w;
    case BlendFactor::InverseBlendConstant: return 1.0f - t.constant.w;
    case BlendFactor::SecondSourceColor:
    case BlendFactor::SecondSourceAlpha: return t.secondSource.w;
    case BlendFactor::InverseSecondSourceColor:
    case BlendFactor::InverseSecondSourceAlpha: return 1.0f - t.secondSource.w;
    default: return t.source.w;
    }
}

// With a NaN on either side the comparison is false and b is returned; in combine that is the
// destination term.
float minimum(float a, float b)
{
    return a < b ? a : b;
}
float maximum(float a, float b)
{
    return a > b ? a : b;
}

// The minimum and maximum act on the already weighted terms (component-wise for colours).
template <typename T>
T combine(BlendOperation operation, T s, T d)
{
    // With s = 0.25 and d = 0.75, Subtract gives -0.5 and ReverseSubtract 0.5. An unlisted
    // operation keeps the weighted source and drops the destination.
    switch (operation) {
    case BlendOperation::Add: return s + d;
    case BlendOperation::Subtract: return s - d;
    case BlendOperation::ReverseSubtract: return d - s;
    case BlendOperation::Minimum: return minimum(s, d);
    case BlendOperation::Maximum: return maximum(s, d);
    default: return s;
    }
}

} // namespace

Float4 BlendingState::blendColors(Float4 source, Float4 destination, Float4 constant, Float4 secondSource) const
{
    BlendTerms terms{source, destination, constant, secondSource};
    Float4 color = combine(
        operation, source * colorFactor(sourceFactor, terms), destination * colorFactor(destinationFactor, terms));
    float alpha = combine(alphaOperation, source.w * alphaFactor(sourceAlphaFactor, terms),
        destination.w * alphaFactor(destinationAlphaFactor, terms));
    return {color.x, color.y, color.z, alpha};
}

std::uint64_t BlendingState::hash() const
{
    using Basl::hashMix32;
    using Core::toUnderlying;
    // Rests on the same six fields that operator== compares, so equal states hash alike. A new
    // field would join the defaulted comparison by itself but has to be added here by hand.
    return hashMix32(toUnderlying(sourceFactor)) ^ hashMix32(toUnderlying(destinationFactor)) ^
           hashMix32(toUnderlying(operation)) ^ hashMix32(toUnderlying(sourceAlphaFactor)) ^
           hashMix32(toUnderlying(destinationAlphaFactor)) ^ hashMix32(toUnderlying(alphaOperation));
}

BlendingState blendingStateForMode(BlendingMode mode)
{
    using enum BlendFactor;
    constexpr BlendOperation add = BlendOperation::Add;
    switch (mode) {
    case BlendingMode::KeepDestination: return {Zero, One, add, Zero, One, add};
    // Alpha is weighted like the colours: a source alpha of 0.25 over a destination alpha of 1
    // gives 0.25 * 0.25 + 1 * 0.75 = 0.8125.
    case BlendingMode::AlphaBlend: return {SourceAlpha, InverseSourceAlpha, add, SourceAlpha, InverseSourceAlpha, add};
    case BlendingMode::PremultipliedAlpha: return {One, InverseSourceAlpha, add, One, InverseSourceAlpha, add};
    // Colours blend as in AlphaBlend, but the alphas are summed: 0.25 over 1 gives 1.25.
    case BlendingMode::AlphaBlendAlphaAdded: return {SourceAlpha, InverseSourceAlpha, add, One, One, add};
    case BlendingMode::PremultipliedAlphaAlphaAdded: return {One, InverseSourceAlpha, add, One, One, add};
    default: return {One, Zero, add, One, Zero, add};
    }
}

} // namespace Korvel::Graphics::Raster
