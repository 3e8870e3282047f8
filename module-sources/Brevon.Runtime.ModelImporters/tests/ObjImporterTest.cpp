// The OBJ importer: vertices shared by corner, fan triangulation, meshes and primitives, the
// buffer layout, face indices of every form, generated normals and tangents, and the messages
// for commands it does not read and lines too long to read.
#include "ObjFixture.hpp"

#include "Brevon.Runtime.ModelImporters/Obj/ObjModelImporter.hpp"

#include "Brevon.Runtime.Core/ModelImporterRegistry.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using namespace Brevon::Runtime;
using namespace Brevon::Runtime::ModelTesting;
using Korvel::Graphics::Math::Float3;

TEST(ObjImporter, ATriangleBecomesOneMeshOneBufferAndTheGenericVertexBinding)
{
    ObjImport obj("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    const ModelAsset& asset = *obj.asset;
    ASSERT_EQ(asset.meshes.size(), 1u);
    EXPECT_TRUE(asset.meshAt(0)->name.isEmpty());
    ASSERT_EQ(asset.meshAt(0)->primitives.size(), 1u);
    const ModelAssetMeshPrimitive& primitive = obj.primitive(0, 0);
    EXPECT_FALSE(primitive.material);
    EXPECT_EQ(primitive.topology, Korvel::Graphics::Driver::PrimitiveTopology::Triangles);
    EXPECT_EQ(obj.indices(primitive), (std::vector<std::uint32_t>{0, 1, 2}));

    // One buffer: three 64-byte vertices, then the indices.
    ASSERT_EQ(asset.binaryBuffers.size(), 1u);
    EXPECT_EQ(asset.binaryBufferAt(0)->size, 3u * 64 + 12);
    EXPECT_EQ(asset.bufferViewAt(0)->byteStride, 64u);
    EXPECT_EQ(asset.bufferViewAt(1)->byteOffset, 192u);
    EXPECT_EQ(primitive.vertexBinding->attributes.size(), 5u);
    EXPECT_EQ(primitive.indices->min, (std::array<double, 4>{0, 0, 0, 0}));
    EXPECT_EQ(primitive.indices->max, (std::array<double, 4>{2, 2, 2, 2}));

    const GenericVertex& second = obj.vertices()[1];
    EXPECT_EQ(second.position.x, 1.0f);
    EXPECT_EQ(second.texcoord.x, 0.0f);
    EXPECT_EQ(second.tangent4.w, 0.0f);
    EXPECT_EQ(second.color.w, 1.0f);
    const auto positions = primitive.vertexBinding->getAccessorWithLocation(VertexAttributeLocation::Position);
    EXPECT_EQ(positions->min, (std::array<double, 4>{0, 0, 0, 0}));
    EXPECT_EQ(positions->max, (std::array<double, 4>{1, 1, 0, 0}));
    EXPECT_EQ(asset.folder.path().view(), obj.folder.path().string());
}

TEST(ObjImporter, FacesAreFannedAndCornersShareVertices)
{
    ObjImport obj("v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
                  "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nvn 0 0 1\nvn 0 0 -1\n"
                  "f 1/1/1 2/2/1 3/3/1 4/4/1\n" // a quadrangle: two triangles
                  "f 3/3/1 2/2/1 4/4/1\n"       // the same corners: no new vertices
                  "f 3/3/2 1/1/1 2/2/1\n");     // another normal: a new vertex
    const ModelAssetMeshPrimitive& primitive = obj.primitive(0, 0);
    EXPECT_EQ(obj.indices(primitive), (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3, 2, 1, 3, 4, 0, 1}));
    EXPECT_EQ(obj.vertexCount(), 5u);
    EXPECT_EQ(obj.vertices()[4].normal.z, -1.0f);
    EXPECT_EQ(primitive.indices->max[0], 4.0);
}

TEST(ObjImporter, TextureCoordinatesAreFlippedInV)
{
    ObjImport obj("v 0 0 0\nvt 0.25 0.75\nvt 0.5\nf 1/1 1/2 1/1\n");
    EXPECT_EQ(obj.vertices()[0].texcoord.y, 0.25f);
    EXPECT_EQ(obj.vertices()[1].texcoord.x, 0.5f);
    EXPECT_EQ(obj.vertices()[1].texcoord.y, 1.0f);
}

