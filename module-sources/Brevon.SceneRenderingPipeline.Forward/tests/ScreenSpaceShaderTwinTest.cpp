// The CPU builds of the screen-space shaders: every texture lookup answers (1, 1, 1, 1), so
// what remains is the arithmetic of the passes on the camera and post-processing blocks.
#include "Brevon.SceneRenderingPipeline.Forward/CameraPostProcessingStateData.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/CameraStateData.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/ForwardShaderEntryPoints.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/testing/NativeBindingContext.hpp"

#include "Korvel.Core/Error.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace Brevon::Forward {
namespace {

using Math::Float4;

// Binds the two blocks by address, so a test sets fields on camera or postProcessing and the next
// shader run sees them. The compute shader also writes back into postProcessing.
class ScreenSpaceShaderTwin : public ::testing::Test {
protected:
    ScreenSpaceShaderTwin()
    {
        // With unit exposure the operators receive the 1 of the texture lookup unscaled.
        camera.exposure = 1.0f;
        bindings.bind(CAMERA_SET, CAMERA_STATE_BINDING, &camera);
        bindings.bind(CAMERA_SET, CAMERA_POST_PROCESSING_BINDING, &postProcessing);
    }

    // Runs the shader at the centre of the first pixel with no interpolated inputs. As every
    // lookup gives the same answer, the missing texture coordinates do not change the sampled
    // colour.
    Float4 shade(ForwardShader shader) const
    {
        return bindings.runFragment(*forwardShader(shader), {0.5f, 0.5f, 0.0f, 1.0f}).outputs[0];
    }

