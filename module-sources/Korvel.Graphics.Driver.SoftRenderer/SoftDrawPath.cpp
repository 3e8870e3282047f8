#include "Korvel.Graphics.Driver.SoftRenderer/SoftDrawPath.hpp"

#include "Korvel.Graphics.Driver.SoftRenderer/SoftPipelineState.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftVertexBinding.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/TriangleScanConversion.hpp"

#include "Korvel.Graphics.Driver.Interface/CompareFunction.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"
#include "Korvel.Graphics.Core.Raster/Unorm8Pixels.hpp"

#include "Korvel.Core/Assertion.hpp"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>

#include <emmintrin.h>

namespace Korvel::Graphics::Driver::SoftRenderer {
namespace {

using Math::Float4;

constexpr std::uint64_t unlimitedVertices = std::numeric_limits<std::uint64_t>::max();

// How a colour target stores a fragment's colour, chosen once per draw.
enum class ColorStore : std::uint8_t {
    Skipped,           // no channel is written
    Unorm8x4,          // every channel, no blending, red-first eight-bit bytes
    Unorm8x4BlueFirst, // the same with blue first
    Direct,            // every channel, no blending, any other format
    Masked,            // blended or with channels masked: read, combine, write
};

ColorStore colorStoreFor(const PipelineAttachmentState& attachment, std::uint32_t pixelFormat)
{
    if (!attachment.writeRed && !attachment.writeGreen && !attachment.writeBlue && !attachment.writeAlpha)
        return ColorStore::Skipped;
    if (!attachment.writeRed || !attachment.writeGreen || !attachment.writeBlue || !attachment.writeAlpha ||
        attachment.blendingEnabled)
        return ColorStore::Masked;
    switch (pixelFormat) {
    case Raster::PixelFormat::R8G8B8A8_TYPELESS:
    case Raster::PixelFormat::R8G8B8A8_UNORM: return ColorStore::Unorm8x4;
    case Raster::PixelFormat::B8G8R8A8_UNORM:
    case Raster::PixelFormat::B8G8R8X8_UNORM:
    case Raster::PixelFormat::B8G8R8A8_TYPELESS:
    case Raster::PixelFormat::B8G8R8X8_TYPELESS: return ColorStore::Unorm8x4BlueFirst;
    default: return ColorStore::Direct;
    }
}

// Per mask of a group's covered lanes, all ones in the 32-bit lanes of the pixels it leaves
// uncovered: the bytes that a group's store keeps as they are.
struct UncoveredLanes {
    alignas(16) std::uint32_t lanes[16][4];

    constexpr UncoveredLanes() : lanes{}
    {
        for (std::uint32_t mask = 0; mask < 16; ++mask)
            for (std::uint32_t lane = 0; lane < 4; ++lane)
                lanes[mask][lane] = (mask >> lane) & 1u ? 0u : 0xffffffffu;
    }
    constexpr const std::uint32_t* operator[](std::uint32_t mask) const { return lanes[mask]; }
};
constexpr UncoveredLanes uncoveredLanes;

// The output and input slots of one fragment record, as four-lane registers.
__m128 lanesOf(const Float4& value)
{
    return _mm_load_ps(&value.x);
}

// The colour targets, the depth buffer and the vertices of the triangle being drawn; the scan
// converter hands it the covered pixels four at a time.
//
// Per fragment the record is rewritten as far as the fragment function can tell: the header, the
// inputs that the triangle's vertices give (an input that is zero in all three vertices stays
// zero from the start of the triangle; weights that are not all finite would make even those
// NaN, and then every input is interpolated) and the outputs that the draw reads afterwards. A
// fragment function reads its inputs and writes its outputs; what it leaves elsewhere in the
// record is not cleared for the next fragment of that record. The common draw keeps a record
// per lane of a group, so that the four are filled together; the others use the first.
class FragmentTarget {
public:
    FragmentTarget(const SoftExecutionState& state, const SoftPipelineState& pipeline)
        : state_(state), description_(pipeline.description), fragmentFunction_(pipeline.fragmentFunction),
          bindings_(state.graphicsBindings)
    {
        targetCount_ = std::uint32_t(std::min<std::uint64_t>(
            {description_.colorAttachments.size(), maximumColorTargets, state.colorTargetCount}));
        bool read[maximumVaryings] = {};
        for (std::uint32_t j = 0; j < targetCount_; ++j) {
            const PipelineAttachmentState& attachment = description_.colorAttachments.at(j);
            masks_[j] = {attachment.writeRed ? 1.0f : 0.0f, attachment.writeGreen ? 1.0f : 0.0f,
                attachment.writeBlue ? 1.0f : 0.0f, attachment.writeAlpha ? 1.0f : 0.0f};
            stores_[j] = colorStoreFor(attachment, state.colorSurfaces[j].pixelFormat);
            if (stores_[j] == ColorStore::Skipped)
                continue;
            read[j] = true;
            // The second source of a blend is the next output.
            if (attachment.blendingEnabled)
                read[(j + 1) % maximumVaryings] = true;
        }
        for (std::uint32_t k = 0; k < maximumVaryings; ++k)
            if (read[k])
                readOutputs_[readOutputCount_++] = k;
        // Without a depth buffer of 32-bit texels there is nothing to test against or write.
        depthTested_ = description_.depthTestEnabled && state.hasDepthSurface && state.depthSurface.pixels != nullptr &&
                       state.depthSurface.bytesPerPixel >= sizeof(float);
        depthWritten_ = depthTested_ && description_.depthWriteEnabled;
        std::memset(static_cast<void*>(records_), 0, sizeof records_);
    }

