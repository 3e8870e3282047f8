// The immediate renderer's fixed-function state: matrix stacks and their products, the
// matrices that reach the GPU, lights, bones, the clip plane, fog and material.
#include "ImmediateRendererFixture.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

namespace {

using OrixCommon::Matrix4x4;
using OrixCommon::Vector4;
using OrixTest::ImmediateTestBuffer;
using OrixTest::OrixImmediateRenderer;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FloatNear;
using testing::Pointwise;

// Sets fixed-function state inside a frame and compares it with values worked out by hand. Most
// checks read the renderer's current state blocks directly through state(); the first test also
// ends its frame and reads the matrices back from the fake device's uniform buffer. Matrix calls
// act on the stack chosen last, so tests choose a mode before they use one. A drawn triangle makes
// the renderer take the current blocks, which is what the block count and the change flags are
// measured against.
class OrixImmediateRendererState : public OrixImmediateRenderer {
protected:
    // Treats v as a column vector, so the translation of the current matrix counts only where w is
    // 1.
    Vector4 apply(const Vector4& v) { return state().currentMatrix() * v; }
    // The matrix at byte offset of block 0 of the transformation buffer, after a frame.
    std::vector<float> uploadedMatrix(uint32_t offset)
    {
        // Counts on the transformation buffer being the first uniform buffer of the device.
        const ImmediateTestBuffer& buffer = *backend().buffersOf(ORIX_BUFFER_USAGE_UNIFORM_BUFFER).at(0);
        std::vector<float> elements;
        // Sixteen floats of 4 bytes, column by column, so a translation shows up in elements 12 to
        // 14.
        for (uint32_t i = 0; i < 16; ++i)
            elements.push_back(buffer.read<float>(offset + 4 * i));
        return elements;
    }
    // Returns a reference to the live block, so later setters show through it; take a copy to
    // compare before and after.
    const OrixCommon::LightingStateBlock& lighting() { return state().lightingBlocks().current(); }
};

TEST_F(OrixImmediateRendererState, PerspectiveReachesTheGpuAsItsFrustum)
{
    const orix_immediate_renderer handle = renderer.borrowHandle();
    begin();
    ASSERT_EQ(orixImmediateRendererProjectionMatrixMode(handle), ORIX_OK);
    // With 90 degrees and aspect 1 the scale is 1 / tan(45) = 1. With near 1 and far 10 the depth
    // terms are 10 / (1 - 10) and 1 * 10 / (1 - 10), both -10/9, which is c below.
    ASSERT_EQ(orixImmediateRendererPerspective(handle, 90, 1, 1, 10), ORIX_OK);
    ASSERT_EQ(orixImmediateRendererModelViewMatrixMode(handle), ORIX_OK);
    ASSERT_EQ(orixImmediateRendererTranslate(handle, 1, 2, 3), ORIX_OK);
    triangle();
    ASSERT_EQ(orixImmediateRendererProjectionMatrixMode(handle), ORIX_OK);
    // Clears the perspective, so that block 1 holds the frustum alone. Its bounds of -1 to 1 at
    // near distance 1 describe the same volume as the 90 degree perspective.
    ASSERT_EQ(orixImmediateRendererIdentity(handle), ORIX_OK);
    ASSERT_EQ(orixImmediateRendererFrustum(handle, -1, 1, -1, 1, 1, 10), ORIX_OK);
    ASSERT_EQ(orixImmediateRendererModelViewMatrixMode(handle), ORIX_OK);
    ASSERT_EQ(orixImmediateRendererIdentity(handle), ORIX_OK);
    triangle();
    // The matrices changed between the two triangles, so each triangle has a block of its own.
    EXPECT_EQ(state().transformationBlocks().stateCount(), 2u);
    end();

    const float c = -10.0f / 9.0f;
    EXPECT_THAT(uploadedMatrix(0), ElementsAre(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, c, -1, 0, 0, c, 0));
    // Within a block the projection is at byte 0 and the model-view at 64; the next block starts
    // at 256.
    EXPECT_THAT(uploadedMatrix(64), ElementsAre(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1));
    EXPECT_THAT(uploadedMatrix(128), ElementsAreArray(Matrix4x4::identity().elements)) << "never written";
    EXPECT_THAT(uploadedMatrix(256), ElementsAreArray(uploadedMatrix(0))) << "the frustum of block 1";

    EXPECT_EQ(orixImmediateRendererIdentity(nullptr), ORIX_NULL_POINTER);
}

TEST_F(OrixImmediateRendererState, OrthoMapsItsBoxToTheDepthRange)
{
    begin();
    ASSERT_EQ(renderer->projectionMatrixMode(), ORIX_OK);
    // A box of 0 to 2 maps x to x - 1, and near 0 with far 1 maps eye z to -z. The results are
    // exact in float, so they are compared without a tolerance.
    ASSERT_EQ(renderer->ortho(0, 2, 0, 2, 0, 1), ORIX_OK);
    EXPECT_THAT(apply({2, 2, 0, 1}), ElementsAre(1, 1, 0, 1));
    EXPECT_THAT(apply({0, 0, 0, 1}), ElementsAre(-1, -1, 0, 1));
    EXPECT_THAT(apply({1, 1, -1, 1}), ElementsAre(0, 0, 1, 1)) << "eye z -far is depth 1";
    end();
}

TEST_F(OrixImmediateRendererState, ProjectionsFlipWhereTheDeviceOriginsDisagree)
{
    backend().topLeftNdcOrigin = 1;
    begin();
    ASSERT_EQ(renderer->projectionMatrixMode(), ORIX_OK);
    ASSERT_EQ(renderer->ortho(0, 2, 0, 2, 0, 1), ORIX_OK);
    // The same corner gave y = 1 in the test above; only y changes sign.
    EXPECT_THAT(apply({2, 2, 0, 1}), ElementsAre(1, -1, 0, 1));
    ASSERT_EQ(renderer->identity(), ORIX_OK);
    // Bottom -1 and top 3 are deliberately lopsided: 2 * 1 / 4 and (3 - 1) / 4 are both 0.5, and a
    // symmetric frustum would leave the second term 0, where a missing negation could not be seen.
    ASSERT_EQ(renderer->frustum(-1, 1, -1, 3, 1, 10), ORIX_OK);
    EXPECT_EQ(state().currentMatrix().at(1, 1), -0.5f) << "2n / (t - b), negated";
    EXPECT_EQ(state().currentMatrix().at(1, 2), -0.5f) << "(t + b) / (t - b), negated";
    end();
}

TEST_F(OrixImmediateRendererState, MatrixStacksNeedAModeAndKeepTheirBottom)
{
    // Sixteen different values, so that a transposed matrix cannot pass for the original.
    const float m[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    // Kept as callables so that one loop can try each of them while no stack is chosen.
    const std::vector<std::pair<const char*, std::function<orix_error()>>> operations = {
        {"identity", [&] { return renderer->identity(); }},
        {"pushMatrix", [&] { return renderer->pushMatrix(); }},
        {"popMatrix", [&] { return renderer->popMatrix(); }},
        {"loadMatrix", [&] { return renderer->loadMatrix(m); }},
        {"loadTransposeMatrix", [&] { return renderer->loadTransposeMatrix(m); }},
        {"multiplyMatrix", [&] { return renderer->multiplyMatrix(m); }},
        {"multiplyTransposeMatrix", [&] { return renderer->multiplyTransposeMatrix(m); }},
        {"ortho", [&] { return renderer->ortho(0, 1, 0, 1, 0, 1); }},
        {"frustum", [&] { return renderer->frustum(-1, 1, -1, 1, 1, 2); }},
        {"perspective", [&] { return renderer->perspective(60, 1, 1, 2); }},
        {"rotate", [&] { return renderer->rotate(30, 0, 0, 1); }},
        {"translate", [&] { return renderer->translate(1, 0, 0); }},
        {"scale", [&] { return renderer->scale(2, 2, 2); }},
    };
    begin();
    for (const auto& [name, run] : operations)
        EXPECT_EQ(run(), ORIX_INVALID_OPERATION) << name << " before a matrix mode";

    ASSERT_EQ(renderer->modelViewMatrixMode(), ORIX_OK);
    EXPECT_EQ(renderer->popMatrix(), ORIX_INVALID_OPERATION) << "the last entry stays";
    EXPECT_EQ(state().currentMatrix(), Matrix4x4::identity());

    ASSERT_EQ(renderer->translate(1, 0, 0), ORIX_OK);
    ASSERT_EQ(renderer->pushMatrix(), ORIX_OK);
    ASSERT_EQ(renderer->scale(2, 2, 2), ORIX_OK);
    // Scaling first gives 1 * 2 + 1 = 3; the other order would give (1 + 1) * 2 = 4. After the pop
    // only the translation is left, hence 2.
    EXPECT_THAT(apply({1, 0, 0, 1}), ElementsAre(3, 0, 0, 1)) << "the newer matrix applies first";
    ASSERT_EQ(renderer->popMatrix(), ORIX_OK);
    EXPECT_THAT(apply({1, 0, 0, 1}), ElementsAre(2, 0, 0, 1));

    ASSERT_EQ(renderer->loadTransposeMatrix(m), ORIX_OK);
    const Matrix4x4 transposedLoad = state().currentMatrix();
    // Reads m as columns, transposes it and loads the result, which must equal loading m as rows.
    ASSERT_EQ(renderer->loadMatrix(Matrix4x4::fromColumns(m).transposed().elements.data()), ORIX_OK);
    EXPECT_EQ(state().currentMatrix(), transposedLoad);
    EXPECT_EQ(transposedLoad.at(0, 1), 2.0f) << "row-major: the second value is in the first row";

    ASSERT_EQ(renderer->identity(), ORIX_OK);
    // An axis of length 5 shows whether it is normalised, and the quarter turn takes x to y. The
    // cosine of 90 degrees need not come out as exactly 0 in float, hence the tolerance.
    ASSERT_EQ(renderer->rotate(90, 0, 0, 5), ORIX_OK);
    EXPECT_THAT(apply({1, 0, 0, 0}), Pointwise(FloatNear(1e-6f), std::vector<float>{0, 1, 0, 0}))
        << "the axis is normalised";
    end();

    // A new frame starts from identities with no stack chosen.
    begin();
    EXPECT_EQ(renderer->identity(), ORIX_INVALID_OPERATION);
    ASSERT_EQ(renderer->modelViewMatrixMode(), ORIX_OK);
    EXPECT_EQ(state().currentMatrix(), Matrix4x4::identity());
    end();
}

TEST_F(OrixImmediateRendererState, LightsAreFixedInEyeSpaceWhenSet)
{
    orix_immediate_renderer_light light{};
    light.diffuse[0] = 0.5f;
    light.position[2] = 1;
    light.position[3] = 1;
    light.spot_direction[1] = 1;
    light.spot_exponent = 2;
    light.spot_cutoff = 60;
    light.constant_attenuation = 3;

    begin();
    ASSERT_EQ(renderer->modelViewMatrixMode(), ORIX_OK);
    ASSERT_EQ(renderer->translate(0, 0, -5), ORIX_OK);
    // The rotation applies before the translation. It takes (0, 0, 1) to (0, -1, 0), which the
    // translation moves to (0, -1, -5); the spot direction (0, 1, 0) becomes (0, 0, 1).
    ASSERT_EQ(renderer->rotate(90, 1, 0, 0), ORIX_OK);
    ASSERT_EQ(renderer->setLight(2, 1, &light), ORIX_OK);
    const OrixCommon::LightState& set = lighting().lights[2];
    EXPECT_THAT(set.position, Pointwise(FloatNear(1e-6f), std::vector<float>{0, -1, -5, 1}));
    EXPECT_THAT(set.spotDirection, Pointwise(FloatNear(1e-6f), std::vector<float>{0, 0, 1})) << "rotated, not moved";
    // The cutoff angle is stored as its cosine: 60 degrees gives 0.5.
    EXPECT_NEAR(set.spotCosCutoff, 0.5f, 1e-6f);
    EXPECT_EQ(set.spotExponent, 2.0f);
    EXPECT_EQ(set.diffuseColor[0], 0.5f);
    EXPECT_EQ(set.constantAttenuation, 3.0f);
    // Bit i stands for light i. Bit 0 is set because light 0 is on from the start of the frame,
    // bit 2 by the call above.
    EXPECT_EQ(lighting().enabledLightMask, 0b101u);

    ASSERT_EQ(renderer->setLight(2, 0, nullptr), ORIX_OK);
    EXPECT_EQ(lighting().enabledLightMask, 0b001u);
    EXPECT_EQ(lighting().lights[2].diffuseColor[0], 0.5f) << "switched off, the light keeps its values";
    ASSERT_EQ(renderer->setLight(2, 1, nullptr), ORIX_OK);
    EXPECT_EQ(lighting().enabledLightMask, 0b101u) << "a null record only switches the light on";

    // This has to be a copy: a reference would compare the block with itself. The out-of-range
    // index is ignored, yet the call returns ORIX_OK.
    const OrixCommon::LightingStateBlock before = lighting();
    ASSERT_EQ(renderer->setLight(8, 1, &light), ORIX_OK);
    EXPECT_TRUE(lighting() == before) << "index 8 changes nothing";

    ASSERT_EQ(renderer->setAmbientLighting(0.1f, 0.2f, 0.3f, 1), ORIX_OK);
    ASSERT_EQ(renderer->clearLights(), ORIX_OK);
    EXPECT_EQ(lighting().enabledLightMask, 0u);
    EXPECT_EQ(lighting().lights[2].diffuseColor[0], 0.0f);
    // Clearing restores defaults rather than zeros: light 0 has a diffuse default of 1 even while
    // it is off, where light 2 goes back to 0.
    EXPECT_EQ(lighting().lights[0].diffuseColor[0], 1.0f);
    EXPECT_EQ(lighting().ambientLighting[2], 0.3f) << "the ambient light stays";
    end();

    // Set before a frame, discarded by its beginning; right after it light 0 is on.
    ASSERT_EQ(renderer->clearLights(), ORIX_OK);
    begin();
    EXPECT_EQ(lighting().enabledLightMask, 1u);
    ASSERT_EQ(renderer->clearLights(), ORIX_OK);
    EXPECT_EQ(lighting().enabledLightMask, 0u);
    end();
}

TEST_F(OrixImmediateRendererState, SkinBonesTakeAtMost128Matrices)
{
    std::vector<float> bones(200 * 16);
    for (size_t i = 0; i < 200; ++i) {
        // Each bone is a translation by its own index, so a matrix found in the block tells which
        // bone it came from.
        Matrix4x4 bone = Matrix4x4::translation(static_cast<float>(i), 0, 0);
        std::copy(bone.elements.begin(), bone.elements.end(), bones.begin() + 16 * i);
    }
    begin();
    // More bones than fit are no error: the first 128 are taken and the rest ignored, so index 127
    // is the last one filled.
    ASSERT_EQ(renderer->setSkinBones(200, bones.data(), 0), ORIX_OK);
    const auto& skinning = state().skinningBlocks().current();
    EXPECT_EQ(skinning.boneMatrices[127].at(0, 3), 127.0f);
    // Passes bones 5 and 6 as bones 0 and 1. Transposing moves the x translation from row 0,
    // column 3 to row 3, column 0, so bone 1 has its 6 there.
    ASSERT_EQ(renderer->setSkinBones(2, bones.data() + 16 * 5, 1), ORIX_OK);
    EXPECT_EQ(skinning.boneMatrices[1].at(3, 0), 6.0f) << "transposed when taken";
    EXPECT_EQ(skinning.boneMatrices[2], Matrix4x4::identity()) << "bones not given are identities again";
    end();
}

TEST_F(OrixImmediateRendererState, ClipPlaneIsFixedInEyeSpace)
{
    // Returns a copy of the plane as it is at the time of the call, so each check sees the latest
    // setter.
    const auto plane = [&] { return state().extraBlocks().current().userClipPlane; };
    begin();
    // The model-view is still the identity here, so the plane is stored as given.
    ASSERT_EQ(renderer->setClipPlane(0, 1, 0, 0, 1, 0), ORIX_OK);
    EXPECT_THAT(plane(), ElementsAre(0, 0, 1, 0));
    ASSERT_EQ(renderer->setClipPlane(1, 1, 1, 0, 0, 0), ORIX_OK);
    EXPECT_THAT(plane(), ElementsAre(0, 0, 1, 0)) << "one plane only";

    // A model-view that exchanges x and y has zeros on its diagonal: its inverse needs
    // row exchanges.
    const float exchange[16] = {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, -5, 1};
    ASSERT_EQ(renderer->modelViewMatrixMode(), ORIX_OK);
    ASSERT_EQ(renderer->loadMatrix(exchange), ORIX_OK);
    // The model-view moves z by -5, so object z is eye z + 5, and z - 1 = 0 becomes z + 4 = 0 in
    // eye space.
    ASSERT_EQ(renderer->setClipPlane(0, 1, 0, 0, 1, -1), ORIX_OK);
    // The object plane z = 1 is the eye plane z = -4.
    EXPECT_THAT(plane(), ElementsAre(0, 0, 1, 4));
    // The point (3, 4, 1) lies on the object plane and lands at (4, 3, -4), where the stored plane
    // gives -4 + 4 = 0.
    const Vector4 onPlane = state().currentMatrix() * Vector4{3, 4, 1, 1};
    float distance = 0;
    for (int i = 0; i < 4; ++i)
        distance += plane()[i] * onPlane[i];
    EXPECT_NEAR(distance, 0, 1e-5f);

    // Switching the plane off stores zeros, whatever coefficients come with the call.
    ASSERT_EQ(renderer->setClipPlane(0, 0, 1, 2, 3, 4), ORIX_OK);
    EXPECT_THAT(plane(), ElementsAre(0, 0, 0, 0));
    end();
}

TEST_F(OrixImmediateRendererState, FogAndMaterialSettersMarkOnlyChanges)
{
    const auto& extra = state().extraBlocks();
    begin();
    // The draw takes the current state and resets its change flag; without it the check after the
    // setters would not start from a known unchanged state.
    triangle();
    ASSERT_FALSE(extra.isChanged());
    ASSERT_EQ(renderer->setFogMode(ORIX_IMMEDIATE_RENDERER_FOG_MODE_NONE), ORIX_OK);
    ASSERT_EQ(renderer->setFogDistances(0, 1), ORIX_OK);
    ASSERT_EQ(renderer->setFogDensity(1), ORIX_OK);
    ASSERT_EQ(renderer->setFogColor(0, 0, 0, 0), ORIX_OK);
    EXPECT_FALSE(extra.isChanged()) << "the defaults again";

    ASSERT_EQ(renderer->setFogMode(ORIX_IMMEDIATE_RENDERER_FOG_MODE_LINEAR), ORIX_OK);
    ASSERT_EQ(renderer->setFogDistances(2, 8), ORIX_OK);
    ASSERT_EQ(renderer->setFogColor(0.5f, 0.5f, 0.5f, 1), ORIX_OK);
    EXPECT_TRUE(extra.isChanged());
    const OrixCommon::FogState& fog = extra.current().fogState;
    EXPECT_EQ(fog.mode, 1u);
    EXPECT_EQ(fog.startDistance, 2.0f);
    EXPECT_EQ(fog.endDistance, 8.0f);
    EXPECT_EQ(fog.color[3], 1.0f);

    EXPECT_EQ(renderer->setMaterial(nullptr), ORIX_NULL_POINTER);
    // Draws again so that the material flag starts out clear. Setting equal values must then leave
    // it clear, and a shininess of 8 instead of 0 must set it.
    triangle();
    ASSERT_FALSE(state().materialBlocks().isChanged());
    orix_immediate_renderer_material defaults{
        {0, 0, 0, 1}, {0.2f, 0.2f, 0.2f, 1}, {0.8f, 0.8f, 0.8f, 1}, {0, 0, 0, 1}, 0};
    ASSERT_EQ(renderer->setMaterial(&defaults), ORIX_OK);
    EXPECT_FALSE(state().materialBlocks().isChanged());
    defaults.shininess = 8;
    ASSERT_EQ(renderer->setMaterial(&defaults), ORIX_OK);
    EXPECT_TRUE(state().materialBlocks().isChanged());
    end();
}

} // namespace