    CameraStateData camera;
    CameraPostProcessingStateData postProcessing;
    Testing::NativeBindingContext bindings;
};

TEST_F(ScreenSpaceShaderTwin, ScreenQuadCornersAndTexcoords)
{
    const struct {
        ForwardShader shader;
        float texcoords[3][2];
        float textureYSign;
    } cases[] = {
        {ForwardShader::ScreenQuad, {{0, 0}, {0, 2}, {2, 0}}, 1},
        // Only v is mirrored: the corner (-1, -1) gets (0, 1).
        {ForwardShader::ScreenQuadFlippedY, {{0, 1}, {0, -1}, {2, 1}}, -1},
    };
    // The corners reach to 3 so that one triangle covers the whole square from -1 to 1. The
    // texture coordinate is (x + 1) / 2, so 3 gives 2 and the visible part runs from 0 to 1.
    // Flipped, v is 1 - (y + 1) / 2, so y = 3 gives -1.
    const float corners[3][2] = {{-1, -1}, {-1, 3}, {3, -1}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(forwardShader(entry.shader)->name);
        for (int i = 0; i < 3; ++i) {
            const Shaders::VertexInvocation vertex = bindings.runVertex(*forwardShader(entry.shader), i);
            EXPECT_EQ(vertex.position, (Float4{corners[i][0], corners[i][1], 0, 1}));
            EXPECT_EQ(vertex.outputs[0].x, entry.texcoords[i][0]);
            EXPECT_EQ(vertex.outputs[0].y, entry.texcoords[i][1]);
            EXPECT_EQ(vertex.outputs[1].x, entry.textureYSign);
        }
        // The shader has corners 0 to 2, and the twin's array access reports index 3 by throwing.
        EXPECT_THROW(bindings.runVertex(*forwardShader(entry.shader), 3), Core::IndexOutOfBounds);
    }
}

TEST_F(ScreenSpaceShaderTwin, OperatorsMapOneAtUnitExposure)
{
    // For an input of 1, Reinhard gives 1 / (1 + 1) = 0.5 and the exponential operator 1 - exp(-1)
    // = 0.6321206.
    const struct {
        ForwardShader shader;
        float mapped;
    } cases[] = {{ForwardShader::ToneMappingLinear, 1.0f}, {ForwardShader::ToneMappingReinhard, 0.5f},
        {ForwardShader::ToneMappingExponential, 0.6321206f}, {ForwardShader::ToneMappingFilmic, 0.8037975f}};
    // With no auto exposure the stored average has no effect.
    postProcessing.currentAverageLuminance = 7.0f;
    for (const auto& entry : cases) {
        const Float4 color = shade(entry.shader);
        EXPECT_FLOAT_EQ(color.x, entry.mapped) << forwardShader(entry.shader)->name;
        EXPECT_FLOAT_EQ(color.y, entry.mapped);
        EXPECT_FLOAT_EQ(color.z, entry.mapped);
        EXPECT_EQ(color.w, 1.0f);
    }
}

TEST_F(ScreenSpaceShaderTwin, AutoExposureDecodesTheStoredLogTwoAverage)
{
    camera.autoExposureInfluenceFactor = 1.0f;
    camera.exposure = 2.0f;
    // An average luma of 0.25 is stored as log2(1.25); target 0.5 gives an exposure of 2 x 2.
    postProcessing.currentAverageLuminance = std::log2(1.25f);
    // The stored value decodes as 2^s - 1, here 1.25 - 1 = 0.25, and the exposure is 2 x 0.5 /
    // 0.25 = 4. The lookup's 1 therefore comes out as 4.
    EXPECT_NEAR(shade(ForwardShader::ToneMappingLinear).x, 4.0f, 1e-5f);
    // The exponential operator's target is ln 2, so the average maps to one half.
    EXPECT_NEAR(shade(ForwardShader::ToneMappingExponential).x, 1.0f - std::exp(-2.0f * 0.693147f / 0.25f), 1e-6f);
    // The lower clamp of the stored value: 2^0.04 - 1.
    postProcessing.currentAverageLuminance = 0.04f;
    // About 1 / 0.0281 = 35.6; the tolerance is wider than above because the result is larger.
    EXPECT_NEAR(shade(ForwardShader::ToneMappingLinear).x, 2.0f * 0.5f / (std::exp2(0.04f) - 1.0f), 1e-3f);
}

TEST_F(ScreenSpaceShaderTwin, AutoExposureStepMovesTowardsTheSceneAndClamps)
{
    const auto& compute = *forwardShader(ForwardShader::CameraAutoExposureStateComputation);
    // The first row moves from 0.5 towards the sampled 1 by the share 1 - exp(-1/60), about
    // 0.0165, and reaches about 0.5083. The others have no elapsed time, so the step is zero and
    // what remains is the clamp: 0 becomes 0.04, 500 becomes 200, and 0.3 stays.
    const struct {
        float stored;
        float deltaTime;
        float expected;
    } cases[] = {
        {0.5f, 1.0f / 60.0f, 0.5f + 0.5f * (1.0f - std::exp(-1.0f / 60.0f))},
        {0.3f, 0.0f, 0.3f},
        {0.0f, 0.0f, 0.04f},
        {500.0f, 0.0f, 200.0f},
    };
    for (const auto& entry : cases) {
        // Has to be set for each case, because the shader run before has replaced it with its own
        // result.
        postProcessing.currentAverageLuminance = entry.stored;
        camera.currentFrameDeltaTime = entry.deltaTime;
        compute.nativeFunction(bindings.table(), nullptr);
        EXPECT_FLOAT_EQ(postProcessing.currentAverageLuminance, entry.expected) << entry.stored;
    }
}

TEST_F(ScreenSpaceShaderTwin, LuminanceChainAndBlursOfAConstantImage)
{
    // The luminance of white is 1, stored as log2(1 + 1) = 1 in x. This is the encoding that the
    // auto-exposure test decodes.
    EXPECT_EQ(shade(ForwardShader::ColorToLuminanceConversion), (Float4{1, 0, 0, 1}));
    EXPECT_EQ(shade(ForwardShader::LuminanceDownSample), Float4::ones());
    // A constant image must come through a blur unchanged, which holds when the weights add up to
    // 1.
    EXPECT_EQ(shade(ForwardShader::SsaoHorizontalBlur), Float4::ones());
    EXPECT_EQ(shade(ForwardShader::SsaoVerticalBlur), Float4::ones());
}

TEST(ScreenSpaceShaderTwinBindings, UnboundBlocksReadAsZeros)
{
    const Testing::NativeBindingContext empty;
    const Float4 color =
        empty.runFragment(*forwardShader(ForwardShader::ToneMappingFilmic), {0.5f, 0.5f, 0, 1}).outputs[0];
    // With a zeroed camera block the exposure is 0, so the colour turns black while alpha stays 1.
    EXPECT_EQ(color, (Float4{0, 0, 0, 1}));
    // There is no result to compare: the check is that the shader returns normally when the block
    // it reads and writes is not bound.
    forwardShader(ForwardShader::CameraAutoExposureStateComputation)->nativeFunction(empty.table(), nullptr);
}

} // namespace
} // namespace Brevon::Forward
