// Scene2D trees turned into meshes: which primitives share a submesh, clips and their chains,
// corner colours and glyph quads, and meshes past what 16-bit indices address.
#include "Korvel.Graphics.Driver.Orix/Scene2DMeshBuilder.hpp"
#include "Korvel.Graphics.Driver.Orix/GpuGlyphAtlasCache.hpp"

#include "SizedGlyphFace.hpp"

#include "Korvel.Graphics.Driver.Interface/TextureImage.hpp"
#include "Korvel.Graphics.Driver.Interface/testing/RecordingDevice.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DBlendingModeNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DBorderRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DClipRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DContainerNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTextNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTexturedRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTransformNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTriangleNode.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvel::Graphics::Driver::Orix {
namespace {

using Core::SharedPointer;
using Math::Color;
using Math::Float2;
using Math::Rectangle;
using Scene2D::Scene2DNode;

constexpr Color red{1, 0, 0, 1};
constexpr Color green{0, 1, 0, 1};
constexpr Color blue{0, 0, 1, 1};
constexpr Color white{1, 1, 1, 1};

// Each of these gives four vertices and six indices, the numbers the tests below count in.
SharedPointer<Scene2DNode> rectangle(float x, float y, Color color = red)
{
    return Scene2D::Scene2DRectangleNode::create(Rectangle::originExtent({x, y}, {10, 10}), color);
}

SharedPointer<Scene2DNode> group(std::initializer_list<SharedPointer<Scene2DNode>> children)
{
    auto container = Scene2D::Scene2DContainerNode::create();
    for (const auto& child : children)
        container->addChild(child);
    return container;
}

SharedPointer<Scene2DNode> clip(const Rectangle& r, SharedPointer<Scene2DNode> child)
{
    return Scene2D::Scene2DClipRectangleNode::create(r, std::move(child));
}

// Glyphs 'a' to 'z' of 6 x 8 texels, advancing 7; a space without pixels advancing 1; '?' has
// no glyph.
class Scene2DMeshBuilderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (std::uint32_t c = 'a'; c <= 'z'; ++c)
            face->sizes[c] = {6, 8};
        face->sizes[' '] = {0, 0};
    }

    // The returned reference is to the fixture's one mesh, so the next build changes what an
    // earlier result shows. The atlas cache is kept between builds too.
    const Scene2DMesh& build(const SharedPointer<Scene2DNode>& root)
    {
        Scene2DMeshBuilder::build(mesh, atlases.get(), root);
        return mesh;
    }

    // The position is that of the pen and not a corner: with the default (0, 20) the first glyph's
    // quad starts at (1, 12), because the test face sets its glyphs off by (1, -8).
    SharedPointer<Scene2DNode> text(const std::string& characters, Float2 at = {0, 20}, Color color = white)
    {
        return Scene2D::Scene2DTextNode::create(characters.data(), characters.size(), Rectangle::point(at), face, color,
            Raster::TextLayoutState::startingAt(at));
    }

    // The vertices of the submesh's triangles, by absolute index.
    static std::vector<std::uint32_t> absoluteIndices(const Scene2DMesh& mesh, const Scene2DSubmesh& submesh)
    {
        std::vector<std::uint32_t> indices;
        // Stored indices count from the submesh's vertexBase. The sum is kept in 32 bits since it
        // can pass 65535 in a large mesh.
        for (std::uint32_t i = 0; i < submesh.indexCount; ++i)
            indices.push_back(submesh.vertexBase + mesh.indices()[submesh.firstIndex + i]);
        return indices;
    }

    Scene2DMesh mesh;
    SharedPointer<SizedGlyphFace> face = Core::makeSharedObject<SizedGlyphFace>();
    // The weak pointer to the device is empty, so these tests build meshes without any device.
    SharedPointer<GpuGlyphAtlasCache> atlases =
        Core::makeSharedObject<GpuGlyphAtlasCache>(Core::WeakPointer<RenderingDevice>());
};