    // The triangle whose fragments follow.
    void setVertices(const SoftVertexRecord* v0, const SoftVertexRecord* v1, const SoftVertexRecord* v2)
    {
        vertices_[0] = v0;
        vertices_[1] = v1;
        vertices_[2] = v2;
        activeInputCount_ = 0;
        for (std::uint32_t k = 0; k < maximumVaryings; ++k) {
            for (SoftFragmentRecord& record : records_)
                record.inputs[k] = Float4{};
            const __m128i bits = _mm_or_si128(_mm_castps_si128(lanesOf(v0->outputs[k])),
                _mm_or_si128(_mm_castps_si128(lanesOf(v1->outputs[k])), _mm_castps_si128(lanesOf(v2->outputs[k]))));
            // Any bit set, -0 included, makes the input one to interpolate.
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(bits, _mm_setzero_si128())) == 0xffff)
                continue;
            activeOutputs_[activeInputCount_][0] = v0->outputs[k];
            activeOutputs_[activeInputCount_][1] = v1->outputs[k];
            activeOutputs_[activeInputCount_][2] = v2->outputs[k];
            activeInputs_[activeInputCount_++] = k;
        }
    }

    // The row of the groups that follow.
    void beginRow(std::int32_t y)
    {
        for (std::uint32_t j = 0; j < targetCount_; ++j)
            colorRows_[j] = pixelAddress(state_.colorSurfaces[j], 0, y);
        if (depthTested_)
            depthRow_ = pixelAddress(state_.depthSurface, 0, y);
    }

    void shadeGroups(const FragmentGroup* groups, std::uint32_t count)
    {
        if (targetCount_ == 1) {
            const bool oneInput = activeInputCount_ == 1;
            switch (stores_[0]) {
            case ColorStore::Unorm8x4:
                oneInput ? shadeIntoOneTarget<ColorStore::Unorm8x4, true>(groups, count)
                         : shadeIntoOneTarget<ColorStore::Unorm8x4, false>(groups, count);
                return;
            case ColorStore::Unorm8x4BlueFirst:
                oneInput ? shadeIntoOneTarget<ColorStore::Unorm8x4BlueFirst, true>(groups, count)
                         : shadeIntoOneTarget<ColorStore::Unorm8x4BlueFirst, false>(groups, count);
                return;
            default: break;
            }
        }
        std::uint32_t masks[FragmentGroup::batchSize];
        passingDepthTests(groups, count, masks);
        for (std::uint32_t g = 0; g < count; ++g)
            if (masks[g] != 0)
                shadeGroup(groups[g], masks[g]);
    }

private:
    void shadeGroup(const FragmentGroup& group, std::uint32_t mask)
    {
        std::uint8_t* colorRows[maximumColorTargets];
        for (std::uint32_t j = 0; j < targetCount_; ++j)
            colorRows[j] = colorRows_[j] + std::ptrdiff_t(group.x) * state_.colorSurfaces[j].bytesPerPixel;
        alignas(16) Float4 inputs[4][maximumVaryings];
        for (std::uint32_t i = 0; i < activeInputCount_; ++i) {
            __m128 lanes[4];
            interpolateLanes(group, i, lanes);
            for (int lane = 0; lane < 4; ++lane)
                _mm_store_ps(&inputs[lane][i].x, lanes[lane]);
        }
        for (std::uint32_t pending = mask; pending != 0; pending &= pending - 1) {
            const int lane = __builtin_ctz(pending);
            shade(group, lane, inputs[lane]);
            for (std::uint32_t j = 0; j < targetCount_; ++j)
                storeColor(j, colorRows[j] + std::ptrdiff_t(lane) * state_.colorSurfaces[j].bytesPerPixel);
            writeDepth(group, lane);
        }
    }

