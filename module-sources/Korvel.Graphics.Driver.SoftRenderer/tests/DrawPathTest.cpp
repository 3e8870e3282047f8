// The draw path around the scan converter: index and vertex reads bounded by their buffers,
// non-indexed draws, topologies, missing stages and the fragment record.
#include "Korvel.Graphics.Driver.SoftRenderer/testing/SoftDrawFixture.hpp"

#include "Korvel.Graphics.Driver.SoftRenderer/SoftDrawPath.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftVertexBinding.hpp"

#include "Korvel.Graphics.Driver.Interface/CompareFunction.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Korvel::Graphics::Driver::SoftRenderer::Testing {
namespace {

using Math::Float4;

const Float4 white{1.0f, 1.0f, 1.0f, 1.0f};

// A pixel counts as drawn when its alpha is not zero. This works because the draws counted here
// use colours of alpha 1, over a target whose untouched pixels read alpha 0.
std::size_t countColored(const std::vector<Rgba8>& pixels)
{
    return std::size_t(std::count_if(pixels.begin(), pixels.end(), [](const Rgba8& p) { return p[3] != 0; }));
}

// GoogleTest builds a new object for each test, so no buffer, colour or depth carries over between
// tests. Within one test, successive draws share the fixture's target.
class DrawPathTest : public testing::Test {
protected:
    // Left half of the target: the triangles (0, 1, 2) and (0, 2, 3) of the rectangle
    // (0, 0)-(32, 64); vertex 4 is the far right column's corner.
    std::vector<TestVertex> halfVertices() const
    {
        // The corners run round the rectangle, so both triangles share the diagonal 0-2 and wind
        // the same way.
        return {{fixture.at(0, 0), white}, {fixture.at(32, 0), white}, {fixture.at(32, 64), white},
            {fixture.at(0, 64), white}};
    }

    SoftDrawFixture fixture;
};

TEST_F(DrawPathTest, IndicesPastTheVertexBufferDrawOnlyTheValidTriangles)
{
    const std::vector<TestVertex> vertices = halfVertices();
    // The second triangle names vertex 9 of four; the third is valid again.
    const std::uint32_t indices[] = {0, 1, 2, 0, 2, 9, 0, 2, 3};
    // The bad triangle sits between two good ones. The full 32 x 64 = 2048 pixels appear only if
    // it is dropped alone, without ending the draw.
    fixture.draw(fixture.pipelineDescription(), vertices, indices);
    const std::vector<Rgba8> pixels = fixture.colors();
    EXPECT_EQ(countColored(pixels), 32u * 64u);
    // Together with the count, an empty right half proves that the coloured pixels are exactly the
    // left half.
    for (int y = 0; y < 64; ++y)
        for (int x = 32; x < 64; ++x)
            ASSERT_EQ(pixels[std::size_t(y) * 64 + x][3], 0) << x << ", " << y;
}

TEST_F(DrawPathTest, DrawingStopsAtTheEndOfTheIndexBuffer)
{
    const std::vector<TestVertex> vertices = halfVertices();
    // One triangle's worth of indices. Both draws go into the same list, so the second must add
    // nothing to the picture of the first.
    const std::uint32_t indices[] = {0, 1, 2};
    Core::SharedPointer<Buffer> indexData = fixture.indexBuffer(indices);
    Core::SharedPointer<Buffer> vertexData = fixture.vertexBuffer(vertices);
    Core::SharedPointer<VertexBinding> binding = fixture.bind(vertexData);
    Core::SharedPointer<PipelineState> pipeline =
        fixture.device()->createGraphicsPipelineState(fixture.pipelineDescription());
    Core::SharedPointer<RenderPass> pass = fixture.renderPass({});
    Core::SharedPointer<CommandList> list = fixture.newList();
    list->beginRenderPass(pass, fixture.framebuffer(), false);
    list->usePipelineState(pipeline);
    list->useVertexBinding(binding);
    list->useIndexBuffer(indexData);
    list->drawElements(3000, 1, 0, 0, 0); // asks for far more indices than there are
    list->drawElements(3, 1, 1, 0, 0);    // from the second index on: one index short
    // The list is submitted with its pass still open and without close(), and the pixels are read
    // back straight afterwards.
    fixture.device()->getDefaultCommandQueue()->addCommandList(list);
    const std::vector<Rgba8> pixels = fixture.colors();
    // Only the first triangle: the upper right half of the rectangle.
    std::size_t expected = 0;
    // The diagonal from (0, 0) to (32, 64) is y = 2x, so a centre is inside when 2(x + 0.5) >= y +
    // 0.5, which means y <= 2x. Column x holds 2x + 1 pixels: 1 in column 0, 63 in column 31, 1024
    // in all. No centre lies on the diagonal, so the sum doesn't depend on how edge pixels are
    // treated.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 32; ++x)
            expected += (x + 0.5f) * 2.0f >= (y + 0.5f) ? 1 : 0;
    EXPECT_EQ(countColored(pixels), expected);
}

TEST_F(DrawPathTest, IndexCountsDrawWholeTrianglesOnly)
{
    const std::vector<TestVertex> vertices = halfVertices();
    // Seven indices are two triangles and one left over; the first draw takes just two, less than
    // a triangle. The leftover must neither draw nor cancel the whole triangles before it.
    const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3, 1};
    fixture.draw(fixture.pipelineDescription(), vertices, std::span(indices, 2));
    EXPECT_EQ(countColored(fixture.colors()), 0u);
    fixture.draw(fixture.pipelineDescription(), vertices, indices);
    EXPECT_EQ(countColored(fixture.colors()), 32u * 64u);
}