TEST_F(Scene2DMeshBuilderTest, AnEmptyTreeGivesAnEmptyMeshAndStorageIsReusedFromBuildToBuild)
{
    build(group({rectangle(0, 0), rectangle(5, 5)}));
    // The build above filled eight vertices. The four of the last rectangle fit in their room, so
    // an unchanged address shows that a build empties the storage and does not free it.
    const MeshVertex* storage = mesh.vertices().data();
    // No root at all and a container without children have to end alike, and the first of them
    // also has to clear what the build above left.
    for (const SharedPointer<Scene2DNode>& root : {SharedPointer<Scene2DNode>(), group({})}) {
        build(root);
        EXPECT_EQ(mesh.vertices().size(), 0u);
        EXPECT_EQ(mesh.indices().size(), 0u);
        EXPECT_EQ(mesh.submeshes().size(), 0u);
    }
    build(rectangle(1, 1));
    EXPECT_EQ(mesh.vertices().data(), storage);
}

TEST_F(Scene2DMeshBuilderTest, ARectangleAndABorderOfOneBlendingModeShareOneSubmeshOf30Indices)
{
    auto border = Scene2D::Scene2DBorderRectangleNode::create(Rectangle::minMax({20, 20}, {60, 50}), blue, 1.0f);
    // Each width moves one inner edge: 20 + 1 = 21 on the left, 60 - 2 = 58 on the right, 20 + 3 =
    // 23 at the top and 50 - 4 = 46 at the bottom. Four different widths show up a mix-up of
    // sides.
    border->borderWidths = {1, 2, 3, 4}; // left, right, top, bottom
    build(group({rectangle(0, 0), border}));

    ASSERT_EQ(mesh.submeshes().size(), 1u);
    const Scene2DSubmesh& only = mesh.submeshes()[0];
    // Six indices for the rectangle and six for each of the border's four sides: 6 + 4 * 6 = 30.
    EXPECT_EQ(only.indexCount, 30u);
    EXPECT_EQ(only.clipIndex, -1);
    EXPECT_EQ(only.blendingMode, Raster::BlendingMode::AlphaBlendAlphaAdded);
    EXPECT_EQ(only.primitiveTopology, PrimitiveTopology::Triangles);
    EXPECT_FALSE(only.texture || only.textureView || only.font);
    // Vertices 0 to 3 are the rectangle's, 4 to 7 the border's outer corners and 8 to 11 its inner
    // ones. Each side joins two outer corners to the two inner ones beside them: the top is 4, 5,
    // 9 and 9, 8, 4.
    EXPECT_EQ(absoluteIndices(mesh, only),
        (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0, //
            4, 5, 9, 9, 8, 4, 5, 6, 10, 10, 9, 5, 6, 7, 11, 11, 10, 6, 7, 4, 8, 8, 11, 7}));

    // Outer corners, then the inner ones, both from the top left clockwise.
    const std::vector<Float2> expected = {
        {20, 20}, {60, 20}, {60, 50}, {20, 50}, {21, 23}, {58, 23}, {58, 46}, {21, 46}};
    ASSERT_EQ(mesh.vertices().size(), 12u);
    for (std::uint32_t i = 0; i < 8; ++i) {
        EXPECT_EQ(mesh.vertices()[4 + i].position, expected[i]) << "border vertex " << i;
        EXPECT_EQ(mesh.vertices()[4 + i].color, Math::Float4(blue));
    }
}

