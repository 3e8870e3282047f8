/*
 * Checks a view's offset and length against its buffer's readable bytes before any pointer is
 * formed from them.
 */
#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAssetBufferView.hpp"

#include "Brevon.Runtime.ModelImporters/ModelAsset/ByteRange.hpp"

namespace Brevon::Runtime {

Korvel::Core::MemoryStream ModelAssetBufferView::makeReadStream() const
{
    // A short buffer counts as 0 readable bytes, however much it holds.
    if (buffer && rangeFits(byteOffset, byteLength, buffer->readableSize()))
        return Korvel::Core::MemoryStream::onBytes(static_cast<const void*>(buffer->bytes() + byteOffset), byteLength);
    return Korvel::Core::MemoryStream::onBytes(static_cast<const void*>(nullptr), 0);
}

} // namespace Brevon::Runtime
