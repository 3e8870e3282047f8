// Elements of one format in a buffer view, and the readers that turn them into values: float
// vectors of two and three components and the triangles of an index list. Every read checks
// the elements' byte range against the bytes that the buffer really holds and reads nothing
// when they do not fit.
#pragma once

#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAssetBufferView.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"
#include "Korvel.Graphics.Core.Math/Float2.hpp"
#include "Korvel.Graphics.Core.Math/Float3.hpp"
#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"

#include <array>
#include <cstdint>
#include <cstring>

namespace Brevon::Runtime {

class ModelAssetAccessor : public ModelAssetElement {
    KORVEL_CLASS(ModelAssetAccessor, ModelAssetElement)

public:
    // count values for an accessor of format R32G32_FLOAT (R32G32B32_FLOAT); an empty vector for
    // any other format, without a buffer view, or when the elements do not lie in the buffer.
    // A view stride below the element size counts as tightly packed.
    Basl::Vector<Korvel::Graphics::Math::Float2> readFloat2Vector() const;
    Basl::Vector<Korvel::Graphics::Math::Float3> readFloat3Vector() const;

    // Calls visit(i0, i1, i2) for each whole triangle of an index list of format R32_UINT,
    // R16_UINT or R8_UINT, in order; indices are tightly packed whatever the view's stride.
    // Any other format raises UnreachableCase; indices that do not lie in the buffer give no call.
    template <class Visit>
    void forEachTriangle(Visit&& visit) const
    {
        const IndexData indices = indexData();
        for (std::uint64_t t = 0; t < indices.triangleCount; ++t) {
            const std::uint8_t* triangle = indices.bytes + 3 * t * indices.elementSize;
            visit(indexAt(triangle, 0, indices.elementSize), indexAt(triangle, 1, indices.elementSize),
                indexAt(triangle, 2, indices.elementSize));
        }
    }

    // The first of elementCount elements of elementSize bytes, stride bytes apart from the
    // accessor's start, or null when any of them lies outside the buffer's readable bytes.
    const std::uint8_t* elementBytes(std::uint64_t elementCount, std::uint64_t elementSize, std::uint64_t stride) const;

    Korvel::Core::SharedPointer<ModelAssetBufferView> bufferView;
    // Offset of the first element in the view.
    std::uint64_t byteOffset = 0;
    std::uint64_t count = 0;
    // 1 for scalars and vectors, 2 to 4 for matrices (the format then describes one column);
    // 0 for accessors made for vertex bindings and by normal and tangent generation.
    std::uint64_t columnCount = 0;
    Korvel::Graphics::Raster::PixelFormat::Number format = Korvel::Graphics::Raster::PixelFormat::UNKNOWN;
    // Components that the file does not give are 0.
    std::array<double, 4> min{};
    std::array<double, 4> max{};

private:
    struct IndexData {
        const std::uint8_t* bytes = nullptr;
        std::uint64_t elementSize = 0;
        std::uint64_t triangleCount = 0;
    };
    IndexData indexData() const;

    static std::uint64_t indexAt(const std::uint8_t* triangle, std::uint64_t corner, std::uint64_t elementSize)
    {
        const std::uint8_t* bytes = triangle + corner * elementSize;
        if (elementSize == 1)
            return bytes[0];
        if (elementSize == 2)
            return std::uint64_t(bytes[0]) | std::uint64_t(bytes[1]) << 8;
        std::uint32_t value;
        std::memcpy(&value, bytes, 4);
        return value;
    }
};

} // namespace Brevon::Runtime