TEST_F(Scene2DMeshBuilderTest, ARunOfTextBetweenRectanglesIsASubmeshOfItsOwn)
{
    // The second rectangle has the state of the first but cannot join its submesh, since the text
    // has to be drawn between them.
    build(group({rectangle(0, 0), text("ab"), rectangle(0, 0)}));
    ASSERT_EQ(mesh.submeshes().size(), 3u);
    EXPECT_FALSE(mesh.submeshes()[0].font);
    EXPECT_TRUE(mesh.submeshes()[1].font);
    EXPECT_TRUE(mesh.submeshes()[1].font->isGlyphAtlasFace());
    EXPECT_FALSE(mesh.submeshes()[2].font);
    const std::uint32_t firstIndices[] = {0, 6, 18};
    const std::uint32_t indexCounts[] = {6, 12, 6};
    for (std::uint64_t i = 0; i < 3; ++i) {
        EXPECT_EQ(mesh.submeshes()[i].firstIndex, firstIndices[i]) << "submesh " << i;
        EXPECT_EQ(mesh.submeshes()[i].indexCount, indexCounts[i]) << "submesh " << i;
    }

    // A blending mode or a texture starts a submesh too, and the mode is put back after its node.
    const auto texture = Core::makeSharedObject<Testing::FakeTexture>();
    const auto image =
        Core::makeSharedObject<TextureImage>(texture, Core::makeSharedObject<Testing::FakeTextureView>());
    // Each of the five nodes differs from the one before in mode or texture, so none can share a
    // submesh with its neighbour.
    build(group({rectangle(0, 0),
        Scene2D::Scene2DBlendingModeNode::create(Raster::BlendingMode::Replace, rectangle(1, 1)), rectangle(2, 2),
        Scene2D::Scene2DTexturedRectangleNode::create(image, Rectangle::minMax({0, 0}, {4, 4})), rectangle(3, 3)}));
    ASSERT_EQ(mesh.submeshes().size(), 5u);
    EXPECT_EQ(mesh.submeshes()[1].blendingMode, Raster::BlendingMode::Replace);
    EXPECT_EQ(mesh.submeshes()[2].blendingMode, Raster::BlendingMode::AlphaBlendAlphaAdded);
    EXPECT_EQ(mesh.submeshes()[3].texture, texture);
    EXPECT_EQ(mesh.submeshes()[3].textureView, image->view());
    // Three rectangles take vertices 0 to 11, so 13 and 14 are the textured one's top right and
    // bottom right corners.
    EXPECT_EQ(mesh.vertices()[13].texcoord, (Float2{1, 0}));
    EXPECT_EQ(mesh.vertices()[14].texcoord, (Float2{1, 1}));
    EXPECT_EQ(mesh.vertices()[14].color, Math::Float4(white));
}

TEST_F(Scene2DMeshBuilderTest, ClipsAreSubmeshesThatThePrimitivesInsideThemNameAndNestedClipsChain)
{
    // A, clip 1 { B, clip 2 { C }, D }, E, then a clip under a scale.
    build(group({rectangle(0, 0),
        Scene2D::Scene2DTransformNode::createTranslation({100, 0},
            clip(Rectangle::minMax({0, 0}, {50, 40}),
                group({rectangle(1, 1), clip(Rectangle::minMax({5, 5}, {20, 20}), rectangle(2, 2)), rectangle(3, 3)}))),
        rectangle(4, 4),
        Scene2D::Scene2DTransformNode::create({2, 0}, {0, 2}, {0, 0}, clip(Rectangle::minMax({1, 1}, {3, 3}), {}))}));

    struct Expected {
        ClipKind kind;
        std::int32_t clipIndex;
        std::uint32_t indexCount;
    };
    // clipIndex is the position of the enclosing clip in the list of submeshes, not a count of
    // clips: C names 3, submesh 3 names 1 and submesh 1 names -1, and following these gives the
    // whole chain of clips.
    const std::vector<Expected> expected = {
        {ClipKind::None, -1, 6},            // A
        {ClipKind::TranslationOnly, -1, 6}, // clip 1
        {ClipKind::None, 1, 6},             // B
        {ClipKind::TranslationOnly, 1, 6},  // clip 2, inside clip 1
        {ClipKind::None, 3, 6},             // C
        {ClipKind::None, 1, 6},             // D, back in clip 1
        {ClipKind::None, -1, 6},            // E, outside every clip
        {ClipKind::Transformed, -1, 6},
    };
    ASSERT_EQ(mesh.submeshes().size(), expected.size());
    for (std::uint64_t i = 0; i < expected.size(); ++i) {
        const Scene2DSubmesh& submesh = mesh.submeshes()[i];
        EXPECT_EQ(submesh.clipKind, expected[i].kind) << "submesh " << i;
        EXPECT_EQ(submesh.clipIndex, expected[i].clipIndex) << "submesh " << i;
        EXPECT_EQ(submesh.indexCount, expected[i].indexCount) << "submesh " << i;
        EXPECT_EQ(submesh.blendingMode,
            submesh.isClip() ? Raster::BlendingMode::KeepDestination : Raster::BlendingMode::AlphaBlendAlphaAdded)
            << "submesh " << i;
        if (!submesh.isClip()) {
            EXPECT_TRUE(submesh.bounds.isEmpty()) << "submesh " << i;
        }
    }
    // Bounds are taken after the transform: clip 1 moves by 100 in x, and the last clip is scaled
    // by 2, from (1, 1) to (3, 3) into (2, 2) to (6, 6).
    EXPECT_EQ(mesh.submeshes()[1].bounds, Rectangle::minMax({100, 0}, {150, 40}));
    EXPECT_EQ(mesh.submeshes()[3].bounds, Rectangle::minMax({105, 5}, {120, 20}));
    EXPECT_EQ(mesh.submeshes()[7].bounds, Rectangle::minMax({2, 2}, {6, 6}));
    // A and clip 1 take four vertices each, so B starts at 8; six submeshes come before E, which
    // starts at 24.
    EXPECT_EQ(mesh.vertices()[8].position, (Float2{101, 1})) << "B under the translation";
    EXPECT_EQ(mesh.vertices()[24].position, (Float2{4, 4})) << "E without it";
    EXPECT_EQ(mesh.currentClipIndex(), -1);
}

