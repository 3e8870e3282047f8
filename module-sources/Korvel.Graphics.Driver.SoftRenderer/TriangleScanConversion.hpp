// Clipping against w > 1e-5 and two-dimensional homogeneous scan conversion of one triangle.
// The target receives the cursor steps and the covered fragments:
//   placeTargetCursors(Int2 start), beginTargetRow(), advanceTargetPixels(int), advanceTargetRows(int),
//   shadeFragment(const Float4& fragCoord, bool frontFacing, const Float3& screenWeights,
//                 const Float3& perspectiveWeights).
// Everything lives on the stack of the draw; nothing allocates.
#pragma once

#include "Korvel.Graphics.Core.Math/Float2.hpp"
#include "Korvel.Graphics.Core.Math/Float3.hpp"
#include "Korvel.Graphics.Core.Math/Float4.hpp"
#include "Korvel.Graphics.Core.Math/Float4x4.hpp"
#include "Korvel.Graphics.Core.Math/Rectangle.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Korvel::Graphics::Driver::SoftRenderer {

inline constexpr float minimumClipW = 1e-5f;
inline constexpr float degenerateDeterminant = 1e-5f;

// The scan converter's own cull rule, on the signed determinant of the projected triangle; it
// is not the pipeline's CullMode. Any other number draws nothing.
enum class RasterCullRule : std::uint8_t {
    DropDegenerate = 0,   // drops only |det| <= 1e-5
    DropNegative = 1,     // drops det <= -1e-5
    KeepOnlyNegative = 2, // keeps only det < -1e-5
};

struct RasterState {
    Math::IntRectangle clipBounds;
    Math::Float4x4 viewportMatrix;
    RasterCullRule cullMode = RasterCullRule::DropDegenerate;
    std::uint8_t flipWinding = 0; // 1 negates det before the cull test
};

// Clip space to homogeneous pixels: NDC x = -1 is the left edge, y = -1 the top row.
inline void rasterViewportMatrix(RasterState& state, Math::Float2 extent)
{
    const Math::Float4x4 normalized{
        {0.5f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.5f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.5f, 0.5f, 0.0f, 1.0f}};
    state.viewportMatrix = Math::Float4x4::scale({extent.x, extent.y, 1.0f, 1.0f}) * normalized;
}

namespace Detail {

inline bool passesCull(RasterCullRule rule, float det)
{
    switch (rule) {
    case RasterCullRule::DropDegenerate: return det < -degenerateDeterminant || det > degenerateDeterminant;
    case RasterCullRule::DropNegative: return det > -degenerateDeterminant;
    case RasterCullRule::KeepOnlyNegative: return det < -degenerateDeterminant;
    default: return false;
    }
}

inline Math::Float3 combineWeights(const Math::Float3& weights, const Math::Float3 (&pointWeights)[3])
{
    return {weights.x * pointWeights[0].x + weights.y * pointWeights[1].x + weights.z * pointWeights[2].x,
        weights.x * pointWeights[0].y + weights.y * pointWeights[1].y + weights.z * pointWeights[2].y,
        weights.x * pointWeights[0].z + weights.y * pointWeights[1].z + weights.z * pointWeights[2].z};
}

// Forwards a clipped fan triangle's fragments with weights of the unclipped triangle.
template <class Target>
struct ClippedTarget {
    Target& target;
    Math::Float3 pointWeights[3];

