// Generated normals and tangent frames: the values, where they are stored, which geometry
// takes part, and that no generated component is ever not a number.
#include "ModelAssetFixture.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Brevon::Runtime;
using namespace Brevon::Runtime::ModelTesting;
using Korvel::Graphics::Math::Float3;
using Korvel::Graphics::Math::Float4;

// One mesh of one primitive whose binding holds positions and, when given, texture coordinates.
struct Geometry {
    // Must stay declared before the mesh, whose initialiser calls it; members are initialised in
    // the order of their declaration.
    SharedPointer<ModelAsset> asset = ModelAsset::create();
    SharedPointer<ModelAssetMesh> mesh = asset->createMesh();

    // Both float lists are flat, so 12 position floats make 4 vertices and 8 texture coordinate
    // floats make 4 pairs. An empty texture coordinate or index list leaves that part out
    // altogether. Each list that is given adds its own buffer and view, so a test that counts
    // those must take its starting count after this call.
    SharedPointer<ModelAssetMeshPrimitive> add(const std::vector<float>& positions, const std::vector<float>& texcoords,
        const std::vector<std::uint32_t>& indices, bool withNormalTexture = true)
    {
        SharedPointer<ModelAssetVertexBinding> binding = asset->createVertexBinding();
        // Positions go in first, which makes them attribute 0; a test below changes their format
        // by that index.
        binding->appendAttribute({addAccessor(*asset, addView(*asset, addBuffer(*asset, positions)),
                                      PixelFormat::R32G32B32_FLOAT, positions.size() / 3),
            VertexAttributeLocation::Position});
        if (!texcoords.empty())
            binding->appendAttribute({addAccessor(*asset, addView(*asset, addBuffer(*asset, texcoords)),
                                          PixelFormat::R32G32_FLOAT, texcoords.size() / 2),
                VertexAttributeLocation::Texcoord0});
        SharedPointer<ModelAssetMeshPrimitive> primitive = ModelAssetMeshPrimitive::create();
        primitive->vertexBinding = binding;
        primitive->topology = Korvel::Graphics::Driver::PrimitiveTopology::Triangles;
        if (!indices.empty())
            primitive->indices =
                addAccessor(*asset, addView(*asset, addBuffer(*asset, indices)), PixelFormat::R32_UINT, indices.size());
        primitive->material = asset->createMetallicRoughnessMaterial();
        // The texture has no image: its presence on the material is what asks for tangents.
        if (withNormalTexture)
            primitive->material->normalTexture = asset->createTexture();
        // The primitive is made outside the asset, so the asset can reach its topology, indices
        // and material only through this list.
        mesh->primitives.add(primitive);
        return primitive;
    }
};

// The corners run counterclockwise seen from +z. Both triangles wind the same way, for example (1,
// 0, 0) x (1, 1, 0) = (0, 0, 1) for the first, so their normals add up along the shared diagonal.
const std::vector<float> squarePositions = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
const std::vector<std::uint32_t> squareIndices = {0, 1, 2, 0, 2, 3};

// Gives an empty list when the binding has no normals, so callers check the size before they read
// an element.
std::vector<Float3> normalsOf(const ModelAssetMeshPrimitive& primitive)
{
    const auto accessor = primitive.vertexBinding->getAccessorWithLocation(VertexAttributeLocation::Normal);
    if (!accessor)
        return {};
    const Basl::Vector<Float3> normals = accessor->readFloat3Vector();
    return {normals.begin(), normals.end()};
}

std::vector<Float4> tangentsOf(const ModelAssetMeshPrimitive& primitive)
{
    const auto accessor = primitive.vertexBinding->getAccessorWithLocation(VertexAttributeLocation::Tangent4);
    // Another format also gives an empty list, so comparing the result with expected tangents
    // checks the stored format too.
    if (!accessor || accessor->format != PixelFormat::R32G32B32A32_FLOAT)
        return {};
    // One element is four floats, 16 bytes, and the loop steps by the same amount, so it reads
    // tightly packed tangents. A null pointer ends the loop at once and gives an empty list.
    const auto* bytes = reinterpret_cast<const float*>(accessor->elementBytes(accessor->count, 16, 16));
    std::vector<Float4> tangents;
    for (std::uint64_t i = 0; bytes && i < accessor->count; ++i)
        tangents.push_back({bytes[4 * i], bytes[4 * i + 1], bytes[4 * i + 2], bytes[4 * i + 3]});
    return tangents;
}

// True for an empty list as well, so the number of values has to be checked separately.
bool allFinite(const std::vector<Float3>& values)
{
    for (const Float3& v : values)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            return false;
    return true;
}

