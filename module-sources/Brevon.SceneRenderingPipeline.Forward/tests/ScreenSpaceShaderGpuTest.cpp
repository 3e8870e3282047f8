// Each screen-space shader's SPIR-V run on the Vulkan device agrees with its C++ twin: the
// full-screen triangle of either vertex shader, every fragment shader over a small target, and
// the auto-exposure dispatch. The GPU's textures are white, as every lookup of a twin answers.
#include "VulkanShaderTest.hpp"

#include "Brevon.SceneRenderingPipeline.Forward/CameraPostProcessingStateData.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/CameraStateData.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/ForwardShaderEntryPoints.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/MatrixInverse.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/testing/NativeBindingContext.hpp"

#include "Korvel.Graphics.Core.Math/Projection.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "texcoordFragment.spv.hpp"

namespace Brevon::Forward {
namespace {

using Math::Float4;
using Testing::bytesOf;

// 64 keeps every pixel centre's noise coordinate (uv x 123456) half-way between two integers, so
// that rounding in the interpolation cannot move the ambient-occlusion noise to another cell.
constexpr std::uint32_t targetSize = 64;

// Has no module yet: the pointers are null in this constant, and the test that needs the shader
// fills in the module on its own copy.
const Driver::ShaderEntryPoint texcoordFragment = {nullptr, nullptr, "main", Driver::ShaderStage::Fragment};
const Driver::ShaderModule texcoordFragmentModule = {sizeof SpirV::texcoordFragment, SpirV::texcoordFragment};

// One camera block and one post-processing block feed both sides. The CPU context holds their
// addresses, and the GPU gets their bytes through blocks() at each draw or dispatch, so a test can
// change a field and both sides see the new value.
class ScreenSpaceShaderOnGpu : public Testing::VulkanShaderTest {
protected:
    void SetUp() override
    {
        VulkanShaderTest::SetUp();
        camera.projectionMatrix = Math::perspectiveProjection(60.0f, 1.0f, 0.1f, 100.0f, false);
        // Derived from the projection set just above, so the two stay a matching pair. Change the
        // projection and this has to be computed again.
        camera.inverseProjectionMatrix = inverseByCofactors(camera.projectionMatrix);
        camera.exposure = 1.5f;
        // A factor above zero brings the stored average luminance into the tone mapping; at zero
        // the operators would ignore it and that part of the shaders would go uncompared.
        camera.autoExposureInfluenceFactor = 0.5f;
        camera.currentFrameDeltaTime = 1.0f / 60.0f;
        postProcessing.currentAverageLuminance = 0.3f;
        // The context keeps the address, not a snapshot: tests write to the blocks later, and the
        // compute twin stores its result through the same pointer. The blocks must stay where they
        // are as long as the context is used.
        cpu.bind(CAMERA_SET, CAMERA_STATE_BINDING, &camera);
        cpu.bind(CAMERA_SET, CAMERA_POST_PROCESSING_BINDING, &postProcessing);
    }

    // Built anew on each call, so it carries the values that the blocks have at that moment.
    Testing::BlockBindings blocks() const
    {
        return {{{CAMERA_SET, CAMERA_STATE_BINDING}, bytesOf(camera)},
            {{CAMERA_SET, CAMERA_POST_PROCESSING_BINDING}, bytesOf(postProcessing)}};
    }

    // Returns targetSize x targetSize pixels row by row; callers find pixel (x, y) at index y *
    // targetSize + x.
    std::vector<Float4> drawFullScreen(const Driver::ShaderEntryPoint& vertex, const Driver::ShaderEntryPoint& fragment)
    {
        Testing::Draw draw;
        draw.vertex = &vertex;
        draw.fragment = &fragment;
        draw.width = draw.height = targetSize;
        draw.blocks = blocks();
        return runner->draw(draw);
    }

