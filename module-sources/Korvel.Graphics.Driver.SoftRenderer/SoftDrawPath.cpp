#include "Korvel.Graphics.Driver.SoftRenderer/SoftDrawPath.hpp"

#include "Korvel.Graphics.Driver.SoftRenderer/SoftPipelineState.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftVertexBinding.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/TriangleScanConversion.hpp"

#include "Korvel.Graphics.Driver.Interface/CompareFunction.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/PixelCursor.hpp"

#include "Korvel.Core/Assertion.hpp"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>

namespace Korvel::Graphics::Driver::SoftRenderer {
namespace {

using Math::Float3;
using Math::Float4;
using Raster::PixelCursor;

constexpr std::uint64_t unlimitedVertices = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint64_t zeroWord = 0;

// The colour targets, the depth buffer and the vertices of the triangle being drawn; the
// scan converter steps its cursors and hands it the covered fragments.
class FragmentTarget {
public:
    FragmentTarget(const SoftExecutionState& state, const SoftPipelineState& pipeline)
        : state_(state), description_(pipeline.description), fragmentFunction_(pipeline.fragmentFunction),
          bindings_(state.graphicsBindings)
    {
        targetCount_ = std::uint32_t(std::min<std::uint64_t>(
            {description_.colorAttachments.size(), maximumColorTargets, state.colorTargetCount}));
        for (std::uint32_t j = 0; j < targetCount_; ++j) {
            const PipelineAttachmentState& attachment = description_.colorAttachments.at(j);
            masks_[j] = {attachment.writeRed ? 1.0f : 0.0f, attachment.writeGreen ? 1.0f : 0.0f,
                attachment.writeBlue ? 1.0f : 0.0f, attachment.writeAlpha ? 1.0f : 0.0f};
            writesAny_[j] =
                attachment.writeRed || attachment.writeGreen || attachment.writeBlue || attachment.writeAlpha;
            storesDirectly_[j] = attachment.writeRed && attachment.writeGreen && attachment.writeBlue &&
                                 attachment.writeAlpha && !attachment.blendingEnabled;
        }
        // Without a depth buffer of 32-bit texels there is nothing to test against or write.
        depthTested_ = description_.depthTestEnabled && state.hasDepthSurface && state.depthSurface.pixels != nullptr &&
                       state.depthSurface.bytesPerPixel >= sizeof(float);
        depthWritten_ = depthTested_ && description_.depthWriteEnabled;
    }

    void setVertices(const SoftVertexRecord* v0, const SoftVertexRecord* v1, const SoftVertexRecord* v2)
    {
        vertices_[0] = v0;
        vertices_[1] = v1;
        vertices_[2] = v2;
    }

    void placeTargetCursors(Math::Int2 start)
    {
        for (std::uint32_t j = 0; j < targetCount_; ++j)
            rowStart_[j] = PixelCursor::at(state_.colorSurfaces[j], start);
        if (depthTested_)
            depthRowStart_ = PixelCursor::at(state_.depthSurface, start);
    }

    void beginTargetRow()
    {
        for (std::uint32_t j = 0; j < targetCount_; ++j)
            current_[j] = rowStart_[j];
        depthCurrent_ = depthRowStart_;
    }

    void advanceTargetPixels(std::int32_t count)
    {
        for (std::uint32_t j = 0; j < targetCount_; ++j)
            current_[j].advancePixels(count);
        if (depthTested_)
            depthCurrent_.advancePixels(count);
    }

    void advanceTargetRows(std::int32_t count)
    {
        for (std::uint32_t j = 0; j < targetCount_; ++j)
            rowStart_[j].advanceRows(count);
        if (depthTested_)
            depthRowStart_.advanceRows(count);
    }

    void shadeFragment(const Float4& fragCoord, bool frontFacing, const Float3&, const Float3& weights)
    {
        const float z = fragCoord.z;
        if (depthTested_) {
            float stored;
            std::memcpy(&stored, depthCurrent_.pixel, sizeof stored);
            if (!evaluateCompareFunction(description_.depthFunction, z, stored))
                return;
        }

        // The draw's one record is rewritten completely: the header with its padding, the
        // inputs and zero outputs (constructing a fresh one per fragment clears it twice).
        SoftFragmentRecord& record = record_;
        record.fragCoord = fragCoord;
        const std::uint64_t facingWord = frontFacing ? 1 : 0;
        std::memcpy(reinterpret_cast<std::uint8_t*>(&record) + offsetof(SoftFragmentRecord, reserved), &zeroWord,
            sizeof zeroWord);
        std::memcpy(reinterpret_cast<std::uint8_t*>(&record) + offsetof(SoftFragmentRecord, frontFacing), &facingWord,
            sizeof facingWord);
        for (Float4& output : record.outputs)
            output = Float4{};
        const SoftVertexRecord& v0 = *vertices_[0];
        const SoftVertexRecord& v1 = *vertices_[1];
        const SoftVertexRecord& v2 = *vertices_[2];
        for (std::uint32_t k = 0; k < maximumVaryings; ++k)
            record.inputs[k] = v0.outputs[k] * weights.x + v1.outputs[k] * weights.y + v2.outputs[k] * weights.z;
        fragmentFunction_(bindings_, &record);

        for (std::uint32_t j = 0; j < targetCount_; ++j) {
            if (!writesAny_[j])
                continue;
            const PixelCursor& cursor = current_[j];
            if (storesDirectly_[j]) {
                cursor.storeColor(record.outputs[j]);
                continue;
            }
            const PipelineAttachmentState& attachment = description_.colorAttachments.at(j);
            const Float4 destination = cursor.loadColor();
            Float4 source = record.outputs[j];
            if (attachment.blendingEnabled)
                source = attachment.blending.blendColors(
                    source, destination, Float4{}, record.outputs[(j + 1) % maximumVaryings]);
            const Float4& mask = masks_[j];
            cursor.storeColor(destination * (Float4::ones() - mask) + source * mask);
        }

        if (depthWritten_)
            std::memcpy(depthCurrent_.pixel, &z, sizeof z);
    }

private:
    const SoftExecutionState& state_;
    const PipelineStateDescription& description_;
    NativeShaderFunction fragmentFunction_;
    BindingsTable bindings_;
    const SoftVertexRecord* vertices_[3] = {};
    std::uint32_t targetCount_ = 0;
    bool depthTested_ = false;
    bool depthWritten_ = false;
    Float4 masks_[maximumColorTargets];
    bool writesAny_[maximumColorTargets] = {};
    bool storesDirectly_[maximumColorTargets] = {};
    PixelCursor rowStart_[maximumColorTargets];
    PixelCursor current_[maximumColorTargets];
    PixelCursor depthRowStart_;
    PixelCursor depthCurrent_;
    SoftFragmentRecord record_;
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
        const std::uint64_t size = format.bytesPerPixel();
        const std::uint64_t offset = element * layout.strides.at(attribute.buffer) + attribute.offset;
        if (size == 0 || offset + size > binding.availableBytes.at(attribute.buffer))
            continue;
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
