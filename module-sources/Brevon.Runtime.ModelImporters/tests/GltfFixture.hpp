// glTF documents and GLB containers written into a temporary folder and imported, with what
// the import raised and what it wrote to standard output and standard error.
#pragma once

#include "ObjFixture.hpp"

#include "Brevon.Runtime.ModelImporters/Gltf/GltfModelImporter.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Brevon::Runtime::ModelTesting {

// A GLB container: the header, a JSON chunk and, when given, a second chunk of the given type.
inline std::string glbBytes(const std::string& json, const std::string& binary, bool withBinaryChunk = true,
    std::uint32_t binaryType = 0x004E4942, std::uint32_t declaredBinaryLength = 0)
{
    std::string bytes;
    const auto u32 = [&](std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<char>(value >> (8 * i)));
    };
    u32(0x46546C67); // "glTF"
    u32(2);
    u32(0);
    u32(static_cast<std::uint32_t>(json.size()));
    u32(0x4E4F534A);
    bytes += json;
    if (withBinaryChunk) {
        u32(declaredBinaryLength ? declaredBinaryLength : static_cast<std::uint32_t>(binary.size()));
        u32(binaryType);
        bytes += binary;
    }
    return bytes;
}

struct GltfImport {
    KorvelTest::TemporaryFolder folder;
    SharedPointer<ModelAsset> asset;
    std::string raised;
    std::string output;
    std::string errors;

    // Writes the files (name, bytes) and imports the first one.
    explicit GltfImport(const std::vector<std::pair<std::string, std::string>>& files)
    {
        for (const auto& [name, bytes] : files)
            KorvelTest::writeFile(folder.file(name), bytes);
        CapturedStandardOutput captured;
        CapturedStandardError capturedErrors;
        raised = raisedBy(
            [&] { asset = GltfModelImporter::create()->importFile(fileReference(folder.file(files.at(0).first))); });
        output = captured.text();
        errors = capturedErrors.text();
    }
    explicit GltfImport(const std::string& document)
        : GltfImport(std::vector<std::pair<std::string, std::string>>{{"model.gltf", document}})
    {
    }
};

// Three positions of a triangle and its three 16-bit indices (with two bytes of padding),
// as the bytes of one buffer.
inline std::string triangleBytes()
{
    const float positions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const std::uint16_t indices[] = {0, 1, 2, 0};
    return std::string(reinterpret_cast<const char*>(positions), sizeof positions) +
           std::string(reinterpret_cast<const char*>(indices), sizeof indices);
}

// The document of that triangle: one buffer (the given URI, or the binary chunk), two views,
// two accessors, one mesh, one node and one scene.
inline std::string triangleDocument(const std::string& bufferUri = "", const std::string& extra = "")
{
    const std::string uri = bufferUri.empty() ? "" : "\"uri\": \"" + bufferUri + "\", ";
    return R"({"buffers": [{)" + uri + R"("byteLength": 44}],
        "bufferViews": [{"buffer": 0, "byteLength": 36, "target": 34962},
                        {"buffer": 0, "byteOffset": 36, "byteLength": 6, "target": 34963}],
        "accessors": [{"bufferView": 0, "count": 3, "componentType": 5126, "type": "VEC3",
                       "min": [0, 0, 0], "max": [1, 1, 0]},
                      {"bufferView": 1, "count": 3, "componentType": 5123, "type": "SCALAR"}],
        "meshes": [{"name": "triangle", "primitives": [{"attributes": {"POSITION": 0}, "indices": 1}]}],
        "nodes": [{"mesh": 0}],
        "scenes": [{"nodes": [0]}])" +
           extra + "}";
}

} // namespace Brevon::Runtime::ModelTesting