    static std::uint8_t* pixelAddress(const Raster::PixelSurface& surface, std::int32_t x, std::int32_t y)
    {
        return surface.pixels + std::ptrdiff_t(x) * surface.bytesPerPixel + std::ptrdiff_t(y) * surface.pitch;
    }

    float* depthAt(const FragmentGroup& group, int lane) const
    {
        return reinterpret_cast<float*>(depthRow_ + std::ptrdiff_t(group.x + lane) * state_.depthSurface.bytesPerPixel);
    }

    // The lanes of each group's mask whose fragments pass the depth test (the whole mask when
    // there is none), for a batch before any of it is shaded: its groups share no pixel, so none
    // would see another's depths. A whole group reads its four stored depths at once; the
    // relations are "unordered, or the relation holds", as for one fragment
    // (evaluateCompareFunction).
    void passingDepthTests(const FragmentGroup* groups, std::uint32_t count, std::uint32_t* masks) const
    {
        const CompareFunction function = description_.depthFunction;
        if (!depthTested_ || function == CompareFunction::Always) {
            for (std::uint32_t g = 0; g < count; ++g)
                masks[g] = groups[g].mask;
            return;
        }
        if (state_.depthSurface.bytesPerPixel != sizeof(float)) {
            for (std::uint32_t g = 0; g < count; ++g) {
                masks[g] = 0;
                for (std::uint32_t pending = groups[g].mask; pending != 0; pending &= pending - 1) {
                    const int lane = __builtin_ctz(pending);
                    float stored;
                    std::memcpy(&stored, depthAt(groups[g], lane), sizeof stored);
                    if (evaluateCompareFunction(function, groups[g].depth[lane], stored))
                        masks[g] |= 1u << lane;
                }
            }
            return;
        }
        switch (function) {
        case CompareFunction::Never: std::fill(masks, masks + count, 0u); return;
        case CompareFunction::Less:
            return testDepths(groups, count, masks, [](__m128 z, __m128 stored) { return _mm_cmpnge_ps(z, stored); });
        case CompareFunction::LessEqual:
            return testDepths(groups, count, masks, [](__m128 z, __m128 stored) { return _mm_cmpngt_ps(z, stored); });
        case CompareFunction::Equal:
            return testDepths(groups, count, masks,
                [](__m128 z, __m128 stored) { return _mm_or_ps(_mm_cmpeq_ps(z, stored), _mm_cmpunord_ps(z, stored)); });
        case CompareFunction::NotEqual:
            return testDepths(groups, count, masks, [](__m128 z, __m128 stored) { return _mm_cmpneq_ps(z, stored); });
        case CompareFunction::Greater:
            return testDepths(groups, count, masks, [](__m128 z, __m128 stored) { return _mm_cmpnle_ps(z, stored); });
        case CompareFunction::GreaterEqual:
            return testDepths(groups, count, masks, [](__m128 z, __m128 stored) { return _mm_cmpnlt_ps(z, stored); });
        default: evaluateCompareFunction(function, 0.0f, 0.0f); return; // raises
        }
    }

