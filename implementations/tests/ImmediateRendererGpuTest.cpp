// The immediate renderer on a real device, through the C interface and the loader: scenes
// drawn into an offscreen target and read back against colours computed here from the
// fixed-function formulas.
#include "backend/OrixDeviceTest.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

using Colour = std::array<float, 4>;

constexpr uint32_t targetSize = 64;
constexpr orix_texture_format rgba8 = 28;
constexpr Colour black{0, 0, 0, 1};

// The 2 x 2 texture: red, green on the first row, blue, white on the second.
constexpr uint8_t texels[2][2][4] = {{{255, 0, 0, 255}, {0, 255, 0, 255}}, {{0, 0, 255, 255}, {255, 255, 255, 255}}};

// A bilinear sample of the texture with wrapping, as the renderer's sampler takes it.
Colour sampleTexture(float u, float v)
{
    const float tu = u * 2 - 0.5f;
    const float tv = v * 2 - 0.5f;
    const float column = std::floor(tu);
    const float row = std::floor(tv);
    const float a = tu - column;
    const float b = tv - row;
    const auto wrap = [](float i) { return static_cast<int>(i - 2 * std::floor(i / 2)); };
    Colour result{};
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            const float weight = (dx != 0 ? a : 1 - a) * (dy != 0 ? b : 1 - b);
            const uint8_t* texel = texels[wrap(row + static_cast<float>(dy))][wrap(column + static_cast<float>(dx))];
            for (int c = 0; c < 4; ++c)
                result[c] += weight * static_cast<float>(texel[c]) / 255;
        }
    }
    return result;
}

// Every frame: a 64 x 64 target cleared to black, one unit a pixel with y up, the scene 10
// units in front of the eye. Row r of the target holds y = 63.5 - r.
class ImmediateRendering : public OrixDeviceTest {
protected:
    void SetUp() override
    {
        OrixDeviceTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(makeTarget(target, targetView, framebuffer));
        const orix_renderpass_color_attachment_description attachment{rgba8, 1, 0, 1, 1, {0, 0, 0, 1}};
        const orix_renderpass_description passDescription{1, 0, &attachment, nullptr};
        pass = orixCreateRenderPass(device, &passDescription);
        ASSERT_NE(pass, nullptr);
        cache = orixCreateStateTrackerCache(device, queue);
        ASSERT_NE(cache, nullptr);
        tracker = orixCreateStateTracker(cache, ORIX_COMMAND_LIST_TYPE_DIRECT, queue);
        ASSERT_NE(tracker, nullptr);
        renderer = orixCreateImmediateRenderer(cache);
        ASSERT_NE(renderer, nullptr);
    }

    void TearDown() override
    {
        for (orix_error released :
            {orixReleaseImmediateRendererReference(renderer), orixReleaseStateTrackerReference(tracker),
                orixReleaseStateTrackerCacheReference(cache), orixReleaseFramebuffer(framebuffer),
                orixReleaseRenderPass(pass), orixReleaseTextureView(targetView), orixReleaseTexture(target)})
            static_cast<void>(released);
        OrixDeviceTest::TearDown();
    }

    // A 64 x 64 colour target with its full view and a framebuffer on it.
    void makeTarget(orix_texture& texture, orix_texture_view& view, orix_framebuffer& targetFramebuffer)
    {
        orix_texture_description description = textureDescription(ORIX_TEXTURE_TYPE_2D, rgba8, targetSize, targetSize);
        description.usage |= ORIX_TEXTURE_USAGE_COLOR_ATTACHMENT;
        description.main_usage = ORIX_TEXTURE_USAGE_COLOR_ATTACHMENT;
        texture = createTexture(description);
        ASSERT_NE(texture, nullptr);
        view = orixGetOrCreateFullTextureView(texture);
        ASSERT_NE(view, nullptr);
        targetFramebuffer = orixCreateFrameBuffer(device, targetSize, targetSize, 1, &view, nullptr);
        ASSERT_NE(targetFramebuffer, nullptr);
    }