TEST(NormalTangentGeneration, UnitSquareGetsPlaneNormalAndTangentFrame)
{
    const struct {
        const char* name;
        std::vector<float> texcoords;
        // The sign that takes normal x tangent to the direction in which v grows. Here that
        // product is z x x = +y. In the mirrored case v is 1 - y and grows towards -y, so the sign
        // is -1, while u and the tangent still follow +x.
        float handedness;
    } cases[] = {
        {"u along x, v along y", {0, 0, 1, 0, 1, 1, 0, 1}, 1.0f},
        {"mirrored v", {0, 1, 1, 1, 1, 0, 0, 0}, -1.0f},
    };
    for (const auto& c : cases) {
        Geometry g;
        const auto primitive = g.add(squarePositions, c.texcoords, squareIndices);
        g.asset->generateMissingNormalsAndTangents();
        // Vertices 0 and 2 belong to both triangles, 1 and 3 to one, yet all four must come out
        // with the same unit normal.
        EXPECT_EQ(normalsOf(*primitive), std::vector<Float3>(4, Float3{0, 0, 1})) << c.name;
        EXPECT_EQ(tangentsOf(*primitive), std::vector<Float4>(4, Float4{1, 0, 0, c.handedness})) << c.name;
        // The records follow the imported ones.
        ASSERT_EQ(primitive->vertexBinding->attributes.size(), 4u);
        EXPECT_EQ(primitive->vertexBinding->attributes[2].location, VertexAttributeLocation::Normal);
        EXPECT_EQ(primitive->vertexBinding->attributes[3].location, VertexAttributeLocation::Tangent4);
    }
}

TEST(NormalTangentGeneration, BindingsOfOneRunShareOneBuffer)
{
    Geometry g;
    const auto triangle = g.add({0, 0, 0, 1, 0, 0, 0, 1, 0}, {}, {});
    const auto square = g.add(squarePositions, {}, squareIndices);
    // Counted after both primitives are added, because building them creates buffers and views
    // too.
    const std::uint64_t buffersBefore = g.asset->binaryBuffers.size();
    const std::uint64_t viewsBefore = g.asset->bufferViews.size();
    g.asset->generateMissingNormals();

    ASSERT_EQ(g.asset->binaryBuffers.size(), buffersBefore + 1);
    ASSERT_EQ(g.asset->bufferViews.size(), viewsBefore + 1);
    // Three and four vertices at 12 bytes a normal: 7 * 12 = 84. The square's normals start behind
    // the triangle's, at 3 * 12 = 36.
    EXPECT_EQ(g.asset->binaryBuffers[buffersBefore]->size, 84u);
    const auto triangleNormals = triangle->vertexBinding->getAccessorWithLocation(VertexAttributeLocation::Normal);
    const auto squareNormals = square->vertexBinding->getAccessorWithLocation(VertexAttributeLocation::Normal);
    EXPECT_EQ(triangleNormals->byteOffset, 0u);
    EXPECT_EQ(squareNormals->byteOffset, 36u);
    EXPECT_EQ(triangleNormals->bufferView.get(), squareNormals->bufferView.get());
    EXPECT_EQ(normalsOf(*triangle), std::vector<Float3>(3, Float3{0, 0, 1}));
}

