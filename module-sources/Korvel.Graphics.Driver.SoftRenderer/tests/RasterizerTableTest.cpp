// Draws on a 64 x 64 target through the device's queue, checked pixel by pixel.
#include "Korvel.Graphics.Driver.SoftRenderer/testing/SoftDrawFixture.hpp"

#include "Korvel.Graphics.Driver.Interface/CompareFunction.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace Korvel::Graphics::Driver::SoftRenderer::Testing {
namespace {

using Math::Float4;

// Converts through the same pixel format as the colour target, so expected bytes follow the
// format's own rounding.
Rgba8 rgba8(Float4 color)
{
    Rgba8 bytes{};
    Raster::PixelFormat(Raster::PixelFormat::R8G8B8A8_UNORM).storeColor(color, bytes.data());
    return bytes;
}

const Float4 red{1.0f, 0.0f, 0.0f, 1.0f};
const Float4 green{0.0f, 1.0f, 0.0f, 1.0f};
const Rgba8 cleared{0, 0, 0, 0};

// The two winding cases leave the indices empty and expect their three vertices to be drawn in
// order as one triangle.
struct Scene {
    std::vector<TestVertex> vertices;
    std::vector<std::uint32_t> indices;
};

// Two triangles over the rectangle of pixel corners (x0, y0)-(x1, y1) at one depth.
Scene quad(const SoftDrawFixture& f, float x0, float y0, float x1, float y1, float z, Float4 color)
{
    // The cut runs from (x0, y0) to (x1, y1), and both triangles wind the same way.
    return {{{f.at(x0, y0, z), color}, {f.at(x1, y0, z), color}, {f.at(x1, y1, z), color}, {f.at(x0, y1, z), color}},
        {0, 1, 2, 0, 2, 3}};
}

struct RasterCase {
    // Becomes part of the test's name, so it must be unique and hold only characters that
    // GoogleTest accepts there.
    std::string name;
    // A function and not a finished scene, because the table is built before any fixture exists to
    // map pixel corners to positions.
    std::function<Scene(const SoftDrawFixture&)> scene;
    std::function<void(PipelineStateDescription&)> configure;
    PassClear clear;
    std::function<Rgba8(int x, int y)> expectedColor;
    int tolerance = 0;                  // per channel
    std::optional<float> expectedDepth; // everywhere
};

std::vector<RasterCase> rasterCases()
{
    std::vector<RasterCase> cases;
    const auto none = [](PipelineStateDescription&) {};
    // The long edge is x + y = 64 in pixel corners, and the centre of (x, y) sums to x + y + 1.
    // Pixels with x + y = 63, such as (31, 32), therefore lie exactly on the edge and count as
    // covered.
    const auto upperLeftHalf = [](int x, int y) { return x + y <= 63 ? rgba8(red) : cleared; };

    cases.push_back({"OneWinding",
        [](const SoftDrawFixture& f) {
            return Scene{{{f.at(0, 0), red}, {f.at(64, 0), red}, {f.at(0, 64), red}}, {}};
        },
        none, {}, upperLeftHalf, 0, {}});
    // The same triangle with two vertices swapped and the same picture expected, so neither
    // winding may be culled.
    cases.push_back({"OtherWinding",
        [](const SoftDrawFixture& f) {
            return Scene{{{f.at(0, 0), red}, {f.at(0, 64), red}, {f.at(64, 0), red}}, {}};
        },
        none, {}, upperLeftHalf, 0, {}});

    // The diagonal runs through pixel centres and the square's far edges through the centres
    // of its last column and row: every one of those pixels belongs to the square.
    const Float4 quarter{0.25f, 0.0f, 0.0f, 0.25f};
    cases.push_back({"SharedEdgeShadedByBothTriangles",
        [quarter](const SoftDrawFixture& f) { return quad(f, 2.5f, 2.5f, 40.5f, 40.5f, 0.5f, quarter); },
        [](PipelineStateDescription& d) {
            d.setBlendingStateForAllAttachments(
                {Raster::BlendFactor::One, Raster::BlendFactor::One, Raster::BlendOperation::Add,
                    Raster::BlendFactor::One, Raster::BlendFactor::One, Raster::BlendOperation::Add});
        },
        {},
        [quarter](int x, int y) -> Rgba8 {
            // The edges at 2.5 and 40.5 pass through the centres of columns and rows 2 and 40,
            // which leaves 39 x 39 pixels covered.
            if (x < 2 || y < 2 || x > 40 || y > 40)
                return cleared;
            const Rgba8 once = rgba8(quarter);
            // Centres with x == y lie on the diagonal, so additive blending reaches them twice.
            // The second sum starts from the stored byte: 0.25 is 63.75 of 255, so what is read
            // back is not exactly 0.25.
            return x == y ? rgba8(Raster::PixelFormat(Raster::PixelFormat::R8G8B8A8_UNORM).loadColor(once.data()) +
                                  quarter)
                          : once;
        },
        0, {}});

    // Vertex 2 lies behind the eye (w = -1, projecting above the target): what remains is
    // everything below row 16, shaded with the weights of the unclipped triangle.
    cases.push_back({"TriangleCrossingTheNearPlane",
        [](const SoftDrawFixture&) {
            const Float4 black{0.0f, 0.0f, 0.0f, 1.0f};
            return Scene{{{{-1.0f, -0.5f, 0.5f, 1.0f}, black}, {{1.0f, -0.5f, 0.5f, 1.0f}, black},
                             {{0.0f, 3.0f, -0.5f, -1.0f}, red}},
                {}};
        },
        none, {},
        [](int, int y) -> Rgba8 {
            // Turns the row's centre into NDC. Row 16 gives 16.5 / 32 - 1 = -0.484, the first one
            // past the edge at -0.5.
            const float ndcY = (float(y) + 0.5f) / 32.0f - 1.0f;
            if (ndcY < -0.5f)
                return cleared;
            // With weight t for vertex 2, y = -0.5 + 3.5t and w = 1 - 2t; solving ndcY = y / w for
            // t gives this quotient. Row 63 has ndcY = 0.984, so t = 1.484 / 5.469 = 0.271 and red
            // is about 69.
            const float weightOfBehind = (ndcY + 0.5f) / (3.5f + 2.0f * ndcY);
            return rgba8({weightOfBehind, 0.0f, 0.0f, 1.0f});
        },
        1, {}});

    // z = 2 x + 1 in NDC: below 0 left of column 16, above 1 from column 32 on.
    cases.push_back({"DepthOutsideUnitRangeDiscarded",
        [](const SoftDrawFixture& f) {
            // Depth is x / 16 - 1 in pixels. Centre 15.5 gives -0.03 and 32.5 gives 1.03, both
            // dropped, while 16.5 and 31.5 give 0.03 and 0.97. Clamping the depth would colour the
            // other columns too.
            return Scene{{{f.at(0, 0, -1.0f), green}, {f.at(64, 0, 3.0f), green}, {f.at(64, 64, 3.0f), green},
                             {f.at(0, 64, -1.0f), green}},
                {0, 1, 2, 0, 2, 3}};
        },
        none, {}, [](int x, int) { return x >= 16 && x < 32 ? rgba8(green) : cleared; }, 0, {}});

    const auto depthTest = [](bool write) {
        return [write](PipelineStateDescription& d) {
            d.depthTestEnabled = true;
            d.depthWriteEnabled = write;
            d.depthFunction = CompareFunction::Less;
        };
    };
    // With Less, 0.5 separates the cases below: fragments at 0.25 pass and those at 0.75 fail.
    const PassClear halfDepth{true, {0.0f, 0.0f, 0.0f, 0.0f}, true, 0.5f};
    const auto everywhere = [](Rgba8 color) { return [color](int, int) { return color; }; };
    // The colour must change while the depth stays at 0.5: passing the test alone stores nothing.
    cases.push_back(
        {"DepthTestOnWriteOff", [](const SoftDrawFixture& f) { return quad(f, 0, 0, 64, 64, 0.25f, green); },
            depthTest(false), halfDepth, everywhere(rgba8(green)), 0, 0.5f});
    // Depth writes are on here, so a rejected fragment that still stored its depth would leave
    // 0.75.
    cases.push_back({"DepthTestRejectsFartherFragments",
        [](const SoftDrawFixture& f) { return quad(f, 0, 0, 64, 64, 0.75f, green); }, depthTest(true), halfDepth,
        everywhere(cleared), 0, 0.5f});
    cases.push_back({"DepthTestAndWrite", [](const SoftDrawFixture& f) { return quad(f, 0, 0, 64, 64, 0.25f, green); },
        depthTest(true), halfDepth, everywhere(rgba8(green)), 0, 0.25f});
    // Without the test the fragments are all coloured, yet the depth keeps its clear value
    // although writes are enabled.
    cases.push_back({"DepthWriteWithoutTestWritesNothing",
        [](const SoftDrawFixture& f) { return quad(f, 0, 0, 64, 64, 0.25f, green); },
        [](PipelineStateDescription& d) { d.depthWriteEnabled = true; }, halfDepth, everywhere(rgba8(green)), 0, 0.5f});

    // Green, blue and alpha all differ from those of the quad drawn below (1, 1 and 0), so a
    // masked channel that was written anyway would show.
    const Float4 clearColor{0.0f, 0.5f, 0.25f, 1.0f};
    cases.push_back({"RedOnlyWriteMask",
        [](const SoftDrawFixture& f) {
            return quad(f, 8, 8, 24, 24, 0.5f, {1.0f, 1.0f, 1.0f, 0.0f});
        },
        [](PipelineStateDescription& d) {
            PipelineAttachmentState& attachment = d.colorAttachmentAt(0);
            attachment.writeGreen = attachment.writeBlue = attachment.writeAlpha = false;
        },
        {true, clearColor, true, 0.0f},
        [clearColor](int x, int y) {
            Rgba8 expected = rgba8(clearColor);
            if (x >= 8 && x < 24 && y >= 8 && y < 24)
                expected[0] = 255;
            return expected;
        },
        0, {}});
    return cases;
}

class RasterizerTableTest : public testing::TestWithParam<RasterCase> { };

TEST_P(RasterizerTableTest, DrawsExactlyTheExpectedPixels)
{
    const RasterCase& rasterCase = GetParam();
    SoftDrawFixture fixture;
    PipelineStateDescription description = fixture.pipelineDescription();
    // Each case starts from the fixture's default pipeline and changes only what it is about.
    rasterCase.configure(description);
    const Scene scene = rasterCase.scene(fixture);
    fixture.draw(description, scene.vertices, scene.indices, rasterCase.clear);

    const std::vector<Rgba8> pixels = fixture.colors();
    int mismatches = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const Rgba8 expected = rasterCase.expectedColor(x, y);
            const Rgba8 actual = pixels[std::size_t(y) * 64 + x];
            for (int c = 0; c < 4; ++c) {
                if (std::abs(int(actual[c]) - int(expected[c])) > rasterCase.tolerance) {
                    // Every mismatch is counted but only the first five are printed; the check
                    // after the loops reports the total.
                    if (++mismatches <= 5)
                        ADD_FAILURE() << "pixel (" << x << ", " << y << ") channel " << c << ": " << int(actual[c])
                                      << ", expected " << int(expected[c]);
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);

    // Depth is compared exactly, without the tolerance that colours may have. Cases that leave it
    // unset don't look at depth at all.
    if (rasterCase.expectedDepth) {
        const std::vector<float> depths = fixture.depths();
        for (std::size_t i = 0; i < depths.size(); ++i)
            ASSERT_EQ(depths[i], *rasterCase.expectedDepth) << "at pixel " << i;
    }
}

// The table is built while the tests are being registered, and each case then runs with a fixture
// of its own.
INSTANTIATE_TEST_SUITE_P(Cases, RasterizerTableTest, testing::ValuesIn(rasterCases()),
    [](const testing::TestParamInfo<RasterCase>& info) { return info.param.name; });

} // namespace
} // namespace Korvel::Graphics::Driver::SoftRenderer::Testing
