/*
 * Recognizes DDS names and turns a DDS stream into a TextureData holding its whole pixel data. The
 * stream is read strictly forward: magic, header, the extension if the header asks for one, then
 * the pixels, each step starting where the last one stopped. The pixel size comes from the
 * computed layout, so the formats and extent must be settled first. A failure at any step returns
 * an empty pointer and drops the partly filled texture.
 */
#include "Korvel.Graphics.Core.Raster/Raster/DdsImageReadWriter.hpp"

#include "Korvel.Graphics.Core.Raster/Raster/DdsHeader.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/TextureData.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"
#include "Korvel.Core/Stream.hpp"

#include <algorithm>
#include <cstring>

namespace Korvel::Graphics::Raster {
namespace {

// A short read counts as failure, and the bytes it did take are not put back.
bool readFully(Core::Stream& stream, void* destination, std::uint64_t count)
{
    return stream.read(destination, count) == std::int64_t(count);
}

// The pixel data in one block. Large promises are read piece by piece, so that a header
// claiming far more than the file holds costs no more memory than the file has.
ByteBlock readPixelData(Core::Stream& stream, std::uint64_t size)
{
    constexpr std::uint64_t piece = 16u << 20;
    if (size <= piece) {
        ByteBlock block = ByteBlock::zeroed(size);
        // The move is needed because a ByteBlock owns its memory through a unique_ptr and cannot
        // be copied into the conditional's result.
        return block.holds(size) && readFully(stream, block.data(), size) ? std::move(block) : ByteBlock();
    }
    Basl::Vector<ByteBlock> pieces;
    for (std::uint64_t remaining = size; remaining > 0;) {
        // 40 MiB is read as pieces of 16, 16 and 8 MiB.
        const std::uint64_t count = std::min(remaining, piece);
        ByteBlock next = ByteBlock::zeroed(count);
        if (!next.holds(count) || !readFully(stream, next.data(), count))
            return {};
        pieces.add(std::move(next));
        remaining -= count;
    }
    // The full block is requested only once every piece has arrived. Until the return, pieces and
    // block exist together, so the peak is about twice the data size.
    ByteBlock block = ByteBlock::zeroed(size);
    if (!block.holds(size))
        return {};
    std::uint64_t offset = 0;
    for (const ByteBlock& part : pieces) {
        std::memcpy(block.data() + offset, part.data(), part.size());
        offset += part.size();
    }
    return block;
}

} // namespace

bool DdsImageReadWriter::supportsExtension(const char* bytes, std::uint64_t length) const
{
    return namesEqual(bytes, length, "dds");
}

bool DdsImageReadWriter::supportsMimeType(const char* bytes, std::uint64_t length) const
{
    return namesEqual(bytes, length, "image/vnd-ms.dds");
}

Core::SharedPointer<TextureData> DdsImageReadWriter::readTextureDataFromStream(Core::Stream& stream)
{
    std::uint8_t magic[4];
    if (!readFully(stream, magic, sizeof magic) ||
        std::uint32_t(magic[0] | magic[1] << 8 | magic[2] << 16 | std::uint32_t(magic[3]) << 24) != ddsMagic)
        return {};
    std::uint8_t header[ddsHeaderSize] = {};
    if (!readFully(stream, header, sizeof header))
        return {};
    auto result = TextureData::create();
    TextureData& texture = *result;
    const DdsHeaderResult parsed = parseDdsHeader(header, texture);
    if (parsed == DdsHeaderResult::refused)
        return {};
    if (parsed == DdsHeaderResult::needsExtension) {
        std::uint8_t extension[ddsExtensionSize];
        if (!readFully(stream, extension, sizeof extension))
            return {};
        applyDdsExtension(extension, texture);
    }
    // A size of 0 must be refused here: a failed pixel read also gives a block of size 0, and the
    // comparison below could not tell the two apart.
    if (!texture.computeLayout() || texture.totalDataSize == 0)
        return {};
    texture.data = readPixelData(stream, texture.totalDataSize);
    if (texture.data.size() != texture.totalDataSize)
        return {};
    return result;
}

} // namespace Korvel::Graphics::Raster