    template <class Passes>
    void testDepths(const FragmentGroup* groups, std::uint32_t count, std::uint32_t* masks, Passes passes) const
    {
        for (std::uint32_t g = 0; g < count; ++g) {
            const FragmentGroup& group = groups[g];
            __m128 stored;
            if (group.whole) {
                stored = _mm_loadu_ps(depthAt(group, 0));
            } else {
                // Only the pixels of the span are read; the lanes past it are not in the mask.
                alignas(16) float values[4] = {};
                for (std::uint32_t pending = group.inSpan; pending != 0; pending &= pending - 1) {
                    const int lane = __builtin_ctz(pending);
                    std::memcpy(&values[lane], depthAt(group, lane), sizeof(float));
                }
                stored = _mm_load_ps(values);
            }
            masks[g] = group.mask & std::uint32_t(_mm_movemask_ps(passes(_mm_load_ps(group.depth), stored)));
        }
    }

    void writeDepth(const FragmentGroup& group, int lane) const
    {
        if (depthWritten_)
            std::memcpy(depthAt(group, lane), &group.depth[lane], sizeof(float));
    }

    // The common draw: one eight-bit RGBA or BGRA target that takes the fragment's colour as it
    // is. What the loop needs is copied into locals first: the fragment function is opaque to
    // the compiler, and whatever it might reach would be read again after every call. The
    // records of a group's four lanes are filled before its first fragment (those of lanes
    // outside the mask too: only what a call rewrites anyway), its colours and depths written
    // together after its last.
    template <ColorStore store, bool oneInput>
    void shadeIntoOneTarget(const FragmentGroup* groups, std::uint32_t count)
    {
        SoftFragmentRecord* const records = records_;
        const std::uint32_t activeCount = oneInput ? 1 : activeInputCount_;
        std::uint32_t active[maximumVaryings];
        std::memcpy(active, activeInputs_, sizeof active);
        std::uint8_t* const row = colorRows_[0];
        // Depths of 32 bits side by side are written four at a time; wider texels one by one.
        const bool depthWritten = depthWritten_;
        const bool packedDepthWrites = depthWritten && state_.depthSurface.bytesPerPixel == sizeof(float);
        std::uint8_t* const depthRow = depthRow_;
        constexpr bool blueFirst = store == ColorStore::Unorm8x4BlueFirst;
        std::uint32_t masks[FragmentGroup::batchSize];
        passingDepthTests(groups, count, masks);
        for (std::uint32_t g = 0; g < count; ++g) {
            const FragmentGroup& group = groups[g];
            const std::uint32_t mask = masks[g];
            if (mask == 0)
                continue;
            const __m128i header = headerOf(group);
            for (int lane = 0; lane < 4; ++lane) {
                _mm_store_ps(&records[lane].fragCoord.x, _mm_load_ps(group.fragCoord[lane]));
                storeHeader(records[lane], header);
                _mm_store_ps(&records[lane].outputs[0].x, _mm_setzero_ps());
            }
            for (std::uint32_t i = 0; i < activeCount; ++i) {
                __m128 lanes[4];
                interpolateLanes(group, i, lanes);
                // Input k of each lane's record, a record apart.
                auto* const input = reinterpret_cast<std::uint8_t*>(&records[0].inputs[active[i] % maximumVaryings]);
                for (int lane = 0; lane < 4; ++lane)
                    _mm_store_ps(reinterpret_cast<float*>(input + lane * sizeof(SoftFragmentRecord)), lanes[lane]);
            }
            for (std::uint32_t pending = mask & ~group.finiteWeights; pending != 0; pending &= pending - 1)
                interpolateAll(records[__builtin_ctz(pending)], group, __builtin_ctz(pending));
            runFragments(mask);

            // The lanes outside the mask pack the zeros of their cleared outputs; their bytes are
            // dropped.
            const __m128 color0 = lanesOf(records[0].outputs[0]), color1 = lanesOf(records[1].outputs[0]),
                         color2 = lanesOf(records[2].outputs[0]), color3 = lanesOf(records[3].outputs[0]);
            std::uint8_t* const pixels = row + std::ptrdiff_t(group.x) * 4;
            if (group.whole) {
                const __m128i packed = Raster::unorm8x4Pixels(color0, color1, color2, color3, blueFirst);
                const __m128i keep = _mm_load_si128(reinterpret_cast<const __m128i*>(uncoveredLanes[mask]));
                auto* destination = reinterpret_cast<__m128i*>(pixels);
                if (mask == 0xfu)
                    _mm_storeu_si128(destination, packed);
                else
                    _mm_storeu_si128(destination, _mm_or_si128(_mm_and_si128(keep, _mm_loadu_si128(destination)),
                                                      _mm_andnot_si128(keep, packed)));
                if (packedDepthWrites) {
                    auto* const depths = reinterpret_cast<float*>(depthRow + std::ptrdiff_t(group.x) * 4);
                    const __m128 z = _mm_load_ps(group.depth);
                    const __m128 keepDepth = _mm_castsi128_ps(keep);
                    _mm_storeu_ps(depths, mask == 0xfu ? z
                                                       : _mm_or_ps(_mm_and_ps(keepDepth, _mm_loadu_ps(depths)),
                                                             _mm_andnot_ps(keepDepth, z)));
                } else if (depthWritten) {
                    for (std::uint32_t pending = mask; pending != 0; pending &= pending - 1)
                        writeDepth(group, __builtin_ctz(pending));
                }
                continue;
            }
            alignas(16) float colors[4][4];
            _mm_store_ps(colors[0], color0);
            _mm_store_ps(colors[1], color1);
            _mm_store_ps(colors[2], color2);
            _mm_store_ps(colors[3], color3);
            for (std::uint32_t pending = mask; pending != 0; pending &= pending - 1) {
                const int lane = __builtin_ctz(pending);
                const Float4 color{colors[lane][0], colors[lane][1], colors[lane][2], colors[lane][3]};
                if constexpr (blueFirst)
                    Raster::storeUnorm8x4BlueFirst(color, pixels + 4 * lane);
                else
                    Raster::storeUnorm8x4(color, pixels + 4 * lane);
                writeDepth(group, lane);
            }
        }
    }