    void beginFrame() { beginFrame(tracker, framebuffer); }
    void beginFrame(orix_state_tracker recorder, orix_framebuffer into)
    {
        ASSERT_EQ(orixStateTrackerBeginRecordingCommands(recorder), ORIX_OK);
        ASSERT_EQ(orixStateTrackerBeginRenderPass(recorder, pass, into, 0), ORIX_OK);
        ASSERT_EQ(orixBeginImmediateRendering(renderer, recorder), ORIX_OK);
        orixImmediateRendererSetViewport(renderer, 0, 0, targetSize, targetSize);
        orixImmediateRendererSetScissor(renderer, 0, 0, targetSize, targetSize);
        orixImmediateRendererSetCullMode(renderer, ORIX_CULL_MODE_NONE);
        orixImmediateRendererProjectionMatrixMode(renderer);
        orixImmediateRendererOrtho(renderer, 0, 64, 0, 64, 1, 20);
        orixImmediateRendererModelViewMatrixMode(renderer);
        orixImmediateRendererTranslate(renderer, 0, 0, -10);
    }

    // Ends the frame and submits it to the queue, where it may still run when this returns.
    void submitFrame(orix_state_tracker recorder)
    {
        ASSERT_EQ(orixEndImmediateRendering(renderer), ORIX_OK);
        ASSERT_EQ(orixStateTrackerEndRenderPass(recorder), ORIX_OK);
        ASSERT_EQ(orixStateTrackerEndRecordingAndFlushCommands(recorder), ORIX_OK);
    }

    void readBack(orix_texture texture)
    {
        pixels.assign(targetSize * targetSize * 4, 0);
        ASSERT_EQ(
            orixReadTextureData(texture, 0, 0, targetSize * 4, targetSize * targetSize * 4, pixels.data()), ORIX_OK);
    }

    void endFrameAndReadBack()
    {
        ASSERT_NO_FATAL_FAILURE(submitFrame(tracker));
        ASSERT_EQ(orixFinishQueueExecution(queue), ORIX_OK);
        ASSERT_NO_FATAL_FAILURE(readBack(target));
    }