TEST(ObjImporter, EveryFormOfCornerIndex)
{
    // Three positions, two texture coordinates (u 0 and 1), one normal.
    const std::string lists = "v 1 0 0\nv 2 0 0\nv 3 0 0\nvt 0 1\nvt 1 0\nvn 0 1 0\n";
    const struct {
        const char* corner;
        float x, u;
        bool hasNormal;
    } cases[] = {
        {"2", 2, 0, false}, {"2/2", 2, 1, false}, {"2//1", 2, 0, true}, {"2/2/1", 2, 1, true},
        {"-1/-1", 3, 1, false},                           // relative: counted back from the end of each list so far
        {"-3/-2/-1", 1, 0, true}, {"0/0/0", 0, 0, false}, // 0, beyond the list, too far back or no number: absent
        {"4/3/2", 0, 0, false}, {"-4/-3/-2", 0, 0, false}, {"x/y/z", 0, 0, false}, {"+2/+2/+1", 2, 1, true},
        {"2/2/1/9", 2, 1, true}, // pieces after the third are ignored
    };
    for (const auto& c : cases) {
        ObjImport obj(lists + "f " + c.corner + " " + c.corner + " " + c.corner + "\n");
        ASSERT_EQ(obj.vertexCount(), 1u) << c.corner;
        const GenericVertex& vertex = obj.vertices()[0];
        EXPECT_EQ(vertex.position.x, c.x) << c.corner;
        EXPECT_EQ(vertex.texcoord.x, c.u) << c.corner;
        if (c.hasNormal) {
            EXPECT_EQ(vertex.normal.y, 1.0f) << c.corner;
        }
    }
}

TEST(ObjImporter, ACornerWithoutAComponentNeverMeetsOneThatNamesIt)
{
    // The first face names no texture coordinate; after a "vt" line a corner naming the first
    // one is a different vertex.
    ObjImport obj("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\nvt 0.5 0.5\nf 1/1 2/1 3/1\n");
    EXPECT_EQ(obj.vertexCount(), 6u);
    EXPECT_EQ(obj.vertices()[3].texcoord.x, 0.5f);
    EXPECT_EQ(obj.vertices()[0].texcoord.x, 0.0f);
}

TEST(ObjImporter, MissingNormalsAreGeneratedFromTheFaces)
{
    // Two triangles of a square in z = 0, counter-clockwise from +z, one face turned away,
    // and a corner with a normal of its own, which stays.
    ObjImport obj("v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 5 5 5\nvn 1 0 0\n"
                  "f 1 2 3 4\nf 1//1 2//1 5//1\nf 5 5 5\n");
    ASSERT_EQ(obj.vertexCount(), 8u);
    for (int v = 0; v < 4; ++v) {
        EXPECT_EQ(obj.vertices()[v].normal.x, 0.0f) << v;
        EXPECT_EQ(obj.vertices()[v].normal.z, 1.0f) << v;
    }
    EXPECT_EQ(obj.vertices()[4].normal.x, 1.0f);
    // A vertex whose only face has no area gets +Z rather than no number.
    EXPECT_EQ(obj.vertices()[7].normal.z, 1.0f);
    // The binding already describes normals and tangents: the asset's own generation adds none.
    EXPECT_EQ(obj.primitive(0, 0).vertexBinding->attributes.size(), 5u);
}