    void placeTargetCursors(Math::Int2 start) { target.placeTargetCursors(start); }
    void beginTargetRow() { target.beginTargetRow(); }
    void advanceTargetPixels(std::int32_t count) { target.advanceTargetPixels(count); }
    void advanceTargetRows(std::int32_t count) { target.advanceTargetRows(count); }
    void shadeFragment(const Math::Float4& fragCoord, bool frontFacing, const Math::Float3& screenWeights,
        const Math::Float3& perspectiveWeights)
    {
        target.shadeFragment(fragCoord, frontFacing, combineWeights(screenWeights, pointWeights),
            combineWeights(perspectiveWeights, pointWeights));
    }
};

// Narrows [start, end) to the columns x whose centre x + 0.5 may give slope * px + offset >= 0,
// one column wider on each side than the real bound.
inline void narrowSpan(float slope, float offset, std::int32_t& start, std::int32_t& end)
{
    if (slope == 0.0f) {
        if (offset < 0.0f)
            end = start;
        return;
    }
    const float bound = -offset / slope - 0.5f; // the column where the edge crosses zero
    if (!(bound == bound))                      // NaN: keep the span
        return;
    if (slope > 0.0f) {
        if (bound - 1.0f > float(start))
            start = bound - 1.0f >= float(end) ? end : std::int32_t(std::floor(bound - 1.0f));
    } else {
        if (bound + 2.0f < float(end))
            end = bound + 2.0f <= float(start) ? start : std::int32_t(std::ceil(bound + 2.0f));
    }
}

} // namespace Detail

template <class Target>
void scanConvertTriangle(const RasterState& state, const Math::Float4& position0, const Math::Float4& position1,
    const Math::Float4& position2, Target& target)
{
    const Math::Float4 p0 = state.viewportMatrix * position0;
    const Math::Float4 p1 = state.viewportMatrix * position1;
    const Math::Float4 p2 = state.viewportMatrix * position2;
    const float X0 = p0.x, Y0 = p0.y, W0 = p0.w;
    const float X1 = p1.x, Y1 = p1.y, W1 = p1.w;
    const float X2 = p2.x, Y2 = p2.y, W2 = p2.w;

    const float a0 = W2 * Y1 - W1 * Y2, b0 = W1 * X2 - W2 * X1, c0 = X1 * Y2 - X2 * Y1;
    const float a1 = W0 * Y2 - W2 * Y0, b1 = W2 * X0 - W0 * X2, c1 = X2 * Y0 - X0 * Y2;
    const float a2 = W1 * Y0 - W0 * Y1, b2 = W0 * X1 - W1 * X0, c2 = X0 * Y1 - X1 * Y0;
    const float det0 = X0 * a0 + X1 * a1 + X2 * a2;
    const float det = state.flipWinding == 1 ? -det0 : det0;
    if (!Detail::passesCull(state.cullMode, det))
        return;
    const bool frontFacing = det > 0.0f;

    const float sx0 = X0 / W0, sy0 = Y0 / W0;
    const float sx1 = X1 / W1, sy1 = Y1 / W1;
    const float sx2 = X2 / W2, sy2 = Y2 / W2;
    const float clipMinX = float(state.clipBounds.min.x), clipMinY = float(state.clipBounds.min.y);
    const float clipMaxX = float(state.clipBounds.max.x), clipMaxY = float(state.clipBounds.max.y);
    const float minX = std::max(std::min({sx0, sx1, sx2}), clipMinX);
    const float minY = std::max(std::min({sy0, sy1, sy2}), clipMinY);
    const float maxX = std::min(std::max({sx0, sx1, sx2}), clipMaxX);
    const float maxY = std::min(std::max({sy0, sy1, sy2}), clipMaxY);
    // NaN bounds fail these tests as well.
    if (!(maxX >= minX) || !(maxY >= minY))
        return;

    // The column and row that hold the maximum are visited too (a pixel centre there may be
    // inside), but never beyond the clip bounds.
    const std::int32_t startX = std::int32_t(std::floor(minX));
    const std::int32_t startY = std::int32_t(std::floor(minY));
    const std::int32_t endX = std::min(std::int32_t(std::floor(maxX)) + 1, state.clipBounds.max.x);
    const std::int32_t endY = std::min(std::int32_t(std::floor(maxY)) + 1, state.clipBounds.max.y);
    if (startX >= endX || startY >= endY)
        return;

    const float inverseDet = 1.0f / det0;
    const float z0 = position0.z, z1 = position1.z, z2 = position2.z;
    target.placeTargetCursors({startX, startY});
    for (std::int32_t y = startY; y < endY; ++y) {
        target.beginTargetRow();
        const float py = float(y) + 0.5f;
        const float r0 = b0 * py + c0, r1 = b1 * py + c1, r2 = b2 * py + c2;
        // Only the columns that the edges can leave inside are tested; the span is widened by a
        // pixel on each side, the exact test below decides.
        std::int32_t spanStart = startX;
        std::int32_t spanEnd = endX;
        Detail::narrowSpan(a0 * inverseDet, r0 * inverseDet, spanStart, spanEnd);
        Detail::narrowSpan(a1 * inverseDet, r1 * inverseDet, spanStart, spanEnd);
        Detail::narrowSpan(a2 * inverseDet, r2 * inverseDet, spanStart, spanEnd);
        if (spanStart >= spanEnd) {
            target.advanceTargetRows(1);
            continue;
        }
        if (spanStart > startX)
            target.advanceTargetPixels(spanStart - startX);
        for (std::int32_t x = spanStart; x < spanEnd; ++x) {
            const float px = float(x) + 0.5f;
            const float e0 = (a0 * px + r0) * inverseDet;
            const float e1 = (a1 * px + r1) * inverseDet;
            const float e2 = (a2 * px + r2) * inverseDet;
            if (e2 >= 0.0f && e0 >= 0.0f && e1 >= 0.0f) {
                const float z = z0 * e0 + z1 * e1 + z2 * e2;
                if (z >= 0.0f && z <= 1.0f) {
                    const float sum = e0 + e1 + e2;
                    const float inverseSum = 1.0f / sum;
                    target.shadeFragment({px, py, z, sum}, frontFacing, {W0 * e0, W1 * e1, W2 * e2},
                        {e0 * inverseSum, e1 * inverseSum, e2 * inverseSum});
                }
            }
            target.advanceTargetPixels(1);
        }
        target.advanceTargetRows(1);
    }
}

