// The glTF importer: both file forms, every section with its defaults, the errors of bad
// documents, and the hostile sizes and hierarchies that it refuses.
#include "GltfFixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>

namespace {

using namespace Brevon::Runtime;
using namespace Brevon::Runtime::ModelTesting;
using Korvel::Graphics::Math::Float3;
using Korvel::Graphics::Math::Float4;

TEST(GltfImporter, AnswersForItsTwoExtensionsExactly)
{
    const SharedPointer<ModelImporter> importer = GltfModelImporter::create();
    // Besides the two names the list has capitalised forms, a prefix, a longer name, the empty
    // text and another format. The match is exact in case and in length.
    for (const char* extension : {"gltf", "glb", "GLTF", "Glb", "gl", "glbx", "", "obj"}) {
        const std::string text = extension;
        EXPECT_EQ(importer->canImportExtension(extension, text.size()), text == "gltf" || text == "glb") << text;
    }
}

TEST(GltfImporter, ATextDocumentWithItsBufferFile)
{
    // The first file is the one imported; the second lies next to it under the name that the
    // document's URI gives.
    GltfImport gltf({{"model.gltf", triangleDocument("triangle.bin")}, {"triangle.bin", triangleBytes()}});
    ASSERT_EQ(gltf.raised, "nothing");
    const ModelAsset& asset = *gltf.asset;
    EXPECT_EQ(asset.folder.path().view(), gltf.folder.path().string());
    ASSERT_EQ(asset.binaryBuffers.size(), 2u); // the file's, and the generated normals'
    // 36 bytes of positions, 6 of indices and 2 of padding.
    EXPECT_EQ(asset.binaryBufferAt(0)->readableSize(), 44u);
    // The view target 34962 becomes usage 4 and the target 34963 becomes usage 8.
    EXPECT_EQ(asset.bufferViewAt(0)->usage, 4u);
    EXPECT_EQ(asset.bufferViewAt(1)->usage, 8u);
    EXPECT_EQ(asset.accessorAt(0)->format, PixelFormat::R32G32B32_FLOAT);
    EXPECT_EQ(asset.accessorAt(0)->columnCount, 1u);
    // The document gives three values for a VEC3; the rest of the four-element array stays 0.
    EXPECT_EQ(asset.accessorAt(0)->max, (std::array<double, 4>{1, 1, 0, 0}));
    EXPECT_EQ(asset.accessorAt(1)->format, PixelFormat::R16_UINT);

    const ModelAssetMesh& mesh = *asset.meshAt(0);
    EXPECT_EQ(mesh.name.view(), "triangle");
    const ModelAssetMeshPrimitive& primitive = *mesh.primitives[0];
    EXPECT_EQ(primitive.topology, Korvel::Graphics::Driver::PrimitiveTopology::Triangles);
    // Compared by address: the primitive refers to the asset's own accessor and not to a copy. The
    // scene and node checks at the end do the same.
    EXPECT_EQ(primitive.indices.get(), asset.accessorAt(1).get());
    EXPECT_FALSE(primitive.material);
    // Missing normals were generated: (0, 0, 1) for the counter-clockwise triangle.
    const auto normals = primitive.vertexBinding->getAccessorWithLocation(VertexAttributeLocation::Normal);
    ASSERT_TRUE(normals);
    // The edges from the first corner are (1, 0, 0) and (0, 1, 0), whose cross product is (0, 0,
    // 1).
    EXPECT_EQ(normals->readFloat3Vector()[1], (Float3{0, 0, 1}));
    EXPECT_EQ(asset.scenes[0]->nodes[0].get(), asset.nodeAt(0).get());
    EXPECT_EQ(asset.nodeAt(0)->mesh.get(), asset.meshAt(0).get());
}

// A buffer file that cannot give all its bytes leaves the buffer without data and says so on
// standard error; a data URI is not decoded, as documented, and is not reported.
TEST(GltfImporter, BufferFilesGiveDataOnlyWhenTheyHoldAllOfIt)
{
    const struct {
        const char* name;
        std::string uri;
        std::string fileBytes;
        bool hasData;
        // The '@' stands for the temporary folder, whose path is not known until the import has
        // been made.
        std::string error;
    } cases[] = {
        {"exact file", "triangle.bin", triangleBytes(), true, ""},
        {"longer file", "triangle.bin", triangleBytes() + "more", true, ""},
        {"truncated file", "triangle.bin", triangleBytes().substr(0, 40), false,
            "glTF buffer file holds 40 of the buffer's 44 bytes, the buffer has no data: @/triangle.bin\r\n"},
        {"missing file", "other.bin", triangleBytes(), false,
            "glTF buffer file is missing, the buffer has no data: @/other.bin\r\n"},
        {"folder", ".", triangleBytes(), false, "glTF buffer file does not open, the buffer has no data: @/.\r\n"},
        {"data URI", "data:application/octet-stream;base64,AAAA", triangleBytes(), false, ""},
    };
    for (const auto& c : cases) {
        // triangle.bin is written for each row, even where the URI names something else, so the
        // missing-file and folder rows fail because of their URI.
        GltfImport gltf({{"model.gltf", triangleDocument(c.uri)}, {"triangle.bin", c.fileBytes}});
        ASSERT_EQ(gltf.raised, "nothing") << c.name;
        const ModelAssetBinaryBuffer& buffer = *gltf.asset->binaryBufferAt(0);
        // The declared size is kept even when there is no data, so code that reads a buffer must
        // not take its size as proof of data.
        EXPECT_EQ(buffer.size, 44u) << c.name;
        EXPECT_EQ(buffer.data.data() != nullptr, c.hasData) << c.name;
        // Geometry without data reads as absent: no normals are made for it.
        EXPECT_EQ(gltf.asset->binaryBuffers.size(), c.hasData ? 2u : 1u) << c.name;
        // Puts the real folder in place of the '@'. Rows that expect no message have none and stay
        // empty.
        std::string error = c.error;
        if (const auto at = error.find('@'); at != std::string::npos)
            error.replace(at, 1, gltf.folder.path().string());
        // Compares the whole of standard error, so an additional message fails the test just as a
        // missing one does.
        EXPECT_EQ(gltf.errors, error) << c.name;
    }
}

TEST(GltfImporter, GlbContainers)
{
    // This document has no buffer URI, which is what lets its buffer take the binary chunk.
    const std::string document = triangleDocument();
    // Offset 16 holds the type of the first chunk, after the 12-byte header and the chunk length;
    // replacing it makes the JSON chunk a binary one. Cutting at 14 bytes ends the file inside
    // that length. The declared length 45 is one more than the 44 bytes present. The header's
    // total length is written as 0 in all rows, and the importer still loads the good ones.
    const struct {
        const char* name;
        std::string bytes;
        const char* raised;
        // False together with "nothing" means that the container was refused quietly. Damage to
        // the chunk layout ends this way, while a valid JSON chunk with the wrong content raises
        // an error.
        bool asset;
        // Whether the first buffer received bytes; looked at only in rows that give an asset. A
        // chunk of 40 bytes is too short for the 44 declared, so the buffer gets none of it.
        bool bufferData;
    } cases[] = {
        {"JSON and binary chunk", glbBytes(document, triangleBytes()), "nothing", true, true},
        {"binary chunk longer than the buffer", glbBytes(document, triangleBytes() + "pad!"), "nothing", true, true},
        {"binary chunk shorter than the buffer", glbBytes(document, triangleBytes().substr(0, 40)), "nothing", true,
            false},
        {"JSON chunk only", glbBytes(document, "", false), "nothing", true, false},
        {"second chunk of another type", glbBytes(document, triangleBytes(), true, 0x12345678), "nothing", true, false},
        {"binary chunk first", glbBytes(document, triangleBytes()).replace(16, 4, "BIN\0", 4), "nothing", false, false},
        {"header only", glbBytes(document, "").substr(0, 14), "nothing", false, false},
        {"chunk claiming 4 GiB in a small file", glbBytes("{}", "abcd", true, 0x004E4942, 0xFFFFFFF0u), "nothing",
            false, false},
        {"chunk claiming more than the file holds", glbBytes(document, triangleBytes(), true, 0x004E4942, 45),
            "nothing", false, false},
        {"JSON chunk holding an array", glbBytes("[1]", ""), "BadVariantAccess", false, false},
    };
    for (const auto& c : cases) {
        GltfImport gltf({{"model.glb", c.bytes}});
        EXPECT_EQ(gltf.raised, c.raised) << c.name;
        // Fatal on a mismatch, because the next check goes through the asset pointer.
        ASSERT_EQ(static_cast<bool>(gltf.asset), c.asset) << c.name;
        if (c.asset) {
            EXPECT_EQ(gltf.asset->binaryBufferAt(0)->data.data() != nullptr, c.bufferData) << c.name;
        }
    }

    // Only the first buffer without a URI can take the chunk; a capitalised extension is read
    // as JSON text.
    GltfImport twoBuffers({{"model.glb", glbBytes(R"({"buffers": [{"byteLength": 4}, {"byteLength": 4}]})", "abcd")}});
    ASSERT_TRUE(twoBuffers.asset);
    EXPECT_TRUE(twoBuffers.asset->binaryBufferAt(0)->data.data());
    // The chunk has the 4 bytes that this buffer asks for as well, yet it is not handed out twice.
    EXPECT_FALSE(twoBuffers.asset->binaryBufferAt(1)->data.data());
    // The lower-case extension is what selects the container form. Under "GLB" the parser meets
    // the binary header as text and fails.
    EXPECT_EQ(GltfImport({{"model.GLB", glbBytes("{}", "")}}).raised, "Error: JSON parse error");
}

TEST(GltfImporter, AnEmptyDocumentGivesAnEmptyAsset)
{
    GltfImport gltf("{}");
    ASSERT_TRUE(gltf.asset);
    EXPECT_TRUE(gltf.asset->binaryBuffers.isEmpty() && gltf.asset->bufferViews.isEmpty() &&
                gltf.asset->nodes.isEmpty() && gltf.asset->meshes.isEmpty());
    KorvelTest::TemporaryFolder folder;
    // A file that does not exist gives a null asset and raises nothing, so callers have to test
    // the result.
    EXPECT_FALSE(GltfModelImporter::create()->importFile(fileReference(folder.file("none.gltf"))));
}

// Models opened by a bare file name from their own folder find their buffers and material
// libraries there, not one folder up.
TEST(GltfImporter, ABareFileNameIsInTheCurrentFolder)
{
    KorvelTest::TemporaryFolder folder;
    KorvelTest::writeFile(folder.file("m.gltf"), triangleDocument("m.bin"));
    KorvelTest::writeFile(folder.file("m.bin"), triangleBytes());
    KorvelTest::writeFile(folder.file("m.obj"), "mtllib m.mtl\nusemtl red\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    KorvelTest::writeFile(folder.file("m.mtl"), "newmtl red\nKd 1 0 0\n");
    // The current folder belongs to the whole process, so it is kept here to be put back.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    const SharedPointer<ModelAsset> gltf = GltfModelImporter::create()->importFile(fileReference("m.gltf"));
    const SharedPointer<ModelAsset> obj = ObjModelBuilder().loadFile(fileReference("m.obj"));
    // Restored before the first assertion: a fatal failure returns at once and would leave later
    // tests running in a folder that is about to go.
    std::filesystem::current_path(previous);

    ASSERT_TRUE(gltf && obj);
    // A bare name has no folder part, and "." takes its place for both importers. An empty folder
    // would leave relative names with nothing to start from.
    EXPECT_EQ(gltf->folder.path().view(), ".");
    EXPECT_TRUE(gltf->binaryBufferAt(0)->data.data());
    EXPECT_EQ(obj->folder.path().view(), ".");
    ASSERT_EQ(obj->materials.size(), 1u);
    // The material library was found too, and the face uses the material that it defines.
    EXPECT_EQ(obj->meshAt(0)->primitives.at(0)->material.get(), obj->materialAt(0).get());
}

TEST(GltfImporter, AccessorFormats)
{
    // The format combines the component type, the count from the type name and the normalized
    // flag. For 32-bit integers the flag changes nothing. Three 16-bit components, component type
    // 5124 and a type name in lower case are refused.
    const struct {
        int componentType;
        const char* type;
        bool normalized;
        PixelFormat::Number format; // UNKNOWN: refused
        // A matrix is described by the format of one column and the number of columns: MAT4 of
        // floats gives four R32G32B32A32 columns and MAT2 gives two R32G32 ones.
        std::uint64_t columns;
    } cases[] = {
        {5121, "VEC4", true, PixelFormat::R8G8B8A8_UNORM, 1},
        {5121, "VEC4", false, PixelFormat::R8G8B8A8_UINT, 1},
        {5120, "SCALAR", true, PixelFormat::R8_SNORM, 1},
        {5122, "VEC2", false, PixelFormat::R16G16_SINT, 1},
        {5123, "SCALAR", true, PixelFormat::R16_UNORM, 1},
        {5125, "VEC3", true, PixelFormat::R32G32B32_UINT, 1},
        {5126, "MAT4", false, PixelFormat::R32G32B32A32_FLOAT, 4},
        {5126, "MAT2", false, PixelFormat::R32G32_FLOAT, 2},
        {5123, "VEC3", false, PixelFormat::UNKNOWN, 0},
        {5124, "SCALAR", false, PixelFormat::UNKNOWN, 0},
        {5126, "vec3", false, PixelFormat::UNKNOWN, 0},
    };
    for (const auto& c : cases) {
        // One element in 64 bytes, which is the size of the largest type tried here, a MAT4 of
        // floats.
        const std::string document =
            R"({"buffers": [{"byteLength": 64}], "bufferViews": [{"buffer": 0, "byteLength": 64}],
            "accessors": [{"bufferView": 0, "count": 1, "componentType": )" +
            std::to_string(c.componentType) + R"(, "type": ")" + c.type + R"(", "normalized": )" +
            (c.normalized ? "true" : "false") + "}]}";
        GltfImport gltf(document);
        const std::string what = std::to_string(c.componentType) + " " + c.type;
        if (c.format == PixelFormat::UNKNOWN) {
            EXPECT_EQ(gltf.raised, "UnreachableCase") << what;
            // A refused document leaves no asset, so the checks below must not run for it.
            continue;
        }
        ASSERT_EQ(gltf.raised, "nothing") << what;
        EXPECT_EQ(gltf.asset->accessorAt(0)->format, c.format) << what;
        EXPECT_EQ(gltf.asset->accessorAt(0)->columnCount, c.columns) << what;
    }
}

TEST(GltfImporter, BadDocumentsRaiseTheirErrors)
{
    // A valid buffer, view and accessor that several rows share, written without the outer braces
    // so that a row can add its own section. These rows then fail because of what they add.
    const std::string view = R"("buffers": [{"byteLength": 8}], "bufferViews": [{"buffer": 0, "byteLength": 8}],
        "accessors": [{"bufferView": 0, "count": 1, "componentType": 5126, "type": "VEC2"}])";
    // Raw strings keep the backslash, so the row with the NUL holds the six characters of a JSON
    // escape and not a NUL byte. Its error path counts from 0, so images[1] is the second image.
    const struct {
        const char* name;
        std::string document;
        // The full text that is raised: the error class, followed by its message where it has one.
        // A change of wording in the importer therefore fails here too.
        std::string raised;
    } cases[] = {
        {"not an object", "[]", "BadVariantAccess"},
        {"not JSON", "{", "Error: JSON parse error"},
        {"section not an array", R"({"nodes": {}})", "BadVariantAccess"},
        {"element not an object", R"({"nodes": [1]})", "BadVariantAccess"},
        {"required key missing", R"({"buffers": [{}]})", "Error: Failed to find key in dictionary"},
        {"accessor without view", R"({"accessors": [{"count": 1, "componentType": 5126, "type": "VEC2"}]})",
            "Error: Failed to find key in dictionary"},
        {"index beyond its list", R"({"bufferViews": [{"buffer": 0, "byteLength": 1}]})", generatedCheckFailure},
        {"negative index", R"({"buffers": [{"byteLength": 1}], "bufferViews": [{"buffer": -1, "byteLength": 1}]})",
            "AssertionFailure: Assertion x >= 0 FAILED in JSON-DOM\\Value:17:22"},
        {"name not a string", R"({"nodes": [{"name": 3}]})", "BadVariantAccess"},
        {"NUL byte in a uri", R"({"images": [{}, {"uri": "a\u0000.png"}]})",
            "Error: Unsupported JSON escape \\u0000 in a string at images[1].uri"},
        {"triangle fan", "{" + view + R"(, "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "mode": 6}]}]})",
            "UnreachableCase"},
        {"line loop", "{" + view + R"(, "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "mode": 2}]}]})",
            "UnreachableCase"},
        {"third texture coordinate set",
            "{" + view + R"(, "meshes": [{"primitives": [{"attributes": {"TEXCOORD_2": 0}}]}]})", "UnreachableCase"},
        {"channel naming a sampler it does not have",
            "{" + view + R"(, "animations": [{"samplers": [{"input": 0, "output": 0}],
            "channels": [{"sampler": 1, "target": {"path": "rotation"}}]}]})",
            generatedCheckFailure},
        {"unknown channel path", "{" + view + R"(, "animations": [{"samplers": [{"input": 0, "output": 0}],
            "channels": [{"sampler": 0, "target": {"path": "colour"}}]}]})",
            "UnreachableCase"},
    };
    // Importing must raise and not return a partial asset, and the rows do not depend on one
    // another since each has its own importer and folder.
    for (const auto& c : cases)
        EXPECT_EQ(GltfImport(c.document).raised, c.raised) << c.name;
}