    // The fragment function on the records of the mask's lanes, in lane order. Apart from the
    // draw's loop, which keeps too much at hand for the calls to leave it in registers; the
    // function and its bindings are read from the target again for each call, which leaves
    // only the target and the mask to keep across the calls.
    [[gnu::noinline]] void runFragments(std::uint32_t mask)
    {
        if (mask & 1u)
            fragmentFunction_(bindings_, &records_[0]);
        if (mask & 2u)
            fragmentFunction_(bindings_, &records_[1]);
        if (mask & 4u)
            fragmentFunction_(bindings_, &records_[2]);
        if (mask & 8u)
            fragmentFunction_(bindings_, &records_[3]);
    }

    // Active input i of the group's four lanes, lane l in lanes[l]: the vertices' outputs
    // weighted as by interpolate, with the lane's weights taken from the group's.
    void interpolateLanes(const FragmentGroup& group, std::uint32_t i, __m128 (&lanes)[4]) const
    {
        const __m128 outputs0 = lanesOf(activeOutputs_[i][0]);
        const __m128 outputs1 = lanesOf(activeOutputs_[i][1]);
        const __m128 outputs2 = lanesOf(activeOutputs_[i][2]);
        const __m128i weights0 = _mm_load_si128(reinterpret_cast<const __m128i*>(group.weights[0]));
        const __m128i weights1 = _mm_load_si128(reinterpret_cast<const __m128i*>(group.weights[1]));
        const __m128i weights2 = _mm_load_si128(reinterpret_cast<const __m128i*>(group.weights[2]));
        const auto lane = [&]<int l>() {
            constexpr int spread = _MM_SHUFFLE(l, l, l, l);
            lanes[l] =
                _mm_add_ps(_mm_add_ps(_mm_mul_ps(outputs0, _mm_castsi128_ps(_mm_shuffle_epi32(weights0, spread))),
                               _mm_mul_ps(outputs1, _mm_castsi128_ps(_mm_shuffle_epi32(weights1, spread)))),
                    _mm_mul_ps(outputs2, _mm_castsi128_ps(_mm_shuffle_epi32(weights2, spread))));
        };
        lane.template operator()<0>();
        lane.template operator()<1>();
        lane.template operator()<2>();
        lane.template operator()<3>();
    }

    // The record's reserved word and front-facing word, side by side.
    static __m128i headerOf(const FragmentGroup& group) { return _mm_set_epi64x(group.frontFacing ? 1 : 0, 0); }