TEST_F(DrawPathTest, OnlyTheTriangleTopologyDraws)
{
    PipelineStateDescription strip = fixture.pipelineDescription();
    strip.primitiveTopology = PrimitiveTopology::TriangleStrip;
    const std::vector<TestVertex> vertices = halfVertices();
    // As a triangle list these indices would colour half of the rectangle, so a count of zero
    // shows that the strip was skipped and not drawn as a list.
    const std::uint32_t indices[] = {0, 1, 2};
    fixture.draw(strip, vertices, indices);
    EXPECT_EQ(countColored(fixture.colors()), 0u);
}

TEST_F(DrawPathTest, APipelineWithoutFragmentStageWritesNeitherColourNorDepth)
{
    PipelineStateDescription description = fixture.pipelineDescription();
    description.fragmentStage.reset();
    // Always with depth writes on would let a fragment store its depth whatever the buffer holds,
    // so the test setup itself keeps nothing out. Only the absent fragment stage can leave the
    // buffer at its clear value of 0.75.
    description.depthTestEnabled = true;
    description.depthWriteEnabled = true;
    description.depthFunction = CompareFunction::Always;
    const std::vector<TestVertex> vertices = halfVertices();
    const std::uint32_t indices[] = {0, 1, 2};
    fixture.draw(description, vertices, indices, {true, {}, true, 0.75f});
    EXPECT_EQ(countColored(fixture.colors()), 0u);
    for (float depth : fixture.depths())
        ASSERT_EQ(depth, 0.75f);
}

TEST_F(DrawPathTest, ADepthTestWithoutADepthBufferIsSkipped)
{
    PipelineStateDescription description = fixture.pipelineDescription();
    description.depthTestEnabled = true;
    description.depthWriteEnabled = true;
    // Never rejects every fragment wherever the test runs, so any coloured pixel shows that the
    // test was skipped for want of a depth buffer.
    description.depthFunction = CompareFunction::Never;
    const Core::SharedPointer<TextureView> views[] = {fixture.colorTexture()->getOrCreateFullView()};
    Core::SharedPointer<Framebuffer> colorOnly = fixture.device()->createFramebuffer({64, 64}, views, {});
    const std::vector<TestVertex> vertices = halfVertices();
    Core::SharedPointer<Buffer> vertexData = fixture.vertexBuffer(vertices);
    // The pass names a depth attachment that the framebuffer does not have.
    fixture.drawTriangleInto(colorOnly, fixture.renderPass({}), description, fixture.bind(vertexData));
    EXPECT_GT(countColored(fixture.colors()), 0u);
}

