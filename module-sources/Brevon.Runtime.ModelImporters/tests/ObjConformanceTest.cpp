// Every OBJ file of the third-party corpus, read in place: each one imports (the importer's
// own steps raise nothing) into an asset whose indices all name vertices of its buffer.
#include "ObjFixture.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace Brevon::Runtime;
using namespace Brevon::Runtime::ModelTesting;

// The buffer holds the vertices first and the indices after them, so the byte offset of view 1 is
// the size of the vertex data: an offset of 192 with 64-byte vertices means 3 vertices.
void checkIndices(const ModelAsset& asset, const std::string& name)
{
    const ModelAssetBufferView& indexView = *asset.bufferViewAt(1);
    const std::uint64_t vertexCount = indexView.byteOffset / sizeof(GenericVertex);
    for (const SharedPointer<ModelAssetMesh>& mesh : asset.meshes) {
        for (const SharedPointer<ModelAssetMeshPrimitive>& primitive : mesh->primitives) {
            std::uint64_t largest = 0;
            std::uint64_t seen = 0;
            primitive->indices->forEachTriangle([&](std::uint64_t a, std::uint64_t b, std::uint64_t c) {
                largest = std::max({largest, a, b, c});
                // Each triangle adds three, so the comparison below also fails for an index count
                // that is no multiple of three.
                seen += 3;
            });
            EXPECT_EQ(seen, primitive->indices->count) << name;
            // A primitive without faces leaves largest at 0, which would fail against a vertex
            // count of 0 although no index is out of range.
            if (seen > 0) {
                EXPECT_LT(largest, vertexCount) << name;
            }
        }
    }
}

TEST(ObjConformance, EveryCorpusFileImports)
{
    const std::filesystem::path folder = std::filesystem::path(KORVEL_CORPORA_DIRECTORY) / "obj";
    if (!std::filesystem::is_directory(folder)) {
        GTEST_SKIP() << "corpus folder " << folder << " not found";
    }
    std::uint64_t files = 0;
    std::uint64_t withFaces = 0;
    std::uint64_t withMaterials = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".obj")
            continue;
        const std::string path = entry.path().string();
        // The capture lives for one pass of the loop, so the summary printed after the loop is
        // outside it.
        CapturedStandardOutput captured;
        SharedPointer<ModelAsset> asset;
        EXPECT_EQ(raisedBy([&] { asset = ObjModelBuilder().loadFile(fileReference(path)); }), "nothing") << path;
        // A null asset ends the test here, since the lines below dereference it; a raised error
        // alone is recorded and the run goes on.
        ASSERT_TRUE(asset) << path;
        checkIndices(*asset, path);
        ++files;
        withFaces += asset->binaryBufferAt(0)->size > 0 ? 1 : 0;
        withMaterials += asset->materials.isEmpty() ? 0 : 1;
    }
    // Without this, a corpus folder that exists but holds no ".obj" file would pass with nothing
    // checked.
    EXPECT_GT(files, 0u);
    std::printf("OBJ corpus: %llu files imported, %llu with faces, %llu with materials\n",
        static_cast<unsigned long long>(files), static_cast<unsigned long long>(withFaces),
        static_cast<unsigned long long>(withMaterials));
}

} // namespace