    // The vertex twin's three corners of the full-screen triangle.
    struct Corners {
        Shaders::VertexInvocation vertices[3];
        // These pointers refer to the vertices of this very object. A copy would keep pointing
        // into the original, which is why runCorners fills a triangle by reference instead of
        // returning one.
        const Shaders::VertexInvocation* corners[3] = {&vertices[0], &vertices[1], &vertices[2]};
    };
    void runCorners(const Driver::ShaderEntryPoint& vertex, Corners& triangle) const
    {
        // The vertex index is the whole input: the shader derives the corner from it, and no
        // vertex buffer is involved.
        for (int i = 0; i < 3; ++i)
            triangle.vertices[i] = cpu.runVertex(vertex, i);
    }

    // The vertex twin's outputs interpolated at the centre of pixel (x, y): NDC y runs down the
    // target on Vulkan.
    static Shaders::FragmentInvocation interpolatedAt(const Corners& triangle, std::uint32_t x, std::uint32_t y)
    {
        Shaders::FragmentInvocation interpolated{};
        // Moves the pixel centre to device coordinates. With 64 pixels, x = 0 gives 0.5 / 64 * 2 -
        // 1 = -0.984375 and x = 63 gives 0.984375. Both axes use the same formula, with no flip of
        // y.
        const bool inside = Testing::interpolateAt(triangle.corners, (x + 0.5f) / targetSize * 2.0f - 1.0f,
            (y + 0.5f) / targetSize * 2.0f - 1.0f, interpolated, 2);
        // The triangle has to cover every pixel centre of the target. EXPECT is needed here
        // because the ASSERT macros return without a value, which a function with a result does
        // not allow.
        EXPECT_TRUE(inside) << x << ", " << y;
        return interpolated;
    }

    // The fragment twin's output at pixel (x, y) with what the vertex twin gives there.
    Float4 twinAt(
        const Corners& triangle, const Driver::ShaderEntryPoint& fragment, std::uint32_t x, std::uint32_t y) const
    {
        const Shaders::FragmentInvocation interpolated = interpolatedAt(triangle, x, y);
        // The two interpolated outputs go to the first two inputs, and the other four keep their
        // default value. The fragment position passed along is the pixel centre, as the GPU gives
        // it.
        const Float4 inputs[6] = {interpolated.inputs[0], interpolated.inputs[1]};
        return cpu.runFragment(fragment, {x + 0.5f, y + 0.5f, 0.0f, 1.0f}, inputs).outputs[0];
    }

