// The bytes of one buffer of a model: what a buffer file or a binary chunk held.
#pragma once

#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAssetElement.hpp"

#include "Korvel.Graphics.Core.Raster/Raster/ByteBlock.hpp"

#include <algorithm>
#include <cstdint>

namespace Brevon::Runtime {

class ModelAssetBinaryBuffer : public ModelAssetElement {
    KORVEL_CLASS(ModelAssetBinaryBuffer, ModelAssetElement)

public:
    // The number of bytes that readers may use: the declared size when the data holds it all,
    // else 0. A buffer whose file was missing or short thus offers nothing to read.
    std::uint64_t readableSize() const { return data.data() != nullptr && data.size() >= size ? size : 0; }
    const std::uint8_t* bytes() const { return data.data(); }

    // Empty when the buffer has no content.
    Korvel::Graphics::Raster::ByteBlock data;
    // The declared byte length; it stays as declared even without data.
    std::uint64_t size = 0;
};

} // namespace Brevon::Runtime
