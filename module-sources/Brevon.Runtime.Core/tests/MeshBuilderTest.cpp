// The mesh builder's shapes, texture-coordinate projection and tangent frames, and what finish
// uploads to the software device.
#include "Brevon.Runtime.Core/testing/SoftEngineFixture.hpp"

#include "Brevon.Runtime.Core/MeshBuilder.hpp"
#include "Brevon.Runtime.Core/MeshRenderable.hpp"
#include "Brevon.Runtime.Core/MetallicRoughnessMaterial.hpp"

#include "Korvel.Graphics.Driver.Common/VertexLayoutCache.hpp"

#include "Korvel.Graphics.Driver.Interface/VertexBinding.hpp"

#include "Korvel.Core/Error.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

namespace Brevon::Runtime::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The bound is 1e-5, wide enough for the rounding that normalising a tangent leaves behind. A NaN
// component still makes the comparison fail.
bool near(Math::Float4 a, Math::Float4 b)
{
    const float e = 1e-5f;
    return std::fabs(a.x - b.x) < e && std::fabs(a.y - b.y) < e && std::fabs(a.z - b.z) < e && std::fabs(a.w - b.w) < e;
}

class MeshBuilderTest : public SoftEngineFixture {
protected:
    void SetUp() override
    {
        // The base runs first because it sets up the engine that the builder is bound to.
        SoftEngineFixture::SetUp();
        builder = MeshBuilder::createAndBind(engine);
    }
    void TearDown() override
    {
        // The builder lets go of what it holds from the engine before the base takes the engine
        // down; the reverse order would leave it holding on to a finished engine.
        builder.reset();
        SoftEngineFixture::TearDown();
    }

    std::vector<std::uint32_t> indices() const { return {builder->indices.begin(), builder->indices.end()}; }

    Core::SharedPointer<MeshBuilder> builder;
};

TEST_F(MeshBuilderTest, AnEmptyBuildGivesAPlainRenderable)
{
    // With no shapes, finish still returns an object, so callers need no null check, but it is not
    // a MeshRenderable and has no submeshes to draw.
    Core::SharedPointer<Renderable> renderable = builder->finish();
    ASSERT_TRUE(renderable);
    EXPECT_FALSE(dynamic_cast<MeshRenderable*>(renderable.get()));
    EXPECT_EQ(builder->currentMaterial, cache().defaultMaterial());
}

TEST_F(MeshBuilderTest, ABoxHasFourVerticesPerFaceAndTwoTrianglesEach)
{
    // The arguments are full edge lengths, so the corners lie at half of them: 1, 2 and 4. Six
    // faces with 4 vertices make 24, because corners are not shared between faces with different
    // normals, and 6 indices a face make 36.
    builder->addBox(2, 4, 8);
    ASSERT_EQ(builder->vertices.size(), 24u);
    for (const GenericVertex& v : builder->vertices) {
        EXPECT_EQ(std::fabs(v.position.x), 1.0f);
        EXPECT_EQ(std::fabs(v.position.y), 2.0f);
        EXPECT_EQ(std::fabs(v.position.z), 4.0f);
        EXPECT_EQ(v.color, Math::Float4::ones());
    }
    EXPECT_EQ(builder->vertices[0].normal, (PackedFloat3{0, 0, -1}));
    EXPECT_EQ(builder->vertices[1].texcoord, (Math::Float2{1, 1}));
    EXPECT_EQ(builder->indices.size(), 36u);
    // The two triangles of the first face share the diagonal from 0 to 2.
    EXPECT_THAT(std::vector<std::uint32_t>(builder->indices.begin(), builder->indices.begin() + 6),
        ElementsAre(0, 1, 2, 2, 3, 0));

    auto mesh = Core::dynamicPointerCast<MeshRenderable>(builder->finish());
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->boundingBox, Math::Box::minMax({-1, -2, -4}, {1, 2, 4}));
    ASSERT_EQ(mesh->submeshes.size(), 1u);
    const MeshRenderableSubmesh& submesh = mesh->submeshes[0];
    EXPECT_EQ(submesh.indexCount, 36u);
    EXPECT_EQ(submesh.vertexAttributeMask, 0x1Fu);
    EXPECT_EQ(submesh.indexSize, 4u);
    EXPECT_EQ(submesh.material, cache().defaultMaterial());
    ASSERT_TRUE(submesh.vertexBinding && submesh.indexBuffer);
    // With 4 bytes an index, 36 indices take 144 bytes.
    EXPECT_EQ(submesh.indexBuffer->getSize(), 36u * 4);
    EXPECT_EQ(submesh.indexBuffer->getDescription().mainUsageMode, Driver::BufferUsage::IndexBuffer);
    // The generic layout comes from the device's cache, once per builder.
    EXPECT_EQ(submesh.vertexBinding->getVertexLayout(), builder->getOrCreateVertexLayout());
    // Asking the device's cache again with the same description must give the same object, so
    // layouts can be compared by pointer.
    EXPECT_EQ(device->getVertexLayoutCache()->getOrCreateVertexLayout(genericVertexLayoutDescription()),
        builder->vertexLayout);
}