    CameraStateData camera;
    CameraPostProcessingStateData postProcessing;
    Testing::NativeBindingContext cpu;
};

TEST_F(ScreenSpaceShaderOnGpu, FullScreenTriangleTexcoords)
{
    // A copy, because the constant itself cannot be changed.
    Driver::ShaderEntryPoint fragment = texcoordFragment;
    fragment.module = &texcoordFragmentModule;
    for (ForwardShader shader : {ForwardShader::ScreenQuad, ForwardShader::ScreenQuadFlippedY}) {
        const Driver::ShaderEntryPoint& vertex = *forwardShader(shader);
        SCOPED_TRACE(vertex.name);
        Corners triangle;
        runCorners(vertex, triangle);
        const std::vector<Float4> pixels = drawFullScreen(vertex, fragment);
        for (std::uint32_t y = 0; y < targetSize; ++y)
            for (std::uint32_t x = 0; x < targetSize; ++x) {
                // The fragment shader writes its texture coordinates out as a colour, so the pixel
                // can be compared directly with the interpolated vertex output.
                const Float4 expected = interpolatedAt(triangle, x, y).inputs[0];
                const Float4 actual = pixels[y * targetSize + x];
                // Ends the test at the first bad pixel; a wrong vertex shader would otherwise
                // report up to 64 x 64 = 4096 of them.
                ASSERT_NEAR(actual.x, expected.x, 1e-5f) << x << ", " << y;
                ASSERT_NEAR(actual.y, expected.y, 1e-5f) << x << ", " << y;
            }
    }
}

// Ambient occlusion goes from texture coordinates to device coordinates and back, so it runs
// behind either screen triangle; the other passes behind the plain one.
TEST_F(ScreenSpaceShaderOnGpu, FragmentShadersAgreeWithTheirTwins)
{
    const struct {
        ForwardShader vertex;
        ForwardShader fragment;
    } draws[] = {{ForwardShader::ScreenQuad, ForwardShader::SsaoComputation},
        {ForwardShader::ScreenQuadFlippedY, ForwardShader::SsaoComputation},
        {ForwardShader::ScreenQuad, ForwardShader::SsaoHorizontalBlur},
        {ForwardShader::ScreenQuad, ForwardShader::SsaoVerticalBlur},
        {ForwardShader::ScreenQuad, ForwardShader::ColorToLuminanceConversion},
        {ForwardShader::ScreenQuad, ForwardShader::LuminanceDownSample},
        {ForwardShader::ScreenQuad, ForwardShader::ToneMappingLinear},
        {ForwardShader::ScreenQuad, ForwardShader::ToneMappingReinhard},
        {ForwardShader::ScreenQuad, ForwardShader::ToneMappingExponential},
        {ForwardShader::ScreenQuad, ForwardShader::ToneMappingFilmic}};
    for (const auto& entry : draws) {
        const Driver::ShaderEntryPoint& vertex = *forwardShader(entry.vertex);
        const Driver::ShaderEntryPoint& fragment = *forwardShader(entry.fragment);
        SCOPED_TRACE(std::string(vertex.name) + " " + fragment.name);
        Corners triangle;
        runCorners(vertex, triangle);
        const std::vector<Float4> pixels = drawFullScreen(vertex, fragment);
        std::uint32_t mismatches = 0;
        for (std::uint32_t y = 0; y < targetSize; ++y)
            for (std::uint32_t x = 0; x < targetSize; ++x) {
                const Float4 expected = twinAt(triangle, fragment, x, y);
                const Float4 actual = pixels[y * targetSize + x];
                // Absolute for small values and relative for large ones: an expected x of 0.5
                // allows 1e-4, one of 20 allows 2e-3. The scale taken from x serves all four
                // components.
                const float tolerance = 1e-4f * std::max(1.0f, std::fabs(expected.x));
                // Written as "within tolerance" so that a NaN on either side fails: every
                // comparison with NaN is false, and the pixel counts as a mismatch.
                const bool close =
                    std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
                    std::fabs(actual.z - expected.z) <= tolerance && std::fabs(actual.w - expected.w) <= tolerance;
                // The counter goes up for mismatching pixels and no others, since && skips the
                // increment when the pixel is close. With ten bad pixels, three are printed and
                // the check after the loops still reports ten.
                if (!close && mismatches++ < 3)
                    ADD_FAILURE() << "pixel " << x << ", " << y << ": GPU (" << actual.x << ", " << actual.y << ", "
                                  << actual.z << ", " << actual.w << "), twin (" << expected.x << ", " << expected.y
                                  << ", " << expected.z << ", " << expected.w << ")";
            }
        EXPECT_EQ(mismatches, 0u);
    }
}

TEST_F(ScreenSpaceShaderOnGpu, AutoExposureDispatchAgreesWithItsTwin)
{
    const Driver::ShaderEntryPoint& compute = *forwardShader(ForwardShader::CameraAutoExposureStateComputation);
    // One value inside the range the shader keeps, one below it and one above, so both clamps are
    // compared as well as the step.
    for (float stored : {0.3f, 0.0f, 450.0f}) {
        postProcessing.currentAverageLuminance = stored;
        // The GPU has to run before the twin. The twin overwrites currentAverageLuminance in
        // place, and a dispatch after it would start from the stepped value and take a second
        // step.
        const Testing::Bytes gpu = runner->dispatch(compute, blocks());
        CameraPostProcessingStateData onGpu;
        std::memcpy(&onGpu, gpu.data(), sizeof onGpu);
        // Leaves its result in postProcessing through the bound address, which is where the next
        // line reads it.
        compute.nativeFunction(cpu.table(), nullptr);
        EXPECT_NEAR(onGpu.currentAverageLuminance, postProcessing.currentAverageLuminance, 1e-5f) << stored;
    }
}

} // namespace
} // namespace Brevon::Forward