TEST(GltfImporter, MaterialsKeepLinearFactorsAndMarkTheirImages)
{
    // Texture 3 has no source. Texture 1 is used twice, for metallic-roughness and for occlusion,
    // and both uses ask for linear data, so the role of its image is not in dispute.
    GltfImport gltf(R"({"images": [{"uri": "a.png"}, {"uri": "b.png"}, {"uri": "c.png"}],
        "textures": [{"source": 0}, {"source": 1}, {"source": 2}, {}],
        "materials": [
          {"name": "plain"},
          {"pbrMetallicRoughness": {"baseColorFactor": [0.5, 0.25, 1, 0.5], "baseColorTexture": {"index": 0},
                                    "metallicRoughnessTexture": {"index": 1}},
           "emissiveFactor": [0.5, 0.5, 0.5], "alphaMode": "MASK", "alphaCutoff": 0.25, "doubleSided": true,
           "normalTexture": {"index": 2}, "occlusionTexture": {"index": 1}, "emissiveTexture": {"index": 3}},
          {"pbrMetallicRoughness": {}, "alphaMode": "mask", "normalTexture": {"scale": 2}}]})");
    ASSERT_EQ(gltf.raised, "nothing");
    const ModelAsset& asset = *gltf.asset;
    const ModelAssetMetallicRoughnessMaterial& plain = *asset.materialAt(0);
    EXPECT_EQ(plain.name.view(), "plain");
    // Without a pbrMetallicRoughness object the factors are 0 and 0.55. With the object present
    // but its factors left out, as in the next material, both are 1. The two sets of defaults must
    // not be merged.
    EXPECT_EQ(plain.metallicFactor, 0.0f);
    EXPECT_EQ(plain.roughnessFactor, 0.55f);
    EXPECT_EQ(plain.alphaCutoff, 0.5f);

    const ModelAssetMetallicRoughnessMaterial& full = *asset.materialAt(1);
    // The numbers arrive as the document gives them, with no sRGB conversion.
    EXPECT_EQ(full.baseColorFactor, (Float4{0.5f, 0.25f, 1, 0.5f}));
    EXPECT_EQ(full.emissiveFactor, (Float3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(full.metallicFactor, 1.0f);
    EXPECT_EQ(full.roughnessFactor, 1.0f);
    EXPECT_EQ(full.alphaMode, ModelAssetAlphaMode::Mask);
    EXPECT_EQ(full.alphaCutoff, 0.25f);
    EXPECT_TRUE(full.doubleSided);
    EXPECT_EQ(full.baseColorTexture.get(), asset.textureAt(0).get());
    EXPECT_EQ(full.occlusionTexture.get(), asset.textureAt(1).get());
    // The importer sets the role of an image from the slot that uses it. The role later decides
    // how its mips are made and which device format it gets, so it has to be set before
    // conversion.
    EXPECT_EQ(asset.imageAt(0)->usage, ModelAssetImageUsage::Color);
    EXPECT_EQ(asset.imageAt(1)->usage, ModelAssetImageUsage::Linear);
    EXPECT_EQ(asset.imageAt(2)->usage, ModelAssetImageUsage::NormalMap);
    EXPECT_EQ(full.emissiveTexture.get(), asset.textureAt(3).get()); // a texture without image

    const ModelAssetMetallicRoughnessMaterial& lower = *asset.materialAt(2);
    // Mode names are compared by exact case; "mask" is not recognised and falls back to Opaque
    // without an error.
    EXPECT_EQ(lower.alphaMode, ModelAssetAlphaMode::Opaque);
    EXPECT_FALSE(lower.normalTexture); // a texture-info object without "index"
}

TEST(GltfImporter, NodesTheirTransformsAndTheirMatrixReport)
{
    // The first node has the three separate parts, the second a rotation with three of its four
    // numbers, and the third both a translation and a matrix.
    GltfImport gltf(R"({"nodes": [
        {"name": "moved", "scale": [2, 2, 2], "rotation": [0, 0, 0.7071068, 0.7071068], "translation": [1, 2, 3]},
        {"rotation": [0, 0, 0]},
        {"translation": [5, 0, 0], "matrix": [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 7, 8, 9, 1]}]})");
    ASSERT_EQ(gltf.raised, "nothing");
    const ModelAssetNode& moved = *gltf.asset->nodeAt(0);
    EXPECT_EQ(moved.name.view(), "moved");
    // T * R * S: (1, 0, 0) scaled to (2, 0, 0), turned a quarter about z, then moved.
    const Float3 p = moved.transform.transformPosition({1, 0, 0});
    // Scaling gives (2, 0, 0), the quarter turn (0, 2, 0) and the move (1, 4, 3). Another order of
    // the steps gives another point. The tolerance covers the rounded quaternion.
    EXPECT_NEAR(p.x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.y, 4.0f, 1e-5f);
    EXPECT_NEAR(p.z, 3.0f, 1e-5f);
    // A rotation that does not have four numbers is left at the identity and raises no error.
    EXPECT_EQ(gltf.asset->nodeAt(1)->rotation, Korvel::Graphics::Math::Quaternion::identity());
    // The matrix is reported, not applied; the translation stays.
    EXPECT_EQ(gltf.asset->nodeAt(2)->transform.translation(), (Float3{5, 0, 0}));
    // The document lists a matrix column by column, so 7, 8 and 9 near its end are printed as the
    // last column of the first three rows. Lines end in a carriage return and a line feed.
    EXPECT_EQ(gltf.output, "TODO: parse node matrix \r\n1.0 0.0 0.0 7.0\r\n0.0 1.0 0.0 8.0\r\n0.0 0.0 1.0 9.0\r\n"
                           "0.0 0.0 0.0 1.0\r\n");
}