// Four pixels are tested at a time; every function must still decide each pixel as the rule for
// one fragment does, NaN depths included, in whole groups and in the part groups at a row's ends.
TEST_F(DrawPathTest, EveryDepthFunctionDecidesEachPixelAsTheScalarRule)
{
    // NaN compares unequal even to itself, which is why it gets its own band of stored depths and
    // its own check below.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Float4 red{1.0f, 0.0f, 0.0f, 1.0f}, green{0.0f, 1.0f, 0.0f, 1.0f};
    // Covers rows 0 to 11 of columns x0 to x1 - 1 at one depth. For columns 3 to 60 the diagonal
    // meets no pixel centre (that would need 12x = 58y + 59, even against odd), so one fragment
    // decides each pixel.
    const auto rectangle = [&](float x0, float x1, float z, Float4 color) {
        return std::vector<TestVertex>{{fixture.at(x0, 0, z), color}, {fixture.at(x1, 0, z), color},
            {fixture.at(x1, 12, z), color}, {fixture.at(x0, 12, z), color}};
    };
    const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    PipelineStateDescription always = fixture.pipelineDescription();
    always.depthTestEnabled = always.depthWriteEnabled = true;
    always.depthFunction = CompareFunction::Always;
    // The depth each fragment of the tested rectangle brings (0.5 up to rounding).
    fixture.draw(always, rectangle(3, 61, 0.5f, green), indices);
    // Reading the depths back captures the interpolated values bit for bit. Comparing with a
    // literal 0.5 would give wrong expectations for Equal or Less wherever rounding moved a depth
    // slightly.
    const std::vector<float> incoming = fixture.depths();
    // The cast below turns 0 to 7 into the compare functions. The stored depths are rebuilt on
    // each turn because the tested draw overwrites some of them.
    for (int function = 0; function <= 7; ++function) {
        // Stored depths: 0.5 (much of it equal to the fragments') left of column 20, NaN up to
        // column 40, 0.75 from there on.
        fixture.draw(always, rectangle(0, 20, 0.5f, red), indices, {true, {}, true, nan});
        // This pass must clear nothing: a clear would wipe both the 0.5 columns and the NaN band
        // left by the draw before.
        fixture.draw(always, rectangle(40, 64, 0.75f, red), indices, {false, {}, false, 0.0f});
        // Taken before the tested draw, these two copies are what a rejected pixel must still
        // show.
        const std::vector<float> stored = fixture.depths();
        const std::vector<Rgba8> before = fixture.colors();

        PipelineStateDescription tested = always;
        tested.depthFunction = CompareFunction(function);
        // The rectangle is 58 pixels wide, which is no multiple of four, so each row holds at
        // least one part group however the groups are aligned. It crosses all three bands of
        // stored depth.
        fixture.draw(tested, rectangle(3, 61, 0.5f, green), indices, {false, {}, false, 0.0f});
        const std::vector<float> depths = fixture.depths();
        const std::vector<Rgba8> after = fixture.colors();
        int mismatches = 0;
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 64; ++x) {
                const std::size_t i = std::size_t(y) * 64 + x;
                // The column range is checked first because outside it there is no fragment and
                // the incoming value means nothing. The incoming depth is the left operand and the
                // stored one the right; swapping them would turn Less into Greater.
                const bool drawn =
                    x >= 3 && x < 61 && evaluateCompareFunction(CompareFunction(function), incoming[i], stored[i]);
                const Rgba8 expectedColor = drawn ? Rgba8{0, 255, 0, 255} : before[i];
                const float expectedDepth = drawn ? incoming[i] : stored[i];
                // A rejected pixel in the middle band must still hold NaN, which == could never
                // confirm. The other depths must match exactly, as a write copies the fragment's
                // value.
                const bool depthMatches =
                    std::isnan(expectedDepth) ? std::isnan(depths[i]) : depths[i] == expectedDepth;
                // The counter only advances on a mismatch and starts again for each function, so
                // at most three pixels are reported per function.
                if ((after[i] != expectedColor || !depthMatches) && ++mismatches <= 3)
                    ADD_FAILURE() << "function " << function << " at (" << x << ", " << y << ")";
            }
        }
    }
}

