// OBJ and MTL files written into a temporary folder and imported, with standard output and
// standard error captured for the importer's messages.
#pragma once

#include "ModelAssetFixture.hpp"

#include "Brevon.Runtime.ModelImporters/Obj/ObjModelBuilder.hpp"

#include "Korvel.Core/testing/CapturedStandardError.hpp"
#include "Korvel.Core/testing/TemporaryFolder.hpp"

#include "Korvel.Core/NativeFileSystem.hpp"

#include <string>
#include <vector>

namespace Brevon::Runtime::ModelTesting {

inline Korvel::Core::FileReference fileReference(const std::string& path)
{
    return Korvel::Core::FileReference::make(*Korvel::Core::nativeFileSystem(), path.data(), path.size());
}

// The folder lives as long as the import, because tests compare its path with the asset's folder
// and with the messages.
struct ObjImport {
    KorvelTest::TemporaryFolder folder;
    SharedPointer<ModelAsset> asset;
    std::string output;
    std::string errors;

    // Writes the files (name, text) and imports the first one.
    explicit ObjImport(const std::vector<std::pair<std::string, std::string>>& files)
    {
        // All files are on disk before the import starts, so an "mtllib" line in the first one can
        // find its library.
        for (const auto& [name, text] : files)
            KorvelTest::writeFile(folder.file(name), text);
        CapturedStandardOutput captured;
        CapturedStandardError capturedErrors;
        // The list must not be empty, or at(0) throws. The asset stays null when the file does not
        // open, and the accessors below dereference it unchecked.
        asset = ObjModelBuilder().loadFile(fileReference(folder.file(files.at(0).first)));
        output = captured.text();
        errors = capturedErrors.text();
    }
    explicit ObjImport(const std::string& obj)
        : ObjImport(std::vector<std::pair<std::string, std::string>>{{"model.obj", obj}})
    {
    }

    const ModelAssetMeshPrimitive& primitive(std::uint64_t mesh, std::uint64_t index) const
    {
        return *asset->meshAt(mesh)->primitives.at(index);
    }
    const GenericVertex* vertices() const
    {
        // Reads from the start of the buffer without adding a view offset, which holds because the
        // vertices come first. The pointer is into the asset's buffer, so it must not outlive this
        // import.
        return reinterpret_cast<const GenericVertex*>(asset->bufferViewAt(0)->buffer->bytes());
    }
    // The index view starts where the vertex data ends, so its offset divided by the vertex size
    // is the count: 192 / 64 = 3.
    std::uint64_t vertexCount() const { return asset->bufferViewAt(1)->byteOffset / sizeof(GenericVertex); }
    // The indices of a primitive.
    std::vector<std::uint32_t> indices(const ModelAssetMeshPrimitive& primitive) const
    {
        std::vector<std::uint32_t> result;
        primitive.indices->forEachTriangle([&](std::uint64_t a, std::uint64_t b, std::uint64_t c) {
            result.insert(result.end(), {std::uint32_t(a), std::uint32_t(b), std::uint32_t(c)});
        });
        return result;
    }
};

} // namespace Brevon::Runtime::ModelTesting