// A bump-mapped mesh gets tangent frames wherever it has texture coordinates: unit tangents
// perpendicular to the normals, handedness +1 or -1; vertices without texture coordinates
// keep a zero tangent.
TEST(ObjImporter, TextureCoordinatesGiveTangentFrames)
{
    // A roof of two slopes over a flat square, the normals of the slopes unnormalised as written,
    // a fan of distorted texture coordinates, and one triangle without them.
    ObjImport obj({{"roof.obj", "mtllib roof.mtl\nusemtl bumpy\n"
                                "v 0 0 0\nv 2 0 0\nv 2 2 0\nv 0 2 0\nv 1 1 1\nv 3 3 3\n"
                                "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nvt 0.4 0.7\n"
                                "vn 0 0 1\nvn 0 -2 2\nvn 3 0 3\n"
                                "f 1/1/1 2/2/1 3/3/1 4/4/1\n"
                                "f 1/1/2 2/2/2 5/5/2\n"
                                "f 2/2/3 3/3/3 5/5/3\n"
                                "f 3//1 4//1 6//1\n"},
        {"roof.mtl", "newmtl bumpy\nmap_Kd roof.png\nbump roof-normal.png\n"}});
    const ModelAssetMeshPrimitive& primitive = obj.primitive(0, 0);
    ASSERT_TRUE(primitive.material && primitive.material->normalTexture);
    ASSERT_EQ(obj.vertexCount(), 13u);
    for (std::uint64_t v = 0; v < obj.vertexCount(); ++v) {
        const GenericVertex& vertex = obj.vertices()[v];
        const Float3 tangent{vertex.tangent4.x, vertex.tangent4.y, vertex.tangent4.z};
        const Float3 normal = vertex.normal.unpacked();
        if (v >= 10) { // the three corners without texture coordinates
            EXPECT_EQ(vertex.tangent4, (Korvel::Graphics::Math::Float4{})) << v;
            continue;
        }
        EXPECT_NEAR(std::sqrt(Korvel::Graphics::Math::dot(tangent, tangent)), 1.0f, 1e-5f) << v;
        EXPECT_NEAR(
            Korvel::Graphics::Math::dot(tangent, normal) / std::sqrt(Korvel::Graphics::Math::dot(normal, normal)), 0.0f,
            1e-5f)
            << v;
        EXPECT_NEAR(std::fabs(vertex.tangent4.w), 1.0f, 1e-5f) << v;
    }
    // On the flat square u runs along +x, and v (stored flipped) against +y.
    EXPECT_NEAR(obj.vertices()[0].tangent4.x, 1.0f, 1e-5f);
    EXPECT_NEAR(obj.vertices()[0].tangent4.w, -1.0f, 1e-5f);
}

TEST(ObjImporter, MeshesAndPrimitivesFollowObjectsAndMaterials)
{
    ObjImport obj({{"model.obj", "mtllib m.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\n"
                                 "f 1 2 3\no A\nusemtl red\nusemtl red\nf 1 2 3\nusemtl blue\nf 1 2 3\n"
                                 "usemtl red\nf 3 2 1\nusemtl none\nf 1 2 3\no B\nf 1 2 3\nusemtl red\n"},
        {"m.mtl", "newmtl red\nnewmtl blue\n"}});
    const ModelAsset& asset = *obj.asset;
    ASSERT_EQ(asset.meshes.size(), 2u);
    // Faces before the first "o" belong to the mesh that it names.
    EXPECT_EQ(asset.meshAt(0)->name.view(), "A");
    EXPECT_EQ(asset.meshAt(1)->name.view(), "B");
    const auto& first = asset.meshAt(0)->primitives;
    ASSERT_EQ(first.size(), 5u);
    EXPECT_FALSE(first[0]->material);
    EXPECT_EQ(first[1]->material->name.view(), "red");
    EXPECT_EQ(first[2]->material->name.view(), "blue");
    EXPECT_EQ(first[3]->material.get(), first[1]->material.get());
    EXPECT_EQ(first[3]->indices->byteOffset, 36u);
    EXPECT_EQ(first[3]->indices->count, 3u);
    EXPECT_FALSE(first[4]->material); // a name that no library defines

    // The material chosen before "o" does not carry over; "usemtl" without faces leaves an
    // empty primitive.
    const auto& second = asset.meshAt(1)->primitives;
    ASSERT_EQ(second.size(), 2u);
    EXPECT_FALSE(second[0]->material);
    EXPECT_EQ(second[1]->indices->count, 0u);
    EXPECT_EQ(second[1]->indices->min[0], 4294967295.0);
    EXPECT_EQ(second[1]->indices->max[0], 0.0);
    EXPECT_EQ(obj.vertexCount(), 3u); // vertices are shared across meshes
}

