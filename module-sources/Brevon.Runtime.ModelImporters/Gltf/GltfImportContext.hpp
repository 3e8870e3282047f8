// What one glTF import carries from section to section: the document's folder, the asset being
// built and the binary chunk of a GLB container until a buffer takes it.
#pragma once

#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAsset.hpp"

#include "Korvel.Core/FileReference.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/ByteBlock.hpp"

#include <cstdint>

namespace Brevon::Runtime {

struct GltfImportContext {
    Korvel::Core::FileReference folder;
    Korvel::Core::SharedPointer<ModelAsset> modelAsset;
    // Empty without a binary chunk, and once the first buffer without a URI has taken it.
    Korvel::Graphics::Raster::ByteBlock binaryChunk;
    std::uint64_t binaryChunkSize = 0;
};

} // namespace Brevon::Runtime
