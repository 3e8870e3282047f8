// Render passes: attachment formats, sample counts and clear values.
#include "OrixDeviceTest.hpp"

namespace {

using RenderPasses = OrixDeviceTest;

// Fills in what the tests here do not vary, with opaque black as the clear colour, so that a test
// names just the format and the sample count.
orix_renderpass_color_attachment_description colorAttachment(orix_texture_format format, uint32_t samples)
{
    return {format, samples, 0, 1, 0, {0, 0, 0, 1}};
}

TEST_F(RenderPasses, TakeTheSampleCountOfTheLastAttachment)
{
    const orix_renderpass_color_attachment_description colors[] = {colorAttachment(28, 4), colorAttachment(87, 4)};
    const orix_renderpass_depth_stencil_description depth{ORIX_TEXTURE_FORMAT_D32_FLOAT, 1, 0, 1, 0, 0, 0, 1.0f, 0};
    struct Case {
        const char* what;
        orix_renderpass_description description;
        uint32_t sampleCount;
        orix_texture_format depthFormat;
    };
    // The depth attachment counts as the last one: 4, 4 and then 1 gives 1, while 4 and 4 without
    // depth gives 4. With no attachment at all the count falls back to 1, and a missing depth
    // attachment answers format 0.
    const Case cases[] = {
        {"two colours of 4 samples and a depth of 1", {2, 0, colors, &depth}, 1, ORIX_TEXTURE_FORMAT_D32_FLOAT},
        {"colours only", {2, 0, colors, nullptr}, 4, 0},
        {"no attachment", {0, 0, nullptr, nullptr}, 1, 0},
    };
    for (const Case& c : cases) {
        orix_renderpass pass = orixCreateRenderPass(device, &c.description);
        ASSERT_NE(pass, nullptr) << c.what;
        EXPECT_EQ(orixGetRenderPassSampleCount(pass), c.sampleCount) << c.what;
        EXPECT_EQ(orixGetRenderPassSampleQuality(pass), 0u) << c.what;
        EXPECT_EQ(orixGetRenderPassDepthStencilAttachmentFormat(pass), c.depthFormat) << c.what;
        EXPECT_EQ(orixReleaseRenderPass(pass), ORIX_OK);
    }
    EXPECT_EQ(orixCreateRenderPass(device, nullptr), nullptr);
    // A null colour array is accepted with a count of 0, as in the last case above, but not with a
    // count of 2.
    const orix_renderpass_description missingColors{2, 0, nullptr, nullptr};
    EXPECT_EQ(orixCreateRenderPass(device, &missingColors), nullptr);
}

TEST_F(RenderPasses, AnswerTheirColorFormatsAndKeepClearValues)
{
    const orix_renderpass_color_attachment_description colors[] = {colorAttachment(28, 1), colorAttachment(87, 1)};
    const orix_renderpass_description description{2, 0, colors, nullptr};
    orix_renderpass pass = orixCreateRenderPass(device, &description);
    ASSERT_NE(pass, nullptr);

    uint32_t count = 0;
    EXPECT_EQ(orixGetRenderPassColorAttachmentFormats(pass, nullptr, nullptr), ORIX_NULL_POINTER);
    // Without an array the call just reports how many formats there are; the count pointer itself
    // is required.
    EXPECT_EQ(orixGetRenderPassColorAttachmentFormats(pass, &count, nullptr), ORIX_OK);
    EXPECT_EQ(count, 2u);
    // The 77 marks a slot that a pass of two colours must leave untouched.
    orix_texture_format formats[3] = {0, 0, 77};
    // With an array, the count goes in as its capacity and comes out as the number written: 1 is
    // too small for two formats and is refused, 3 is enough and becomes 2.
    count = 1;
    EXPECT_EQ(orixGetRenderPassColorAttachmentFormats(pass, &count, formats), ORIX_INVALID_PARAMETER);
    EXPECT_EQ(formats[0], 0u) << "nothing written";
    count = 3;
    EXPECT_EQ(orixGetRenderPassColorAttachmentFormats(pass, &count, formats), ORIX_OK);
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(formats[0], 28u);
    EXPECT_EQ(formats[1], 87u);
    EXPECT_EQ(formats[2], 77u);

    const orix_color4f blue{0, 0, 1, 1};
    EXPECT_EQ(orixSetColorClearValue(pass, 1, blue), ORIX_OK);
    // The two attachments have indices 0 and 1, so 2 is the first index out of range.
    EXPECT_EQ(orixSetColorClearValue(pass, 2, blue), ORIX_OUT_OF_BOUNDS);
    EXPECT_EQ(orixSetColorClearValueFrom(pass, 0, &blue), ORIX_OK);
    EXPECT_EQ(orixSetColorClearValueFrom(pass, 0, nullptr), ORIX_NULL_POINTER);
    // This pass has no depth attachment, yet setting the depth clear value is accepted.
    EXPECT_EQ(orixSetDepthStencilClearValue(pass, orix_depth_stencil_value{0.5f, 3}), ORIX_OK);
    EXPECT_EQ(orixReleaseRenderPass(pass), ORIX_OK);
}

} // namespace