TEST_F(MeshBuilderTest, InvertedBoxesFaceInwards)
{
    builder->addInvertedBox(2, 2, 2);
    // Normals and winding have to turn together: the normal serves lighting, the winding decides
    // which side is culled. The first face goes from -z to +z, and its index order runs the other
    // way round.
    EXPECT_EQ(builder->vertices[0].normal, (PackedFloat3{0, 0, 1}));
    EXPECT_THAT(std::vector<std::uint32_t>(builder->indices.begin(), builder->indices.begin() + 6),
        ElementsAre(3, 2, 1, 1, 0, 3));
}

TEST_F(MeshBuilderTest, ShapesShareASubmeshUntilTheMaterialChanges)
{
    builder->addBox(1, 1, 1);
    builder->addBox(1, 1, 1);
    // Indices are absolute within the shared vertex list. The second box starts behind the 24
    // vertices of the first, so its first index is 0 + 24.
    EXPECT_EQ(builder->indices[36], 24u);
    auto shared = Core::dynamicPointerCast<MeshRenderable>(builder->finish());
    ASSERT_EQ(shared->submeshes.size(), 1u);
    EXPECT_EQ(shared->submeshes[0].indexCount, 72u);

    auto other = MeshBuilder::createAndBind(engine);
    other->addBox(1, 1, 1);
    // Changing the material between two shapes closes the running submesh. The next one starts at
    // index 36, counted in indices and not in bytes.
    other->currentMaterial = cache().checkerMaterial();
    other->addBox(1, 1, 1);
    auto split = Core::dynamicPointerCast<MeshRenderable>(other->finish());
    ASSERT_EQ(split->submeshes.size(), 2u);
    EXPECT_EQ(split->submeshes[0].indexCount, 36u);
    EXPECT_EQ(split->submeshes[1].firstIndex, 36u);
    EXPECT_EQ(split->submeshes[1].indexCount, 36u);
    EXPECT_EQ(split->submeshes[1].material, cache().checkerMaterial());
}

TEST_F(MeshBuilderTest, GridPlanesAndTheirDegenerateCounts)
{
    // The count is vertices per side: 3 * 3 = 9 vertices and 2 * 2 cells with 6 indices, so 24.
    // Vertices run along x first, so number 5 is column 2 of row 1, with texcoord (2 / 2, 1 / 2) =
    // (1, 0.5).
    builder->addGridPlane({2, 4}, 3);
    ASSERT_EQ(builder->vertices.size(), 9u);
    EXPECT_EQ(builder->vertices[0].position, (PackedFloat3{-1, 0, -2}));
    EXPECT_EQ(builder->vertices[4].position, (PackedFloat3{0, 0, 0}));
    EXPECT_EQ(builder->vertices[8].position, (PackedFloat3{1, 0, 2}));
    EXPECT_EQ(builder->vertices[5].texcoord, (Math::Float2{1.0f, 0.5f}));
    EXPECT_EQ(builder->vertices[7].normal, (PackedFloat3{0, 1, 0}));
    ASSERT_EQ(builder->indices.size(), 24u);
    EXPECT_THAT(std::vector<std::uint32_t>(builder->indices.begin(), builder->indices.begin() + 6),
        ElementsAre(3, 4, 1, 1, 0, 3));

    // Fewer than two vertices per side make no cell, so nothing may be added. Both values need
    // care: count - 1 wraps round for an unsigned 0 and is a zero divisor for 1.
    for (std::uint32_t count : {0u, 1u}) {
        builder->addGridPlane({2, 4}, count);
        EXPECT_EQ(builder->vertices.size(), 9u) << count;
        EXPECT_EQ(builder->indices.size(), 24u) << count;
    }
}

