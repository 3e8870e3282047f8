// Clipping against w > 1e-5 and two-dimensional homogeneous scan conversion of one triangle.
// The edge functions are evaluated four pixels at a time with the very operations of one pixel,
// so the coverage and the weights are those of a pixel-by-pixel walk. The target receives the
// covered pixels of each group, row by row from the top and left to right:
//   beginRow(std::int32_t y), then shadeGroups(const FragmentGroup*, std::uint32_t count) for the
//   groups of that row with a covered pixel, a batch at a time. The groups of a batch belong to
//   one row of one triangle and share no pixel.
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

#include <emmintrin.h>
#include <xmmintrin.h>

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

// Up to four neighbouring pixels x .. x + 3 of the row begun last, lane i for pixel x + i. Bit i of mask
// says whether that pixel is covered with its depth in [0, 1]; whole says that all four pixels
// lie inside the clip bounds, covered or not, so that they may be read and written back as one.
struct FragmentGroup {
    static constexpr std::uint32_t batchSize = 32;

    // No initialisers: a batch is filled as it goes, and its unused groups are never read.
    alignas(16) float fragCoord[4][4]; // (x + i + 0.5, y + 0.5, z, sum of the edge functions)
    alignas(16) float weights[3][4];   // weights[k][i]: perspective-correct weight of vertex k in lane i
    alignas(16) float depth[4];        // the z of each lane again, side by side
    std::int32_t x;
    std::uint32_t mask;
    std::uint32_t finiteWeights; // bit i: the three weights of lane i are finite
    std::uint32_t inSpan;        // bit i: pixel x + i lies inside the row's span
    bool whole;
    bool frontFacing;
};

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

// Forwards a clipped fan triangle's fragments with weights of the unclipped triangle: weight k
// becomes the sum over the fan's points of their weight times their own weight k.
template <class Target>
struct ClippedTarget {
    Target& target;
    Math::Float3 pointWeights[3];

    void shadeGroups(const FragmentGroup* groups, std::uint32_t count)
    {
        FragmentGroup unclipped[FragmentGroup::batchSize];
        const __m128 zero = _mm_setzero_ps();
        for (std::uint32_t g = 0; g < count; ++g) {
            FragmentGroup& group = unclipped[g];
            group = groups[g];
            const __m128 w0 = _mm_load_ps(groups[g].weights[0]);
            const __m128 w1 = _mm_load_ps(groups[g].weights[1]);
            const __m128 w2 = _mm_load_ps(groups[g].weights[2]);
            // Weight k of the unclipped triangle, and whether it is finite in each lane.
            const auto combine = [&](int k, float Math::Float3::*part) {
                const __m128 combined = _mm_add_ps(_mm_add_ps(_mm_mul_ps(w0, _mm_set1_ps(pointWeights[0].*part)),
                                                       _mm_mul_ps(w1, _mm_set1_ps(pointWeights[1].*part))),
                    _mm_mul_ps(w2, _mm_set1_ps(pointWeights[2].*part)));
                _mm_store_ps(group.weights[k], combined);
                return _mm_cmpeq_ps(_mm_mul_ps(combined, zero), zero);
            };
            const __m128 finite0 = combine(0, &Math::Float3::x);
            const __m128 finite1 = combine(1, &Math::Float3::y);
            const __m128 finite2 = combine(2, &Math::Float3::z);
            group.finiteWeights = std::uint32_t(_mm_movemask_ps(_mm_and_ps(_mm_and_ps(finite0, finite1), finite2)));
        }
        target.shadeGroups(unclipped, count);
    }
    void beginRow(std::int32_t y) { target.beginRow(y); }
};

// One edge's x-slope over a triangle's rows, with its reciprocal where that is safe to use.
struct EdgeSlope {
    float slope = 0.0f;
    float inverse = 0.0f; // 1 / slope, or 0 where the slope is too small for it to be finite

    explicit EdgeSlope(float value) : slope(value)
    {
        if (std::fabs(value) >= 1e-20f)
            inverse = 1.0f / value;
    }
};