TEST_F(Scene2DMeshBuilderTest, CornersCarryTheirOwnColoursAndTrianglesTheirPointColours)
{
    auto horizontal = Scene2D::Scene2DRectangleNode::create(Rectangle::minMax({0, 0}, {8, 4}), red);
    // These four are not in vertex order: the vertices run clockwise from the top left and come
    // out red, green, green, red, which makes the left edge red and the right edge green.
    horizontal->colors = {red, green, red, green};
    build(group({horizontal, Scene2D::Scene2DTriangleNode::create({0, 0}, red, {4, 0}, green, {0, 4}, blue)}));
    ASSERT_EQ(mesh.vertices().size(), 7u);
    const std::vector<Math::Float4> colors = {red, green, green, red, red, green, blue};
    const std::vector<Float2> positions = {{0, 0}, {8, 0}, {8, 4}, {0, 4}, {0, 0}, {4, 0}, {0, 4}};
    for (std::uint64_t i = 0; i < colors.size(); ++i) {
        EXPECT_EQ(mesh.vertices()[i].color, colors[i]) << "vertex " << i;
        EXPECT_EQ(mesh.vertices()[i].position, positions[i]) << "vertex " << i;
        EXPECT_EQ(mesh.vertices()[i].texcoord, (Float2{0, 0})) << "vertex " << i;
    }
    ASSERT_EQ(mesh.submeshes().size(), 1u);
    EXPECT_EQ(absoluteIndices(mesh, mesh.submeshes()[0]), (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0, 4, 5, 6}));
}

