// A range of a binary buffer with the stride of the elements in it.
#pragma once

#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAssetBinaryBuffer.hpp"

#include "Korvel.Core/MemoryStream.hpp"

#include <cstdint>

namespace Brevon::Runtime {

class ModelAssetBufferView : public ModelAssetElement {
    KORVEL_CLASS(ModelAssetBufferView, ModelAssetElement)

public:
    // A read stream over the view's bytes. A view that reaches past its buffer's readable
    // bytes, or a buffer without data, gives a stream of no bytes.
    Korvel::Core::MemoryStream makeReadStream() const;

    Korvel::Core::SharedPointer<ModelAssetBinaryBuffer> buffer;
    std::uint64_t byteOffset = 0;
    std::uint64_t byteLength = 0;
    // 0: tightly packed.
    std::uint64_t byteStride = 0;
    // Bits of the device's buffer usage: 0 unspecified, 4 vertex buffer, 8 index buffer.
    std::uint32_t usage = 0;
};

} // namespace Brevon::Runtime