// Narrows [start, end) to the columns x whose centre x + 0.5 may give slope * px + offset >= 0,
// one column wider on each side than the real bound. The bound only narrows the columns that
// the exact test visits, so it may be off by rounding: it is found with the reciprocal.
inline void narrowSpan(const EdgeSlope& edge, float offset, std::int32_t& start, std::int32_t& end)
{
    const float slope = edge.slope;
    if (slope == 0.0f) {
        if (offset < 0.0f)
            end = start;
        return;
    }
    // The column where the edge crosses zero.
    const float bound = (edge.inverse != 0.0f ? -offset * edge.inverse : -offset / slope) - 0.5f;
    if (!(bound == bound)) // NaN: keep the span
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
    // Groups starting at or before it lie inside the clip bounds.
    const std::int32_t lastWholeX = state.clipBounds.max.x - 4;
    if (startX >= endX || startY >= endY)
        return;

    const float inverseDet = 1.0f / det0;
    const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f), half = _mm_set1_ps(0.5f);
    const __m128i lanes = _mm_setr_epi32(0, 1, 2, 3);
    const __m128 va0 = _mm_set1_ps(a0), va1 = _mm_set1_ps(a1), va2 = _mm_set1_ps(a2);
    const __m128 vInverseDet = _mm_set1_ps(inverseDet);
    const __m128 vz0 = _mm_set1_ps(position0.z), vz1 = _mm_set1_ps(position1.z), vz2 = _mm_set1_ps(position2.z);
    const bool narrowRows = endX - startX > 8;
    // Their reciprocals are worked out only for the rows that are narrowed.
    const Detail::EdgeSlope slope0(narrowRows ? a0 * inverseDet : 0.0f), slope1(narrowRows ? a1 * inverseDet : 0.0f),
        slope2(narrowRows ? a2 * inverseDet : 0.0f);
    FragmentGroup batch[FragmentGroup::batchSize];
    std::uint32_t batched = 0;
    for (std::int32_t y = startY; y < endY; ++y) {
        const float py = float(y) + 0.5f;
        const float r0 = b0 * py + c0, r1 = b1 * py + c1, r2 = b2 * py + c2;
        // Only the columns that the edges can leave inside are tested; the span is widened by a
        // pixel on each side, the exact test below decides. Rows of two groups or less are
        // tested whole: narrowing them costs more than the groups it could leave out.
        std::int32_t spanStart = startX;
        std::int32_t spanEnd = endX;
        if (narrowRows) {
            Detail::narrowSpan(slope0, r0 * inverseDet, spanStart, spanEnd);
            Detail::narrowSpan(slope1, r1 * inverseDet, spanStart, spanEnd);
            Detail::narrowSpan(slope2, r2 * inverseDet, spanStart, spanEnd);
        }
        if (spanStart >= spanEnd)
            continue;
        target.beginRow(y);
        const __m128 vr0 = _mm_set1_ps(r0), vr1 = _mm_set1_ps(r1), vr2 = _mm_set1_ps(r2);
        const __m128 vpy = _mm_set1_ps(py);
        // The groups of four pixels of the row's span, the last one of them perhaps in part.
        const auto visitGroup = [&](std::int32_t x, std::uint32_t inSpan) [[gnu::always_inline]] {
            const __m128i columns = _mm_add_epi32(_mm_set1_epi32(x), lanes);
            const __m128 px = _mm_add_ps(_mm_cvtepi32_ps(columns), half);
            const __m128 e0 = _mm_mul_ps(_mm_add_ps(_mm_mul_ps(va0, px), vr0), vInverseDet);
            const __m128 e1 = _mm_mul_ps(_mm_add_ps(_mm_mul_ps(va1, px), vr1), vInverseDet);
            const __m128 e2 = _mm_mul_ps(_mm_add_ps(_mm_mul_ps(va2, px), vr2), vInverseDet);
            // Inclusive: a pixel centre exactly on a shared edge is drawn by both triangles.
            const __m128 inside =
                _mm_and_ps(_mm_and_ps(_mm_cmpge_ps(e2, zero), _mm_cmpge_ps(e0, zero)), _mm_cmpge_ps(e1, zero));
            if ((std::uint32_t(_mm_movemask_ps(inside)) & inSpan) == 0)
                return;
            const __m128 z = _mm_add_ps(_mm_add_ps(_mm_mul_ps(vz0, e0), _mm_mul_ps(vz1, e1)), _mm_mul_ps(vz2, e2));
            const __m128 inRange = _mm_and_ps(_mm_cmpge_ps(z, zero), _mm_cmple_ps(z, one));
            const std::uint32_t mask = std::uint32_t(_mm_movemask_ps(_mm_and_ps(inside, inRange))) & inSpan;
            if (mask == 0)
                return;
            const __m128 sum = _mm_add_ps(_mm_add_ps(e0, e1), e2);
            const __m128 inverseSum = _mm_div_ps(one, sum);
            FragmentGroup& group = batch[batched];
            group.x = x;
            group.frontFacing = frontFacing;
            group.mask = mask;
            group.inSpan = inSpan;
            group.whole = x <= lastWholeX;
            _mm_store_ps(group.depth, z);
            // Lane-major: one four-lane value per pixel.
            __m128 c0 = px, c1 = vpy, c2 = z, c3 = sum;
            _MM_TRANSPOSE4_PS(c0, c1, c2, c3);
            _mm_store_ps(group.fragCoord[0], c0);
            _mm_store_ps(group.fragCoord[1], c1);
            _mm_store_ps(group.fragCoord[2], c2);
            _mm_store_ps(group.fragCoord[3], c3);
            const __m128 w0 = _mm_mul_ps(e0, inverseSum), w1 = _mm_mul_ps(e1, inverseSum),
                         w2 = _mm_mul_ps(e2, inverseSum);
            // x * 0 is a zero for finite x and NaN otherwise, and a sum of zeros is a zero.
            group.finiteWeights = std::uint32_t(_mm_movemask_ps(_mm_cmpeq_ps(
                _mm_add_ps(_mm_add_ps(_mm_mul_ps(w0, zero), _mm_mul_ps(w1, zero)), _mm_mul_ps(w2, zero)), zero)));
            _mm_store_ps(group.weights[0], w0);
            _mm_store_ps(group.weights[1], w1);
            _mm_store_ps(group.weights[2], w2);
            if (++batched == FragmentGroup::batchSize) {
                target.shadeGroups(batch, batched);
                batched = 0;
            }
        };
        std::int32_t x = spanStart;
        for (; spanEnd - x >= 4; x += 4)
            visitGroup(x, 0xfu);
        if (x < spanEnd)
            visitGroup(x, (1u << (spanEnd - x)) - 1u);
        if (batched != 0) {
            target.shadeGroups(batch, batched);
            batched = 0;
        }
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