// Depth texels wider than a float (depth beside stencil) take each fragment's depth in its own
// texel, in groups of four pixels as for one.
TEST_F(DrawPathTest, DepthWritesKeepToTheTexelsOfWiderDepthFormats)
{
    TextureDescription description;
    description.type = TextureType::TwoDimensional;
    description.width = description.height = 64;
    description.depth = description.layers = description.mipLevels = description.sampleCount = 1;
    // A texel takes 8 bytes here: a 4-byte float depth, then 4 bytes for the stencil and its
    // padding.
    description.format = Raster::PixelFormat::D32_FLOAT_S8X24_UINT;
    description.usageModes = description.mainUsageMode = TextureUsage::DepthAttachment;
    Core::SharedPointer<Texture> depth = fixture.device()->createTexture(description);
    ASSERT_TRUE(depth);
    const Core::SharedPointer<TextureView> views[] = {fixture.colorTexture()->getOrCreateFullView()};
    Core::SharedPointer<Framebuffer> framebuffer =
        fixture.device()->createFramebuffer({64, 64}, views, depth->getOrCreateFullView());
    RenderPassAttachmentDescription color;
    color.format = Raster::PixelFormat::R8G8B8A8_UNORM;
    color.beginAction = AttachmentAction::Clear;
    RenderPassDepthStencilDescription depthAttachment;
    depthAttachment.format = description.format;
    depthAttachment.beginAction = AttachmentAction::Clear;
    // Starting from 0 lets 0.5 pass GreaterEqual, and a texel that no write reached still reads 0
    // and fails the check below.
    depthAttachment.clearDepth = 0.0f;
    PipelineStateDescription pipeline = fixture.pipelineDescription();
    pipeline.depthStencilFormat = description.format;
    pipeline.depthTestEnabled = pipeline.depthWriteEnabled = true;
    pipeline.depthFunction = CompareFunction::GreaterEqual;
    // A triangle over the whole target at depth 0.5.
    const std::vector<TestVertex> vertices = {
        {{-1, -1, 0.5f, 1}, white}, {{3, -1, 0.5f, 1}, white}, {{-1, 3, 0.5f, 1}, white}};
    Core::SharedPointer<Buffer> vertexData = fixture.vertexBuffer(vertices);
    fixture.drawTriangleInto(framebuffer, fixture.device()->createRenderPass({&color, 1}, &depthAttachment), pipeline,
        fixture.bind(vertexData));

    // Two floats per texel, with the depth at the even positions. Writes spaced 4 bytes apart
    // would put the depth of texel 1 at float 1, inside texel 0, and leave later texels at their
    // clear value.
    std::vector<float> texels(64 * 64 * 2);
    // The row pitch is 64 * 8 = 512 bytes and the whole image 32768 bytes, exactly the size of the
    // vector.
    depth->readTextureData(0, 0, 64 * 8, 64 * 64 * 8, texels.data());
    int wrong = 0;
    for (std::size_t i = 0; i < 64 * 64; ++i)
        if (std::fabs(texels[2 * i] - 0.5f) > 1e-6f && ++wrong <= 3)
            ADD_FAILURE() << "texel " << i << " holds depth " << texels[2 * i];
    EXPECT_EQ(countColored(fixture.colors()), 64u * 64u);
}

TEST_F(DrawPathTest, AFramebufferLargerThanItsViewsDrawsOnlyInsideThem)
{
    const Core::SharedPointer<TextureView> views[] = {fixture.colorTexture()->getOrCreateFullView()};
    // The framebuffer claims 4096 pixels a side over a view of 64, so bounds taken from the
    // framebuffer alone would run past the texture.
    Core::SharedPointer<Framebuffer> oversized = fixture.device()->createFramebuffer({4096, 4096}, views, {});
    // Scaled to 4096 pixels this triangle is x + y <= 4096, which contains the whole 64 x 64
    // corner. Scaled to the view instead, it would colour only the 2080 pixels with x + y <= 63,
    // so the full count also shows which size sets the scale.
    const std::vector<TestVertex> vertices = {
        {{-1, -1, 0.5f, 1}, white}, {{1, -1, 0.5f, 1}, white}, {{-1, 1, 0.5f, 1}, white}};
    Core::SharedPointer<Buffer> vertexData = fixture.vertexBuffer(vertices);
    RenderPassAttachmentDescription color;
    fixture.drawTriangleInto(oversized, fixture.device()->createRenderPass({&color, 1}, nullptr),
        fixture.pipelineDescription(), fixture.bind(vertexData));
    EXPECT_EQ(countColored(fixture.colors()), 64u * 64u);
}