TEST(NormalTangentGeneration, VerticesWithoutTrianglesGetAUnitNormal)
{
    const struct {
        const char* name;
        Korvel::Graphics::Driver::PrimitiveTopology topology;
        std::vector<float> positions;
    } cases[] = {
        {"lines only", Korvel::Graphics::Driver::PrimitiveTopology::Lines, squarePositions},
        {"faces that cancel", Korvel::Graphics::Driver::PrimitiveTopology::Triangles,
            {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        Geometry g;
        const auto primitive = g.add(c.positions, {}, {});
        // Set afterwards because the helper always makes triangles.
        primitive->topology = c.topology;
        g.asset->generateMissingNormals();
        const std::vector<Float3> normals = normalsOf(*primitive);
        // Guards the read of the first normal below and keeps the finite check from passing on an
        // empty list.
        ASSERT_EQ(normals.size(), c.positions.size() / 3) << c.name;
        EXPECT_TRUE(allFinite(normals)) << c.name;
        // With lines no face contributes anything, so this is the fallback direction. Normalising
        // a zero sum instead would divide zero by zero.
        EXPECT_EQ(normals[0], (Float3{0, 0, 1})) << c.name;
    }
}

TEST(NormalTangentGeneration, DegenerateTextureCoordinatesGiveADefinedFrame)
{
    Geometry g;
    // All texture coordinates equal: the triangle is skipped and the frame falls back to +x.
    const auto flat = g.add({0, 0, 0, 1, 0, 0, 0, 1, 0}, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {});
    g.asset->generateMissingNormalsAndTangents();
    // The normal is +z here, so the +x fallback is already perpendicular to it and is kept
    // unchanged.
    EXPECT_EQ(tangentsOf(*flat), std::vector<Float4>(3, Float4{1, 0, 0, 1}));

    // A normal along +x leaves nothing of the fallback tangent: another perpendicular is taken.
    Geometry side;
    // The triangle lies in the plane x = 0: (0, 1, 0) x (0, 0, 1) = (1, 0, 0), exactly the
    // direction of the fallback tangent.
    const auto sideways = side.add({0, 0, 0, 0, 1, 0, 0, 0, 1}, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {});
    side.asset->generateMissingNormalsAndTangents();
    ASSERT_EQ(normalsOf(*sideways)[0], (Float3{1, 0, 0}));
    for (const Float4& t : tangentsOf(*sideways)) {
        // With the normal along +x, t.x is the dot product of the two, so zero means
        // perpendicular. The next check asks for unit length within the y-z plane. The direction
        // in that plane and the sign of w are left open.
        EXPECT_NEAR(t.x, 0.0f, 1e-6f);
        EXPECT_NEAR(t.y * t.y + t.z * t.z, 1.0f, 1e-5f);
        EXPECT_EQ(std::fabs(t.w), 1.0f);
    }
}

TEST(NormalTangentGeneration, OnlyGeometryThatNeedsDataTakesPart)
{
    {
        Geometry g; // no normal texture: normals, no tangents
        const auto primitive = g.add(squarePositions, {0, 0, 1, 0, 1, 1, 0, 1}, squareIndices, false);
        g.asset->generateMissingNormalsAndTangents();
        EXPECT_EQ(normalsOf(*primitive).size(), 4u);
        EXPECT_FALSE(primitive->vertexBinding->hasAttribute(VertexAttributeLocation::Tangent4));
    }
    {
        Geometry g; // texture coordinate count differs: no tangents
        // Three texture coordinate pairs for four positions, so the last vertex has none to build
        // a frame from.
        const auto primitive = g.add(squarePositions, {0, 0, 1, 0, 1, 1}, squareIndices);
        g.asset->generateMissingNormalsAndTangents();
        EXPECT_FALSE(primitive->vertexBinding->hasAttribute(VertexAttributeLocation::Tangent4));
    }
    {
        Geometry g; // positions in another format: no normals, the run's view stays without a buffer
        const auto primitive = g.add(std::vector<float>(16, 1.0f), {}, {});
        // Changed before the run, since the helper records positions as three floats.
        primitive->vertexBinding->attributes[0].accessor->format = PixelFormat::R32G32B32A32_FLOAT;
        const std::uint64_t buffersBefore = g.asset->binaryBuffers.size();
        g.asset->generateMissingNormals();
        EXPECT_FALSE(primitive->vertexBinding->hasAttribute(VertexAttributeLocation::Normal));
        EXPECT_EQ(g.asset->binaryBuffers.size(), buffersBefore);
        // The run's view is the last one created, hence the index size - 1.
        EXPECT_FALSE(g.asset->bufferViews[g.asset->bufferViews.size() - 1]->buffer);
    }
}

TEST(NormalTangentGeneration, TrianglesWithoutIndicesAreCountedByTheFirstRecord)
{
    Geometry g;
    // Seven vertices: two triangles, the seventh vertex is in none.
    const auto primitive = g.add({0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 5, 0, 1, 5, 1, 0, 5, 9, 9, 9}, {}, {});
    g.asset->generateMissingNormals();
    const std::vector<Float3> normals = normalsOf(*primitive);
    ASSERT_EQ(normals.size(), 7u);
    EXPECT_EQ(normals[0], (Float3{0, 0, 1}));
    EXPECT_EQ(normals[3], (Float3{0, 0, -1}));
    EXPECT_EQ(normals[6], (Float3{0, 0, 1})); // reached by no triangle
}

TEST(NormalTangentGeneration, AnIndexBeyondThePositionsFailsTheImport)
{
    Geometry g;
    // Three positions allow indices 0 to 2, so 3 is the first invalid one. It has to raise the
    // check before any position or normal is accessed with it.
    g.add({0, 0, 0, 1, 0, 0, 0, 1, 0}, {}, {0, 1, 3});
    EXPECT_EQ(raisedBy([&] { g.asset->generateMissingNormals(); }), generatedCheckFailure);
}

} // namespace