    static void storeHeader(SoftFragmentRecord& record, __m128i header)
    {
        static_assert(offsetof(SoftFragmentRecord, frontFacing) == offsetof(SoftFragmentRecord, reserved) + 8);
        _mm_store_si128(reinterpret_cast<__m128i*>(
                            reinterpret_cast<std::uint8_t*>(&record) + offsetof(SoftFragmentRecord, reserved)),
            header);
    }

    // Every input of the lane's record, for weights that are not all finite.
    void interpolateAll(SoftFragmentRecord& record, const FragmentGroup& group, int lane) const
    {
        const __m128 weights =
            _mm_setr_ps(group.weights[0][lane], group.weights[1][lane], group.weights[2][lane], 0.0f);
        const Float4* const outputs0 = vertices_[0]->outputs;
        const Float4* const outputs1 = vertices_[1]->outputs;
        const Float4* const outputs2 = vertices_[2]->outputs;
        for (std::uint32_t k = 0; k < maximumVaryings; ++k)
            interpolate(record, k, outputs0, outputs1, outputs2, weights);
    }

    // Input k of the record: the vertices' outputs k weighted by the weights' first three lanes.
    static void interpolate(SoftFragmentRecord& record, std::uint32_t k, const Float4* outputs0, const Float4* outputs1,
        const Float4* outputs2, __m128 weights)
    {
        const __m128 w0 = _mm_shuffle_ps(weights, weights, _MM_SHUFFLE(0, 0, 0, 0));
        const __m128 w1 = _mm_shuffle_ps(weights, weights, _MM_SHUFFLE(1, 1, 1, 1));
        const __m128 w2 = _mm_shuffle_ps(weights, weights, _MM_SHUFFLE(2, 2, 2, 2));
        _mm_store_ps(&record.inputs[k].x,
            _mm_add_ps(_mm_add_ps(_mm_mul_ps(lanesOf(outputs0[k]), w0), _mm_mul_ps(lanesOf(outputs1[k]), w1)),
                _mm_mul_ps(lanesOf(outputs2[k]), w2)));
    }

    // Fills the record for the fragment in the lane, with the group's interpolated inputs of
    // that lane, and runs the fragment function on it.
    void shade(const FragmentGroup& group, int lane, const Float4* inputs)
    {
        SoftFragmentRecord& record = records_[0];
        _mm_store_ps(&record.fragCoord.x, _mm_load_ps(group.fragCoord[lane]));
        storeHeader(record, headerOf(group));
        for (std::uint32_t i = 0; i < readOutputCount_; ++i)
            _mm_store_ps(&record.outputs[readOutputs_[i]].x, _mm_setzero_ps());
        if ((group.finiteWeights >> lane) & 1u) {
            for (std::uint32_t i = 0; i < activeInputCount_; ++i)
                _mm_store_ps(&record.inputs[activeInputs_[i]].x, lanesOf(inputs[i]));
        } else {
            interpolateAll(record, group, lane);
        }
        fragmentFunction_(bindings_, &record);
    }

    void storeColor(std::uint32_t j, std::uint8_t* pixel)
    {
        const Float4& output = records_[0].outputs[j];
        const std::uint32_t format = state_.colorSurfaces[j].pixelFormat;
        switch (stores_[j]) {
        case ColorStore::Skipped: return;
        case ColorStore::Unorm8x4: Raster::storeUnorm8x4(output, pixel); return;
        case ColorStore::Unorm8x4BlueFirst: Raster::storeUnorm8x4BlueFirst(output, pixel); return;
        case ColorStore::Direct: Raster::PixelFormat(format).storeColor(output, pixel); return;
        case ColorStore::Masked: break;
        }
        const PipelineAttachmentState& attachment = description_.colorAttachments.at(j);
        const Float4 destination = Raster::PixelFormat(format).loadColor(pixel);
        Float4 source = output;
        if (attachment.blendingEnabled)
            source = attachment.blending.blendColors(
                source, destination, Float4{}, records_[0].outputs[(j + 1) % maximumVaryings]);
        const Float4& mask = masks_[j];
        Raster::PixelFormat(format).storeColor(destination * (Float4::ones() - mask) + source * mask, pixel);
    }

