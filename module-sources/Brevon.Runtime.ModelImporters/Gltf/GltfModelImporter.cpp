/*
 * Imports a model file by choosing a reader from the extension, parsing its JSON and handing the
 * result to readGltfDocument. Both readers set the context's folder first, since buffer URIs are
 * resolved against it during the walk. The GLB reader also stores the binary chunk in the context
 * before the walk starts, where a buffer without a URI picks it up. A file that does not open or a
 * chunk that cannot be used gives an empty pointer, while errors raised in the walk pass through
 * to the caller.
 */
#include "Brevon.Runtime.ModelImporters/Gltf/GltfModelImporter.hpp"

#include "Brevon.Runtime.ModelImporters/Gltf/GltfDocument.hpp"
#include "Brevon.Runtime.ModelImporters/Gltf/GltfTextDocument.hpp"
#include "Brevon.Runtime.ModelImporters/Gltf/StreamReading.hpp"
#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelFolder.hpp"

#include "Korvel.Core/BinaryReader.hpp"
#include "Korvel.Core/BufferedFileStream.hpp"
#include "Korvel.Core/ObjectFactory.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonParse.hpp"

#include <cstring>

namespace Brevon::Runtime {
namespace {

using Korvel::Core::SharedPointer;

// The bytes 4A 53 4F 4E spell "JSON" in file order and form this value when read as a
// little-endian integer.
constexpr std::uint32_t jsonChunkType = 0x4E4F534A;   // "JSON"
constexpr std::uint32_t binaryChunkType = 0x004E4942; // "BIN\0"

// Lengths are compared first, so memcmp stays within both texts and the extension needs no
// terminating zero. Case matters: "GLB" does not match "glb".
bool extensionIs(Basl::ByteSlice extension, const char* text)
{
    return extension.length == std::strlen(text) && std::memcmp(extension.bytes, text, extension.length) == 0;
}

SharedPointer<ModelAsset> readGlbFile(GltfImportContext& context, const Korvel::Core::FileReference& file)
{
    context.folder = modelFolderOf(file);
    Korvel::Core::OwnedPointer<Korvel::Core::BufferedFileStream> stream = file.openBufferedForRead();
    if (!stream)
        return {};
    // Magic, version and total length are not needed: the chunks say what there is.
    Korvel::Core::BinaryReader reader = Korvel::Core::BinaryReader::make(*stream);
    // These reads are needed for their side effect: they move the stream past the 12-byte header
    // to the first chunk's length.
    reader.readUInt32();
    reader.readUInt32();
    reader.readUInt32();
    const std::uint32_t jsonLength = reader.readUInt32();
    if (reader.readUInt32() != jsonChunkType)
        return {};
    // Takes exactly the chunk's length, which leaves the stream at the header of the next chunk.
    const Basl::String text = reader.readString(jsonLength);
    const SharedPointer<JsonDictionary> document = Korvel::Serialization::JSON::parseJsonFromBuffer(text).asObject();

    const std::uint32_t binaryLength = reader.readUInt32();
    // A second chunk of another type is passed over, and the document is read with an empty
    // binaryChunk.
    if (reader.readUInt32() == binaryChunkType) {
        // A chunk longer than what follows in the file is refused before anything is allocated.
        const std::int64_t remaining = bytesLeftIn(*stream);
        if (remaining < 0 || static_cast<std::uint64_t>(remaining) < binaryLength)
            return {};
        // Read in full or not used at all, so it need not be zeroed first.
        context.binaryChunk = Korvel::Graphics::Raster::ByteBlock::uninitialized(binaryLength);
        context.binaryChunkSize = binaryLength;
        if (!context.binaryChunk.holds(binaryLength) || !readFully(*stream, context.binaryChunk.data(), binaryLength))
            return {};
    }
    return readGltfDocument(context, *document);
}

SharedPointer<ModelAsset> readGltfTextFile(GltfImportContext& context, const Korvel::Core::FileReference& file)
{
    context.folder = modelFolderOf(file);
    Korvel::Core::OwnedPointer<Korvel::Core::BufferedFileStream> stream = file.openBufferedForRead();
    if (!stream)
        return {};
    // No binary chunk is set on this path, so a buffer without a URI ends up without data.
    const SharedPointer<JsonDictionary> document = parseGltfTextDocument(*stream).asObject();
    return readGltfDocument(context, *document);
}

} // namespace

SharedPointer<GltfModelImporter> GltfModelImporter::create()
{
    return Korvel::Core::makeSharedObject<GltfModelImporter>();
}

bool GltfModelImporter::canImportExtension(const char* bytes, std::uint64_t length) const
{
    // The extension is expected without its dot.
    const Basl::ByteSlice extension{bytes, length};
    return extensionIs(extension, "gltf") || extensionIs(extension, "glb");
}

SharedPointer<ModelAsset> GltfModelImporter::importFile(const Korvel::Core::FileReference& file)
{
    // The context lives for one call, so nothing carries over from one import to the next.
    GltfImportContext context;
    // Anything other than "glb" goes to the text reader; canImportExtension is not consulted here.
    if (extensionIs(file.extension(), "glb"))
        return readGlbFile(context, file);
    return readGltfTextFile(context, file);
}

} // namespace Brevon::Runtime