TEST_F(MeshBuilderTest, TheCurrentTranslationMovesPositionsButNotNormals)
{
    // The box spans -0.5 to 0.5, so y moves to 4.5 up to 5.5. A normal is a direction and must
    // stay out of it: translated, the top face's (0, 1, 0) would become (0, 6, 0).
    builder->setCurrentTranslation(0, 5, 0);
    builder->addBox(1, 1, 1);
    auto mesh = Core::dynamicPointerCast<MeshRenderable>(builder->finish());
    EXPECT_EQ(mesh->boundingBox, Math::Box::minMax({-0.5f, 4.5f, -0.5f}, {0.5f, 5.5f, 0.5f}));
    EXPECT_EQ(builder->vertices[8].normal, (PackedFloat3{0, 1, 0}));
}

TEST_F(MeshBuilderTest, BoxProjectionUsesTheAxisTheNormalPointsToFirstOnTies)
{
    struct Case {
        PackedFloat3 position;
        PackedFloat3 normal;
        Math::Float2 texcoord;
    };
    // A normal along x projects onto y and z: 2 * 2 + 0.25 = 4.25 and 3 * 3 + 0.5 = 9.5. Along -z
    // both coordinates are negated: -1 * 2 + 0.25 = -1.75 and -2 * 3 + 0.5 = -5.5. In the last row
    // x and y tie and x wins, so 6 * 2 + 0.25 = 12.25 and 7 * 3 + 0.5 = 21.5.
    const Case cases[] = {
        {{1, 2, 3}, {1, 0, 0}, {4.25f, 9.5f}},
        {{1, 2, 3}, {0, 0, -1}, {-1.75f, -5.5f}},
        {{5, 6, 7}, {0.6f, 0.6f, 0.5f}, {12.25f, 21.5f}},
    };
    // The vertices go in without any indices: the projection works on single vertices and needs no
    // triangles.
    for (const Case& c : cases) {
        GenericVertex vertex;
        vertex.position = c.position;
        vertex.normal = c.normal;
        builder->vertices.add(vertex);
    }
    builder->generateBoxProjectedTexcoords({2, 3}, {0.25f, 0.5f});
    for (std::uint64_t i = 0; i < 3; ++i)
        EXPECT_EQ(builder->vertices[i].texcoord, cases[i].texcoord) << i;
}

TEST_F(MeshBuilderTest, TangentFramesFollowTheTexcoords)
{
    builder->addBox(2, 4, 8);
    // One vertex no triangle touches: its tangent is some unit vector across its normal.
    GenericVertex loose;
    loose.normal = {0, 0, 1};
    builder->vertices.add(loose);
    builder->computeTangentFrames();
    EXPECT_TRUE(near(builder->vertices[0].tangent4, {0, -1, 0, -1})); // face -z
    EXPECT_TRUE(near(builder->vertices[8].tangent4, {0, 0, -1, -1})); // face +y
    const Math::Float4 t = builder->vertices[24].tangent4;
    // With no triangle there is no texcoord gradient to sum, and normalising a zero vector would
    // give NaN. The fallback must have length 1 and lie across the normal (0, 0, 1), hence z = 0.
    EXPECT_NEAR(t.x * t.x + t.y * t.y + t.z * t.z, 1.0f, 1e-6f);
    EXPECT_EQ(t.z, 0.0f);
    EXPECT_TRUE(std::isfinite(t.w));

    // There are 25 vertices, so 99 points past the end. Two valid indices complete the triangle,
    // which leaves the bad index as the only reason for the failure.
    builder->indices.add(99);
    builder->indices.add(0);
    builder->indices.add(1);
    EXPECT_THROW(builder->computeTangentFrames(), Core::AssertionFailure);
}

} // namespace
} // namespace Brevon::Runtime::Testing