    const SoftExecutionState& state_;
    const PipelineStateDescription& description_;
    NativeShaderFunction fragmentFunction_;
    BindingsTable bindings_;
    const SoftVertexRecord* vertices_[3] = {};
    std::uint32_t targetCount_ = 0;
    bool depthTested_ = false;
    bool depthWritten_ = false;
    Float4 masks_[maximumColorTargets];
    ColorStore stores_[maximumColorTargets] = {};
    std::uint32_t readOutputs_[maximumVaryings] = {};
    std::uint32_t readOutputCount_ = 0;
    std::uint32_t activeInputs_[maximumVaryings] = {};
    std::uint32_t activeInputCount_ = 0;
    Float4 activeOutputs_[maximumVaryings][3]; // the three vertices' outputs of active input i
    std::uint8_t* colorRows_[maximumColorTargets] = {};
    std::uint8_t* depthRow_ = nullptr;
    SoftFragmentRecord records_[4];
};

// Vertices per draw: the number of vertices whose every per-vertex attribute read lies inside
// its buffer. Triangles with a vertex at or past it are not drawn.
std::uint64_t vertexLimitOf(const SoftVertexBinding* binding)
{
    if (binding == nullptr)
        return unlimitedVertices;
    const SoftVertexLayout& layout = binding->layout();
    std::uint64_t limit = unlimitedVertices;
    for (const VertexAttributeDescription& attribute : layout.attributes) {
        if (attribute.divisor != 0 || attribute.location >= maximumVaryings)
            continue;
        if (attribute.buffer >= layout.strides.size() || attribute.buffer >= binding->bufferAddresses.size() ||
            binding->bufferAddresses.at(attribute.buffer) == nullptr)
            continue;
        const std::uint64_t size = Raster::PixelFormat(attribute.format).bytesPerPixel();
        const std::uint64_t available = binding->availableBytes.at(attribute.buffer);
        const std::uint64_t stride = layout.strides.at(attribute.buffer);
        if (size == 0)
            continue;
        if (std::uint64_t(attribute.offset) + size > available)
            return 0;
        if (stride != 0)
            limit = std::min(limit, (available - attribute.offset - size) / stride + 1);
    }
    return limit;
}

class TriangleDrawer {
public:
    TriangleDrawer(SoftExecutionState& state, const SoftPipelineState& pipeline)
        : state_(state), pipeline_(pipeline), target_(state, pipeline), vertexLimit_(vertexLimitOf(state.vertexBinding))
    {
        rasterViewportMatrix(raster_, {float(state.width), float(state.height)});
        raster_.clipBounds = state.clipBounds;
    }

    void shadeTriangle(std::uint32_t i0, std::uint32_t i1, std::uint32_t i2, std::uint32_t instance)
    {
        if (i0 >= vertexLimit_ || i1 >= vertexLimit_ || i2 >= vertexLimit_)
            return;
        SoftVertexRecord(&vertices)[3] = vertices_;
        const std::uint32_t indices[3] = {i0, i1, i2};
        for (int k = 0; k < 3; ++k) {
            std::memset(static_cast<void*>(&vertices[k]), 0, sizeof vertices[k]);
            vertices[k].vertexIndex = indices[k];
            vertices[k].instanceIndex = instance;
            if (state_.vertexBinding != nullptr)
                fetchVertexAttributes(*state_.vertexBinding, indices[k], instance, vertices[k]);
        }
        for (SoftVertexRecord& vertex : vertices)
            pipeline_.vertexFunction(state_.graphicsBindings, &vertex);
        if (pipeline_.fragmentFunction == nullptr)
            return;
        target_.setVertices(&vertices[0], &vertices[1], &vertices[2]);
        clipTriangleToPositiveW(raster_, vertices[0].position, vertices[1].position, vertices[2].position, target_);
    }

private:
    SoftExecutionState& state_;
    const SoftPipelineState& pipeline_;
    FragmentTarget target_;
    RasterState raster_;
    std::uint64_t vertexLimit_;
    SoftVertexRecord vertices_[3]; // cleared for every triangle
};