TEST_F(Scene2DMeshBuilderTest, GlyphQuadsStandAtThePenAndTakeTheirAtlasTexels)
{
    build(Scene2D::Scene2DTransformNode::createTranslation({10, 0}, text("ab", {0, 20}, green)));
    ASSERT_EQ(mesh.vertices().size(), 8u);
    auto* atlasFace = dynamic_cast<GlyphAtlasFontFace*>(mesh.submeshes()[0].font.get());
    ASSERT_NE(atlasFace, nullptr);
    // The texture coordinates are the corners of this rectangle as they stand, not scaled to the
    // range 0 to 1.
    const Rectangle texelsOfB = atlasFace->getGlyph('b')->getAtlasRectangle();

    // 'b' one advance (7) right of 'a'; the glyph offset is (1, -8); only positions are moved.
    const std::vector<Float2> corners = {{18, 12}, {24, 12}, {24, 20}, {18, 20}};
    const std::vector<Float2> texcoords = {texelsOfB.min, texelsOfB.maxXMinY(), texelsOfB.max, texelsOfB.minXMaxY()};
    for (std::uint64_t i = 0; i < 4; ++i) {
        // For the left edge of the 'b' 0 + 7 + 1 + 10 = 18 and for the top 20 - 8 = 12; the
        // glyph's 6 x 8 texels give the rest.
        EXPECT_EQ(mesh.vertices()[4 + i].position, corners[i]) << "corner " << i;
        EXPECT_EQ(mesh.vertices()[4 + i].texcoord, texcoords[i]) << "corner " << i;
        EXPECT_EQ(mesh.vertices()[4 + i].color, Math::Float4(green));
    }

    // A space draws nothing and moves the pen by its advance (1).
    build(text("a b"));
    ASSERT_EQ(mesh.vertices().size(), 8u);
    // The pen stands at 7 + 1 = 8 after the 'a' and the space, and the glyph's offset of 1 puts
    // the quad at 9.
    EXPECT_EQ(mesh.vertices()[4].position, (Float2{9, 12}));

    // Code points without a glyph still open the text's submesh, with nothing in it.
    build(text("??"));
    ASSERT_EQ(mesh.submeshes().size(), 1u);
    EXPECT_EQ(mesh.submeshes()[0].indexCount, 0u);
    EXPECT_EQ(mesh.vertices().size(), 0u);
    build(text(""));
    EXPECT_EQ(mesh.submeshes().size(), 0u);
}

TEST_F(Scene2DMeshBuilderTest, PastWhat16BitIndicesAddressTheMeshGoesOnInSubmeshesOfTheirOwnBase)
{
    // 16 400 glyphs are 65 600 vertices, between two rectangles.
    const std::uint32_t glyphCount = 16400;
    std::string paragraph;
    // The letters repeat after 26, so the paragraph is long but the atlas needs 26 different
    // glyphs at most.
    for (std::uint32_t i = 0; i < glyphCount; ++i)
        paragraph += char('a' + i % 26);
    auto many = text(paragraph);
    build(group({rectangle(0, 0), many, rectangle(1, 1)}));

    const std::uint64_t vertexCount = mesh.vertices().size();
    ASSERT_EQ(vertexCount, 4u * glyphCount + 8u);
    // One submesh for each rectangle and at least two for the text, whose 65600 vertices are more
    // than the 65536 that 16 bits can tell apart.
    ASSERT_GE(mesh.submeshes().size(), 4u);
    // The text's glyphs, in order and without a gap, each over its own four vertices.
    std::vector<std::uint32_t> textIndices;
    std::uint32_t previousEnd = 0;
    for (const Scene2DSubmesh& submesh : mesh.submeshes()) {
        EXPECT_EQ(submesh.firstIndex, previousEnd);
        previousEnd = submesh.firstIndex + submesh.indexCount;
        const std::vector<std::uint32_t> indices = absoluteIndices(mesh, submesh);
        for (std::uint32_t index : indices)
            ASSERT_LT(index, vertexCount);
        if (submesh.font)
            textIndices.insert(textIndices.end(), indices.begin(), indices.end());
    }
    EXPECT_EQ(previousEnd, mesh.indices().size());
    ASSERT_EQ(textIndices.size(), 6u * glyphCount);
    for (std::uint32_t g = 0; g < glyphCount; ++g) {
        // The first rectangle takes vertices 0 to 3. Glyph 0 therefore starts at 4 and the last
        // one, 16399, at 65600.
        const std::uint32_t first = 4 + 4 * g;
        const std::vector<std::uint32_t> quad(textIndices.begin() + 6 * g, textIndices.begin() + 6 * g + 6);
        ASSERT_EQ(quad, (std::vector<std::uint32_t>{first, first + 1, first + 2, first + 2, first + 3, first}))
            << "glyph " << g;
    }
    const Scene2DSubmesh& last = mesh.submeshes()[mesh.submeshes().size() - 1];
    EXPECT_FALSE(last.font);
    // The last rectangle's first vertex is 65608 - 4 = 65604, which a 16-bit index reaches only
    // with the submesh's base added.
    EXPECT_EQ(absoluteIndices(mesh, last).front(), vertexCount - 4);
}

} // namespace
} // namespace Korvel::Graphics::Driver::Orix