    // A quad over [x0, x1) x [y0, y1) facing the eye; texture coordinates upright over it.
    void quad(float x0, float y0, float x1, float y1)
    {
        ASSERT_EQ(orixBeginImmediateRendererPrimitives(renderer, ORIX_PRIMITIVE_TOPOLOGY_QUADS), ORIX_OK);
        orixSetImmediateRendererNormal(renderer, 0, 0, 1);
        const float corners[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        for (const auto& corner : corners) {
            orixSetImmediateRendererTexcoord(renderer, (corner[0] - x0) / (x1 - x0), (y1 - corner[1]) / (y1 - y0));
            orixAddImmediateRendererVertex(renderer, corner[0], corner[1], 0);
        }
        ASSERT_EQ(orixEndImmediateRendererPrimitives(renderer), ORIX_OK);
    }

    void lightAndMaterial(const orix_immediate_renderer_light& light)
    {
        const orix_immediate_renderer_material material{
            {0, 0, 0, 1}, {1, 1, 1, 1}, {0.6f, 0.6f, 0.6f, 1}, {0, 0, 0, 1}, 0};
        ASSERT_EQ(orixImmediateRendererSetLightingEnabled(renderer, 1), ORIX_OK);
        ASSERT_EQ(orixImmediateRendererSetLight(renderer, 0, 1, &light), ORIX_OK);
        ASSERT_EQ(orixImmediateRendererSetMaterial(renderer, &material), ORIX_OK);
    }

    static orix_immediate_renderer_light whiteLight(float x, float y, float z, float w, float cutoff)
    {
        orix_immediate_renderer_light light{};
        light.ambient[3] = light.specular[3] = 1;
        std::fill_n(light.diffuse, 4, 1.0f);
        light.position[0] = x;
        light.position[1] = y;
        light.position[2] = z;
        light.position[3] = w;
        light.spot_direction[2] = -1;
        light.spot_cutoff = cutoff;
        light.constant_attenuation = 1;
        return light;
    }

    void expectNear(uint32_t column, uint32_t row, const Colour& expected, int tolerance)
    {
        const uint8_t* actual = &pixels[(row * targetSize + column) * 4];
        for (int c = 0; c < 4; ++c) {
            const int wanted = static_cast<int>(std::lround(std::clamp(expected[c], 0.0f, 1.0f) * 255));
            EXPECT_LE(std::abs(actual[c] - wanted), tolerance)
                << "pixel " << column << ", " << row << " channel " << c << ": " << int{actual[c]} << " for " << wanted;
        }
    }
    // The eye-space distance of the pixel centre at column, row of the scene plane.
    static float eyeDistance(uint32_t column, uint32_t row)
    {
        const float x = static_cast<float>(column) + 0.5f;
        const float y = 63.5f - static_cast<float>(row);
        return std::sqrt(x * x + y * y + 100);
    }

    orix_texture target = nullptr;
    orix_texture_view targetView = nullptr;
    orix_renderpass pass = nullptr;
    orix_framebuffer framebuffer = nullptr;
    orix_state_tracker_cache cache = nullptr;
    orix_state_tracker tracker = nullptr;
    orix_immediate_renderer renderer = nullptr;
    Bytes pixels;
};

TEST_F(ImmediateRendering, LitFoggedTexturedQuadAndLineStrip)
{
    orix_texture texture = createTexture(textureDescription(ORIX_TEXTURE_TYPE_2D, rgba8, 2, 2));
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(orixUploadTextureData(texture, 0, 0, 8, 16, texels), ORIX_OK);

    ASSERT_NO_FATAL_FAILURE(beginFrame());
    // A directional light at 0.6, 0.8 to the normal: 0.2 ambient + 0.6 x 0.8 diffuse.
    ASSERT_NO_FATAL_FAILURE(lightAndMaterial(whiteLight(0, 0.6f, 0.8f, 0, 180)));
    ASSERT_EQ(orixImmediateRendererSetTextureEnabled(renderer, 1), ORIX_OK);
    ASSERT_EQ(orixImmediateRendererBindTexture(renderer, texture), ORIX_OK);
    ASSERT_EQ(orixImmediateRendererSetFogMode(renderer, ORIX_IMMEDIATE_RENDERER_FOG_MODE_LINEAR), ORIX_OK);
    ASSERT_EQ(orixImmediateRendererSetFogDistances(renderer, 0, 100), ORIX_OK);
    ASSERT_EQ(orixImmediateRendererSetFogColor(renderer, 0, 0, 1, 1), ORIX_OK);
    ASSERT_NO_FATAL_FAILURE(quad(0, 0, 32, 32));

    // A yellow strip through pixel centres: along row 15, then down column 60.
    orixImmediateRendererSetLightingEnabled(renderer, 0);
    orixImmediateRendererSetTextureEnabled(renderer, 0);
    orixImmediateRendererSetFogMode(renderer, ORIX_IMMEDIATE_RENDERER_FOG_MODE_NONE);
    ASSERT_EQ(orixBeginImmediateRendererPrimitives(renderer, ORIX_PRIMITIVE_TOPOLOGY_LINE_STRIP), ORIX_OK);
    orixSetImmediateRendererColor(renderer, 1, 1, 0, 1);
    orixAddImmediateRendererVertex(renderer, 40.5f, 48.5f, 0);
    orixAddImmediateRendererVertex(renderer, 60.5f, 48.5f, 0);
    orixAddImmediateRendererVertex(renderer, 60.5f, 36.5f, 0);
    ASSERT_EQ(orixEndImmediateRendererPrimitives(renderer), ORIX_OK);
    ASSERT_NO_FATAL_FAILURE(endFrameAndReadBack());

    for (uint32_t row = 32; row < targetSize; ++row) {
        for (uint32_t column = 0; column < 32; ++column) {
            const float u = (static_cast<float>(column) + 0.5f) / 32;
            const float v = (static_cast<float>(row) - 31.5f) / 32;
            const Colour texel = sampleTexture(u, v);
            const float fog = (100 - eyeDistance(column, row)) / 100;
            const Colour blue{0, 0, 1, 1};
            Colour expected;
            for (int c = 0; c < 4; ++c)
                expected[c] = blue[c] * (1 - fog) + (c < 3 ? 0.68f : 1.0f) * texel[c] * fog;
            expectNear(column, row, expected, 3);
        }
    }
    const Colour yellow{1, 1, 0, 1};
    expectNear(50, 15, yellow, 1);
    expectNear(60, 22, yellow, 1);
    expectNear(50, 20, black, 0);
    expectNear(40, 40, black, 0);
    expectNear(16, 16, black, 0);
    EXPECT_EQ(orixReleaseTexture(texture), ORIX_OK);
}

TEST_F(ImmediateRendering, SpotConesAndFogLimits)
{
    ASSERT_NO_FATAL_FAILURE(beginFrame());
    // Spot lights 100 units above the middle of the two lower quads, shining down: every
    // corner is 12.7 degrees off the axis, inside a cone of 20 degrees, outside one of 5.
    ASSERT_NO_FATAL_FAILURE(lightAndMaterial(whiteLight(16, 16, 90, 1, 20)));
    ASSERT_NO_FATAL_FAILURE(quad(0, 0, 32, 32));
    ASSERT_NO_FATAL_FAILURE(lightAndMaterial(whiteLight(48, 16, 90, 1, 5)));
    ASSERT_NO_FATAL_FAILURE(quad(32, 0, 64, 32));

    // White quads in grey fog: a wall at 40 where start and end meet, and a fog that ends
    // nearer than the quad, which is fog only.
    orixImmediateRendererSetLightingEnabled(renderer, 0);
    orixSetImmediateRendererColor(renderer, 1, 1, 1, 1);
    orixImmediateRendererSetFogMode(renderer, ORIX_IMMEDIATE_RENDERER_FOG_MODE_LINEAR);
    orixImmediateRendererSetFogColor(renderer, 0.5f, 0.5f, 0.5f, 1);
    orixImmediateRendererSetFogDistances(renderer, 40, 40);
    ASSERT_NO_FATAL_FAILURE(quad(0, 32, 32, 64));
    orixImmediateRendererSetFogDistances(renderer, 0, 5);
    ASSERT_NO_FATAL_FAILURE(quad(32, 32, 64, 64));
    ASSERT_NO_FATAL_FAILURE(endFrameAndReadBack());

    // Each corner: L = (16, 16, 90) / 92.8, so N . L = 0.9698, and no attenuation.
    const float lit = 0.2f + 0.6f * 90 / std::sqrt(16.0f * 16 + 16 * 16 + 90 * 90);
    const Colour grey{0.5f, 0.5f, 0.5f, 1};
    for (uint32_t row = 0; row < targetSize; ++row) {
        for (uint32_t column = 0; column < targetSize; ++column) {
            const float d = eyeDistance(column, row);
            if (row >= 32)
                expectNear(column, row, column < 32 ? Colour{lit, lit, lit, 1} : Colour{0.2f, 0.2f, 0.2f, 1}, 2);
            else if (column >= 32)
                expectNear(column, row, grey, 1);
            else if (std::abs(d - 40) > 0.5f)
                expectNear(column, row, d < 40 ? Colour{1, 1, 1, 1} : grey, 1);
        }
    }
}

// The first frame is submitted and may still run while the second, into a target of its own,
// is recorded and ended: each must draw with its own vertices and colours.
TEST_F(ImmediateRendering, AFrameStillRunningKeepsItsDataWhenTheNextEnds)
{
    orix_texture secondTarget = nullptr;
    orix_texture_view secondView = nullptr;
    orix_framebuffer secondFramebuffer = nullptr;
    ASSERT_NO_FATAL_FAILURE(makeTarget(secondTarget, secondView, secondFramebuffer));
    orix_state_tracker secondTracker = orixCreateStateTracker(cache, ORIX_COMMAND_LIST_TYPE_DIRECT, queue);
    ASSERT_NE(secondTracker, nullptr);

    ASSERT_NO_FATAL_FAILURE(beginFrame());
    orixSetImmediateRendererColor(renderer, 1, 0, 0, 1);
    ASSERT_NO_FATAL_FAILURE(quad(0, 0, 32, 64));
    ASSERT_NO_FATAL_FAILURE(submitFrame(tracker));
    ASSERT_NO_FATAL_FAILURE(beginFrame(secondTracker, secondFramebuffer));
    orixSetImmediateRendererColor(renderer, 0, 1, 0, 1);
    ASSERT_NO_FATAL_FAILURE(quad(32, 0, 64, 64));
    ASSERT_NO_FATAL_FAILURE(submitFrame(secondTracker));
    ASSERT_EQ(orixFinishQueueExecution(queue), ORIX_OK);

    ASSERT_NO_FATAL_FAILURE(readBack(target));
    expectNear(16, 32, {1, 0, 0, 1}, 0);
    expectNear(48, 32, black, 0);
    ASSERT_NO_FATAL_FAILURE(readBack(secondTarget));
    expectNear(16, 32, black, 0);
    expectNear(48, 32, {0, 1, 0, 1}, 0);

    for (orix_error released :
        {orixReleaseStateTrackerReference(secondTracker), orixReleaseFramebuffer(secondFramebuffer),
            orixReleaseTextureView(secondView), orixReleaseTexture(secondTarget)})
        EXPECT_EQ(released, ORIX_OK);
}

} // namespace
