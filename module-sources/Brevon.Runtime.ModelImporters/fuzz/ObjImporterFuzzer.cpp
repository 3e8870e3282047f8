// Arbitrary OBJ text, and an MTL library after the first NUL byte (named "m.mtl" beside the
// model), imported from memory. Every import must give an asset whose buffer holds exactly its
// vertices and indices and whose indices all name one of its vertices.
#include "Brevon.Runtime.ModelImporters/Obj/ObjModelBuilder.hpp"

#include "Korvel.Core/GrowableMemoryStream.hpp"
#include "Korvel.Core/MemoryStream.hpp"
#include "Korvel.Core/NativeFileSystem.hpp"
#include "Korvel.Core/StandardStreams.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using namespace Brevon::Runtime;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

const std::string& folderPath()
{
    // Runs once per process, on the first call, so later inputs reuse the same folder. The pattern
    // is a writable array because mkdtemp puts the final name into it.
    static const std::string path = [] {
        char pattern[] = "/tmp/obj-fuzz-XXXXXX";
        if (::mkdtemp(pattern) == nullptr)
            fail("no temporary folder");
        return std::string(pattern);
    }();
    return path;
}

void writeLibrary(const std::uint8_t* bytes, std::size_t size)
{
    const std::string path = folderPath() + "/m.mtl";
    // Opening with "wb" empties the file first, so no bytes of a longer earlier library remain.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        fail("cannot write the library");
    std::fwrite(bytes, 1, size, file);
    std::fclose(file);
}

// Relies on the vertices filling the buffer from its start up to the indices, so the byte offset
// of the index view gives the vertex count. With 64-byte vertices, an offset of 192 means 3
// vertices, and one triangle then needs a buffer of 192 + 4 * 3 = 204 bytes.
void check(const ModelAsset& asset)
{
    const ModelAssetBufferView& vertexView = *asset.bufferViewAt(0);
    const ModelAssetBufferView& indexView = *asset.bufferViewAt(1);
    const std::uint64_t vertexCount = indexView.byteOffset / sizeof(GenericVertex);
    std::uint64_t indexCount = 0;
    for (const auto& mesh : asset.meshes) {
        for (const auto& primitive : mesh->primitives) {
            // Compares the pointers, so an equal but separate binding fails too.
            if (primitive->vertexBinding.get() != asset.vertexBindings[0].get())
                fail("primitives share one binding");
            indexCount += primitive->indices->count;
            primitive->indices->forEachTriangle([&](std::uint64_t a, std::uint64_t b, std::uint64_t c) {
                if (a >= vertexCount || b >= vertexCount || c >= vertexCount)
                    fail("an index names no vertex");
            });
        }
    }
    if (vertexView.buffer->size != indexView.byteOffset + 4 * indexCount)
        fail("the buffer does not hold exactly the vertices and indices");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const void* separator = std::memchr(data, 0, size);
    // For the bytes "v 1", NUL, "Kd", objSize is 3 and the library is the 2 bytes after the NUL.
    // Without a NUL the whole input is OBJ text.
    const std::size_t objSize =
        separator ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(separator) - data) : size;
    if (separator)
        writeLibrary(data + objSize + 1, size - objSize - 1);
    else
        std::remove((folderPath() + "/m.mtl").c_str());

    Korvel::Core::GrowableMemoryStream output;
    Korvel::Core::Stream& previous = Korvel::Core::replaceStandardOutputStream(output);
    Korvel::Core::MemoryStream stream = Korvel::Core::MemoryStream::onBytes(static_cast<const void*>(data), objSize);
    const Korvel::Core::FileReference folder =
        Korvel::Core::FileReference::make(*Korvel::Core::nativeFileSystem(), folderPath().data(), folderPath().size());
    Korvel::Core::SharedPointer<ModelAsset> asset = ObjModelBuilder().loadStream(stream, folder);
    // Puts the previous stream back before the local output stream is destroyed on return.
    Korvel::Core::replaceStandardOutputStream(previous);
    // Even empty OBJ text must give an asset.
    if (!asset)
        fail("no asset");
    check(*asset);
    return 0;
}