// Draws the part of the triangle in front of w = 1e-5: unchanged when all three vertices are,
// else the clipped polygon (at most four points) as a fan.
template <class Target>
void clipTriangleToPositiveW(const RasterState& state, const Math::Float4& position0, const Math::Float4& position1,
    const Math::Float4& position2, Target& target)
{
    const Math::Float4 input[3] = {position0, position1, position2};
    const bool inside[3] = {position0.w > minimumClipW, position1.w > minimumClipW, position2.w > minimumClipW};
    if (inside[0] && inside[1] && inside[2]) {
        scanConvertTriangle(state, position0, position1, position2, target);
        return;
    }
    if (!inside[0] && !inside[1] && !inside[2])
        return;

    const Math::Float3 unit[3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
    // One plane cuts a triangle into at most four points.
    Math::Float4 points[4];
    Math::Float3 weights[4];
    int count = 0;
    for (int edge = 0; edge < 3; ++edge) {
        const int next = (edge + 1) % 3;
        const Math::Float4& previous = input[edge];
        const Math::Float4& current = input[next];
        if (inside[edge]) {
            points[count] = previous;
            weights[count] = unit[edge];
            ++count;
        }
        if (inside[edge] != inside[next]) {
            const float t = (minimumClipW - previous.w) / (current.w - previous.w);
            points[count] = current * t + previous * (1.0f - t);
            const Math::Float3& wp = unit[edge];
            const Math::Float3& wc = unit[next];
            weights[count] = {wc.x * t + wp.x * (1.0f - t), wc.y * t + wp.y * (1.0f - t), wc.z * t + wp.z * (1.0f - t)};
            ++count;
        }
    }
    if (count < 3)
        return;
    Detail::ClippedTarget<Target> first{target, {weights[0], weights[1], weights[2]}};
    scanConvertTriangle(state, points[0], points[1], points[2], first);
    if (count == 4) {
        Detail::ClippedTarget<Target> second{target, {weights[0], weights[2], weights[3]}};
        scanConvertTriangle(state, points[0], points[2], points[3], second);
    }
}

} // namespace Korvel::Graphics::Driver::SoftRenderer
