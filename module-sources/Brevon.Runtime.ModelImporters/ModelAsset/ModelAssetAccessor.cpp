/*
 * Turns the raw bytes behind a buffer view into float vectors and index triangles. Both paths get
 * their pointer from elementBytes, which adds up the offsets and checks the range; when it answers
 * null, they hand back an empty result.
 */
#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAssetAccessor.hpp"

#include "Brevon.Runtime.ModelImporters/ModelAsset/ByteRange.hpp"

#include "Korvel.Core/Raise.hpp"

namespace Brevon::Runtime {
namespace {

using Korvel::Graphics::Raster::PixelFormat;

// count elements of elementSize bytes copied into the first bytes of each result slot.
template <class Value>
Basl::Vector<Value> readPacked(
    const ModelAssetAccessor& accessor, PixelFormat::Number expectedFormat, std::uint64_t elementSize)
{
    Basl::Vector<Value> result;
    if (!accessor.bufferView || accessor.format != expectedFormat || accessor.count == 0)
        return result;
    const std::uint64_t declaredStride = accessor.bufferView->byteStride;
    // For 12-byte elements a declared stride of 0 becomes 12, while one of 48 stays 48.
    const std::uint64_t stride = declaredStride > elementSize ? declaredStride : elementSize;
    const std::uint8_t* bytes = accessor.elementBytes(accessor.count, elementSize, stride);
    if (bytes == nullptr)
        return result;
    // Reserved only after the range check, so a huge count from a file fails there before it can
    // ask for memory.
    result.reserveExactly(accessor.count);
    for (std::uint64_t i = 0; i < accessor.count; ++i) {
        Value value{};
        // Copied because the bytes may not be aligned for Value.
        std::memcpy(&value, bytes + i * stride, elementSize);
        result.add(value);
    }
    return result;
}

} // namespace

const std::uint8_t* ModelAssetAccessor::elementBytes(
    std::uint64_t elementCount, std::uint64_t elementSize, std::uint64_t stride) const
{
    if (!bufferView || !bufferView->buffer)
        return nullptr;
    const ModelAssetBinaryBuffer& buffer = *bufferView->buffer;
    std::uint64_t offset;
    // With a view offset of 100, an accessor offset of 12 and three 12-byte elements 32 apart, 112
    // + 2 * 32 + 12 = 188 bytes must be readable. A count of 0 passes whatever the offset, so both
    // callers return before asking for no elements.
    if (__builtin_add_overflow(bufferView->byteOffset, byteOffset, &offset) ||
        !elementsFit(offset, elementCount, stride, elementSize, buffer.readableSize()) || buffer.bytes() == nullptr)
        return nullptr;
    return buffer.bytes() + offset;
}

Basl::Vector<Korvel::Graphics::Math::Float2> ModelAssetAccessor::readFloat2Vector() const
{
    return readPacked<Korvel::Graphics::Math::Float2>(*this, PixelFormat::R32G32_FLOAT, 8);
}

Basl::Vector<Korvel::Graphics::Math::Float3> ModelAssetAccessor::readFloat3Vector() const
{
    return readPacked<Korvel::Graphics::Math::Float3>(*this, PixelFormat::R32G32B32_FLOAT, 12);
}

ModelAssetAccessor::IndexData ModelAssetAccessor::indexData() const
{
    std::uint64_t elementSize;
    switch (format) {
    case PixelFormat::R32_UINT: elementSize = 4; break;
    case PixelFormat::R16_UINT: elementSize = 2; break;
    case PixelFormat::R8_UINT: elementSize = 1; break;
    default: Korvel::Core::raiseUnreachableCase();
    }
    // Eight indices make two triangles; the two left over are neither read nor range-checked. The
    // format is tested earlier, so a wrong one raises even for an empty list.
    const std::uint64_t triangleCount = count / 3;
    if (triangleCount == 0)
        return {};
    // The element size doubles as the stride, matching the steps that forEachTriangle takes
    // through these bytes.
    const std::uint8_t* bytes = elementBytes(3 * triangleCount, elementSize, elementSize);
    if (bytes == nullptr)
        return {};
    return {bytes, elementSize, triangleCount};
}

} // namespace Brevon::Runtime