// A screen pass: three vertices made from the vertex index alone, no vertex binding.
void fullScreenTriangle(void* const* const*, void* invocation)
{
    auto& vertex = *static_cast<SoftVertexRecord*>(invocation);
    // Index 0 gives (u, v) = (0, 0), index 1 gives (2, 0) and index 2 gives (0, 2). The positions
    // become (-1, -1), (3, -1) and (-1, 3), a triangle that contains the whole target.
    const float u = float((vertex.vertexIndex << 1) & 2);
    const float v = float(vertex.vertexIndex & 2);
    vertex.position = {u * 2.0f - 1.0f, v * 2.0f - 1.0f, 0.5f, 1.0f};
    vertex.outputs[0] = {1.0f, 0.0f, 0.0f, 1.0f};
}

// Colours fragments by facing, and checks the record's fixed slots.
void facingFragment(void* const* const*, void* invocation)
{
    auto& fragment = *static_cast<SoftFragmentRecord*>(invocation);
    // Pixel centres lie at half coordinates, so the fraction of x must be exactly 0.5. The result
    // goes into the green channel, apart from the facing in red, so that one pixel reports both.
    const bool centred = fragment.fragCoord.x - std::floor(fragment.fragCoord.x) == 0.5f && fragment.reserved == 0;
    fragment.outputs[0] = {fragment.frontFacing ? 1.0f : 0.0f, centred ? 1.0f : 0.0f, 0.0f, 1.0f};
}

TEST_F(DrawPathTest, DrawArraysRunsWithoutAVertexBinding)
{
    PipelineStateDescription description = fixture.pipelineDescription();
    description.vertexStage = fixture.stageFor(&fullScreenTriangle);
    // With no binding passed, the vertex stage has only the vertex index to work from.
    fixture.drawTriangleInto(fixture.framebuffer(), fixture.renderPass({}), description);
    EXPECT_EQ(countColored(fixture.colors()), 64u * 64u);
}

TEST_F(DrawPathTest, FrontFacingFollowsTheDeterminant)
{
    PipelineStateDescription description = fixture.pipelineDescription();
    description.fragmentStage = fixture.stageFor(&facingFragment);
    const std::vector<TestVertex> vertices = halfVertices();
    const std::uint32_t clockwiseOnScreen[] = {0, 1, 2};
    // Swapping two indices flips the sign of the determinant but covers the same pixels, so pixel
    // 1 is drawn both times and only its red channel may change. Green stays 255 as long as the
    // record's fixed slots hold.
    const std::uint32_t otherWay[] = {0, 2, 1};
    fixture.draw(description, vertices, clockwiseOnScreen);
    EXPECT_EQ(fixture.colors()[1], (Rgba8{255, 255, 0, 255}));
    fixture.draw(description, vertices, otherWay);
    EXPECT_EQ(fixture.colors()[1], (Rgba8{0, 255, 0, 255}));
}

TEST_F(DrawPathTest, AttributeReadsOutsideTheirBufferStayZero)
{
    // One position attribute of 16 bytes per vertex in a buffer of 1.5 vertices.
    const float data[6] = {1, 2, 3, 4, 5, 6};
    BufferDescription bufferDescription;
    bufferDescription.size = sizeof data;
    Core::SharedPointer<Buffer> buffer = fixture.device()->createBuffer(bufferDescription, data);
    Core::SharedPointer<VertexBinding> binding = fixture.bind(buffer);
    auto& softBinding = static_cast<SoftVertexBinding&>(*binding);

    // The fetch leaves an attribute untouched when it can't be read in full, so the zeros must
    // come from the caller.
    SoftVertexRecord record{};
    fetchVertexAttributes(softBinding, 0, 0, record);
    EXPECT_EQ(record.inputs[0], (Float4{1, 2, 3, 4}));
    // The colour would need bytes 16 to 31 of a 24-byte buffer. The 8 bytes that do exist are not
    // copied either: an attribute is read whole or not at all.
    EXPECT_EQ(record.inputs[1], Float4{}); // the colour at offset 16 runs past the end
    // Without this reset the position from the first fetch would still be there and hide whether
    // the second one read anything.
    record = {};
    // 0x10000000 is 2^28, so any stride that is a multiple of 16 bytes gives a multiple of 2^32.
    // Cut to 32 bits the offset would be 0, and vertex 0 would be read again as {1, 2, 3, 4}.
    fetchVertexAttributes(softBinding, 0x10000000, 0, record); // 32-bit offset arithmetic would wrap
    EXPECT_EQ(record.inputs[0], Float4{});
}

} // namespace
} // namespace Korvel::Graphics::Driver::SoftRenderer::Testing