TEST(GltfImporter, TheNodeHierarchyMustBeAForest)
{
    // In the longer cycle 1 leads to 2, 2 to 3 and 3 back to 1. Each of them has exactly one
    // parent, so counting parents cannot find it and a separate check for cycles is needed. Node 0
    // lies outside the cycle and does not hide it.
    const struct {
        const char* name;
        const char* nodes;
        // A repeated child and a second parent have messages of their own, although both mean that
        // a node is reached twice.
        std::string raised;
    } cases[] = {
        {"a forest", R"([{"children": [1, 2]}, {"children": [3]}, {}, {}, {}])", "nothing"},
        {"a child listed twice", R"([{"children": [1, 1]}, {}])",
            "Error: A glTF node is listed twice among the children of a node"},
        {"two parents", R"([{"children": [2]}, {"children": [2]}, {}])", "Error: A glTF node has two parents"},
        {"its own child", R"([{"children": [0]}])", "Error: The glTF nodes form a cycle"},
        {"a longer cycle", R"([{}, {"children": [2]}, {"children": [3]}, {"children": [1]}])",
            "Error: The glTF nodes form a cycle"},
        {"a child beyond the list", R"([{"children": [1]}])", generatedCheckFailure},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GltfImport(std::string(R"({"nodes": )") + c.nodes + "}").raised, c.raised) << c.name;

    // The first row once more, now for its links. It has two roots, nodes 0 and 4, so a forest
    // need not be a single tree.
    GltfImport forest(std::string(R"({"nodes": )") + cases[0].nodes + "}");
    EXPECT_EQ(forest.asset->nodeAt(0)->children.size(), 2u);
    EXPECT_EQ(forest.asset->nodeAt(1)->children[0].get(), forest.asset->nodeAt(3).get());
}