TEST(ObjImporter, UnsupportedCommandsAreReportedAndSkipped)
{
    ObjImport obj("g group1 # a group\nl 1 2\nv 1 2 3 4\ns off\n# only a comment\n\n");
    EXPECT_EQ(obj.output, "Unsupported obj command 'g' lines: g group1 \r\n"
                          "Unsupported obj command 'l' lines: l 1 2\r\n");
    // No faces: one mesh without primitives, no vertices, a buffer of size 0; the bounds
    // still cover the "v" line.
    ASSERT_EQ(obj.asset->meshes.size(), 1u);
    EXPECT_TRUE(obj.asset->meshAt(0)->primitives.isEmpty());
    EXPECT_EQ(obj.asset->binaryBufferAt(0)->size, 0u);
    EXPECT_EQ(obj.asset->accessorAt(0)->max, (std::array<double, 4>{1, 2, 3, 0}));
}

TEST(ObjImporter, LineEndsAndDegenerateFaces)
{
    // Carriage returns, the pair, a last line without an end; faces of fewer than three corners.
    ObjImport obj("v 0 0 0\rv 1 0 0\r\nv 0 1 0\nf 1 2\nf 1\nf -1 -2 -3\nf 0 0 0");
    EXPECT_EQ(obj.asset->accessorAt(0)->max[1], 1.0);
    const std::vector<std::uint32_t> indices = obj.indices(obj.primitive(0, 0));
    // "f 0 0 0": three absent corners share one vertex at the origin.
    ASSERT_EQ(indices.size(), 6u);
    EXPECT_EQ(indices[3], indices[4]);
    EXPECT_EQ(indices[4], indices[5]);
}

// A line longer than the reader takes ends the reading of its file: what came before it stays,
// and standard error names the file and the line.
TEST(ObjImporter, ALineTooLongToReadEndsTheFileAndIsReported)
{
    const std::string longComment = "# " + std::string(std::size_t{1} << 20, 'x') + "\n";
    ObjImport obj({{"model.obj", "mtllib model.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\r\nf 1 2 3\n" + longComment +
                                     "usemtl red\nf 3 2 1\n"},
        {"model.mtl", "newmtl red\n\n" + longComment + "newmtl blue\n"}});
    ASSERT_TRUE(obj.asset);
    EXPECT_EQ(obj.indices(obj.primitive(0, 0)), (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(obj.asset->meshAt(0)->primitives.size(), 1u);
    EXPECT_EQ(obj.asset->materials.size(), 1u);
    const std::string folder = obj.folder.path().string();
    EXPECT_EQ(obj.errors, "MTL file line 3 is longer than 1048576 bytes, the lines from it on are not read: " + folder +
                              "/model.mtl\r\n" +
                              "OBJ file line 6 is longer than 1048576 bytes, the lines from it on are not read: " +
                              folder + "/model.obj\r\n");
}

TEST(ObjImporter, AFileThatDoesNotOpenGivesNoAsset)
{
    KorvelTest::TemporaryFolder folder;
    EXPECT_FALSE(ObjModelBuilder().loadFile(fileReference(folder.file("missing.obj"))));
}

} // namespace

namespace {

using namespace Brevon::Runtime;
using namespace Brevon::Runtime::ModelTesting;

TEST(ObjModelImporter, AnswersForObjOnlyAndImportsThroughTheInterface)
{
    const SharedPointer<ModelImporter> importer = ObjModelImporter::create();
    for (const char* extension : {"obj", "OBJ", "Obj", "ob", "objx", "", "gltf"}) {
        EXPECT_EQ(importer->canImportExtension(extension, std::strlen(extension)), std::string(extension) == "obj")
            << extension;
    }
    KorvelTest::TemporaryFolder folder;
    KorvelTest::writeFile(folder.file("a.obj"), "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    const SharedPointer<ModelAsset> asset = importer->importFile(fileReference(folder.file("a.obj")));
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->meshAt(0)->primitives.size(), 1u);
    EXPECT_FALSE(importer->importFile(fileReference(folder.file("b.obj"))));

    // Start-up registered one importer of each kind.
    EXPECT_EQ(ModelImporterRegistry::instance().size(), 2u);
}

} // namespace