std::uint32_t readIndex(const std::uint8_t* data, std::uint64_t indexSize)
{
    switch (indexSize) {
    case 4: {
        std::uint32_t value;
        std::memcpy(&value, data, sizeof value);
        return value;
    }
    case 2: {
        std::uint16_t value;
        std::memcpy(&value, data, sizeof value);
        return value;
    }
    default: return *data;
    }
}

bool drawsTriangles(const SoftExecutionState& state)
{
    return state.pipelineState != nullptr && state.pipelineState->vertexFunction != nullptr &&
           state.pipelineState->description.primitiveTopology == PrimitiveTopology::Triangles;
}

} // namespace

void fetchVertexAttributes(
    const SoftVertexBinding& binding, std::uint32_t vertexIndex, std::uint32_t instanceIndex, SoftVertexRecord& record)
{
    const SoftVertexLayout& layout = binding.layout();
    for (const VertexAttributeDescription& attribute : layout.attributes) {
        const std::uint64_t element = attribute.divisor != 0 ? instanceIndex / attribute.divisor : vertexIndex;
        KORVEL_CHECK(attribute.buffer < layout.strides.size());
        KORVEL_CHECK(attribute.buffer < binding.bufferAddresses.size());
        const std::uint8_t* base = binding.bufferAddresses.at(attribute.buffer);
        if (base == nullptr || attribute.location >= maximumVaryings)
            continue;
        const Raster::PixelFormat format(attribute.format);
        // Four floats, the most common attribute, are copied as they are stored.
        const bool fourFloats = format == Raster::PixelFormat::R32G32B32A32_FLOAT;
        const std::uint64_t size = fourFloats ? sizeof(Math::Float4) : format.bytesPerPixel();
        const std::uint64_t offset = element * layout.strides.at(attribute.buffer) + attribute.offset;
        if (size == 0 || offset + size > binding.availableBytes.at(attribute.buffer))
            continue;
        if (fourFloats)
            std::memcpy(&record.inputs[attribute.location], base + offset, sizeof(Math::Float4));
        else
            record.inputs[attribute.location] = format.decodeOrZero(base + offset);
    }
}

void drawIndexedTriangles(SoftExecutionState& state, std::uint32_t indexCount, std::uint32_t instanceCount,
    std::uint32_t firstIndex, std::int32_t baseVertex, std::uint32_t firstInstance)
{
    if (state.vertexBinding == nullptr || instanceCount == 0 || !drawsTriangles(state) || indexCount < 3)
        return;
    const std::uint64_t indexSize = state.indexSize;
    if (indexSize != 4 && indexSize != 2 && indexSize != 1)
        return;
    if (state.indexData == nullptr)
        return;
    TriangleDrawer drawer(state, *state.pipelineState);
    const std::uint32_t triangleCount = indexCount / 3;
    const auto base = std::uint32_t(baseVertex);
    for (std::uint32_t i = 0; i < instanceCount; ++i) {
        const std::uint32_t instance = firstInstance + i;
        for (std::uint32_t t = 0; t < triangleCount; ++t) {
            const std::uint64_t k = std::uint64_t(firstIndex) + 3 * std::uint64_t(t);
            // Drawing ends where the index buffer does.
            if ((k + 3) * indexSize > state.indexDataSize)
                break;
            const std::uint8_t* indices = state.indexData + k * indexSize;
            drawer.shadeTriangle(readIndex(indices, indexSize) + base, readIndex(indices + indexSize, indexSize) + base,
                readIndex(indices + 2 * indexSize, indexSize) + base, instance);
        }
    }
}

void drawTriangleArrays(SoftExecutionState& state, std::uint32_t vertexCount, std::uint32_t instanceCount,
    std::uint32_t firstVertex, std::uint32_t firstInstance)
{
    if (instanceCount == 0 || !drawsTriangles(state) || vertexCount < 3)
        return;
    TriangleDrawer drawer(state, *state.pipelineState);
    const std::uint32_t triangleCount = vertexCount / 3;
    for (std::uint32_t i = 0; i < instanceCount; ++i) {
        const std::uint32_t instance = firstInstance + i;
        for (std::uint32_t t = 0; t < triangleCount; ++t) {
            const std::uint32_t first = firstVertex + 3 * t;
            drawer.shadeTriangle(first, first + 1, first + 2, instance);
        }
    }
}

} // namespace Korvel::Graphics::Driver::SoftRenderer