TEST(GltfImporter, SkinsAndAnimations)
{
    // The joints are listed as 2, 1, against their order in the hierarchy, to tell numbering by
    // list from numbering by tree. One sampler has an interpolation name that does not exist, and
    // one channel has no target node.
    GltfImport gltf(R"({"buffers": [{"byteLength": 64}], "bufferViews": [{"buffer": 0, "byteLength": 64}],
        "accessors": [{"bufferView": 0, "count": 1, "componentType": 5126, "type": "MAT4"},
                      {"bufferView": 0, "count": 2, "componentType": 5126, "type": "SCALAR"}],
        "nodes": [{"children": [1], "skin": 0}, {"children": [2]}, {}],
        "skins": [{"name": "body", "inverseBindMatrices": 0, "joints": [2, 1], "skeleton": 0}],
        "animations": [{"samplers": [{"input": 1, "output": 1, "interpolation": "STEP"},
                                     {"input": 1, "output": 1, "interpolation": "SMOOTH"}],
                        "channels": [{"sampler": 1, "target": {"node": 2, "path": "translation"}},
                                     {"sampler": 0, "target": {"path": "weights"}}]}]})");
    ASSERT_EQ(gltf.raised, "nothing");
    const ModelAsset& asset = *gltf.asset;
    const ModelAssetSkin& skin = *asset.skinAt(0);
    EXPECT_EQ(skin.name.view(), "body");
    // The accessor is the document's MAT4 one, linked by address.
    EXPECT_EQ(skin.inverseBindMatrices.get(), asset.accessorAt(0).get());
    ASSERT_EQ(skin.joints.size(), 2u);
    EXPECT_EQ(asset.nodeAt(0)->skin.get(), asset.skinAt(0).get());
    // Numbered from the skeleton root: node 1 first, node 2 below it.
    EXPECT_EQ(asset.nodeAt(1)->jointIndex, 0);
    EXPECT_EQ(asset.nodeAt(2)->jointIndex, 1);
    // This is a joint number and not a node index: the parent, node 1, is joint 0.
    EXPECT_EQ(asset.nodeAt(2)->parentJointIndex, 0);

    const ModelAssetAnimation& animation = *asset.animations[0];
    ASSERT_EQ(animation.samplers.size(), 2u);
    // A sampler keeps its position in the animation's list.
    EXPECT_EQ(animation.samplerAt(1)->index, 1u);
    EXPECT_EQ(animation.samplerAt(0)->interpolation, ModelAssetAnimationInterpolation::Step);
    // The unknown name "SMOOTH" falls back to Linear, whereas an unknown channel path raises an
    // error.
    EXPECT_EQ(animation.samplerAt(1)->interpolation, ModelAssetAnimationInterpolation::Linear);
    // Channels and samplers are listed in opposite order here, so a link made by position and not
    // by the given index would fail.
    EXPECT_EQ(animation.channels[0]->sampler.get(), animation.samplerAt(1).get());
    EXPECT_EQ(animation.channels[0]->targetNode.get(), asset.nodeAt(2).get());
    EXPECT_EQ(animation.channels[0]->targetPath, ModelAssetAnimationTargetPath::Translation);
    // A channel without a target node is kept with a null node, so code that plays animations has
    // to test for it.
    EXPECT_FALSE(animation.channels[1]->targetNode);
    EXPECT_EQ(animation.channels[1]->targetPath, ModelAssetAnimationTargetPath::Weights);
}

} // namespace
