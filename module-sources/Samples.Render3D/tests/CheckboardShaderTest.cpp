// The checkerboard shader's native build: the pattern, its fading far away, the lighting, and
// the vertex stage's transforms; and the entry points as the shader cache sees them.
#include "CheckboardShader.hpp"

#include "Korvel.Graphics.Driver.SoftRenderer/SoftShaderRecords.hpp"

#include <gtest/gtest.h>

#include <cstring>

namespace Render3DSample {
namespace {

using Korvel::Graphics::Driver::SoftRenderer::SoftFragmentRecord;
using Korvel::Graphics::Driver::SoftRenderer::SoftVertexRecord;

constexpr float lit = 0.2f + 0.8f * 0.57735026f; // a face seen straight on by the light

TEST(CheckboardShaderTest, HalfUnitCellsAlternateInThreeDimensionsAndFadeToGreyFarAway)
{
    const Math::Float3 up{0.0f, 1.0f, 0.0f};
    struct Case {
        Math::Float4 position;
        Math::Float3 normal;
        float grey;
    };
    const Case cases[] = {
        {{0.5f, 0.0f, 0.0f, 1.0f}, up, lit},         // one axis away from an integer: white
        {{0.5f, 0.0f, 0.5f, 1.0f}, up, 0.0f},        // two: black
        {{0.5f, 0.5f, 0.5f, 1.0f}, up, lit},         // three: white again
        {{0.1f, 0.0f, 0.1f, 1.0f}, up, 0.0f},        // near integers on every axis
        {{1.0f, 0.0f, 2.0f, 2.0f}, up, lit},         // divided by w: (0.5, 0, 1)
        {{0.25f, 0.0f, 0.0f, 1.0f}, up, lit * 0.5f}, // on a cell's border, half way
        {{40.5f, 0.0f, 0.0f, 1.0f}, up, lit * 0.5f}, // beyond 30 units: grey
        {{40.5f, 0.0f, 0.5f, 1.0f}, up, lit * 0.5f},
        {{20.0f, 0.0f, 0.5f, 1.0f}, up, lit * 0.75f},          // half faded: 0.25 + 0.5 of white
        {{0.5f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, -1.0f}, 0.2f}, // turned away from the light
        {{0.5f, 0.0f, 0.0f, 1.0f}, {0.0f, 5.0f, 0.0f}, lit},   // the normal is normalised
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CheckboardShader::shade(c.position, c.normal), c.grey, 1e-3f)
            << c.position.x << " " << c.position.y << " " << c.position.z;
}

TEST(CheckboardShaderTest, TheFragmentWritesItsGreyOpaque)
{
    SoftFragmentRecord record{};
    record.inputs[0] = {0.5f, 0.0f, 0.0f, 1.0f};
    record.inputs[1] = {0.3f, 0.2f, 0.1f, 0.5f}; // the vertex colour is not used
    record.inputs[2] = {0.0f, 1.0f, 0.0f, 0.0f};
    CheckboardShader::fragment(nullptr, &record);
    EXPECT_NEAR(record.outputs[0].x, lit, 1e-5f);
    EXPECT_EQ(record.outputs[0].x, record.outputs[0].y);
    EXPECT_EQ(record.outputs[0].x, record.outputs[0].z);
    EXPECT_EQ(record.outputs[0].w, 1.0f);
}

TEST(CheckboardShaderTest, TheVertexGoesThroughModelViewAndProjectionAndPassesTheWorldPositionOn)
{
    CameraTransformationState camera{Math::Float4x4::translation({0.0f, 0.0f, -5.0f}), Math::Float4x4::identity()};
    camera.projectionMatrix.c0.x = 2.0f;
    ObjectTransformationState object{Math::Float4x4::translation({1.0f, 2.0f, 3.0f})};
    void* cameraBank[] = {&camera};
    void* objectBank[] = {&object};
    void* const* banks[16] = {cameraBank, objectBank};

    SoftVertexRecord record{};
    record.inputs[0] = {1.0f, 1.0f, 1.0f, 1.0f};
    record.inputs[1] = {0.1f, 0.2f, 0.3f, 0.4f};
    record.inputs[2] = {0.0f, 0.0f, 1.0f, 0.0f};
    CheckboardShader::vertex(banks, &record);
    EXPECT_EQ(record.outputs[0], (Math::Float4{2.0f, 3.0f, 4.0f, 1.0f}));
    EXPECT_EQ(record.position, (Math::Float4{4.0f, 3.0f, -1.0f, 1.0f}));
    EXPECT_EQ(record.outputs[1], record.inputs[1]);
    EXPECT_EQ(record.outputs[2], record.inputs[2]);

    // A point at infinity stays one: only the rotation and scale of the matrices act on it.
    record.inputs[0] = {0.0f, 0.0f, -1.0f, 0.0f};
    CheckboardShader::vertex(banks, &record);
    EXPECT_EQ(record.outputs[0], (Math::Float4{0.0f, 0.0f, -1.0f, 0.0f}));
}

TEST(CheckboardShaderTest, EachEntryPointHasItsStageNameModuleAndNativeFunction)
{
    const Driver::ShaderEntryPoint& vertex = CheckboardShader::vertexEntryPoint();
    const Driver::ShaderEntryPoint& fragment = CheckboardShader::fragmentEntryPoint();
    EXPECT_STREQ(vertex.name, "CheckboardShader::vertex");
    EXPECT_STREQ(fragment.name, "CheckboardShader::fragment");
    EXPECT_EQ(vertex.stage, Driver::ShaderStage::Vertex);
    EXPECT_EQ(fragment.stage, Driver::ShaderStage::Fragment);
    EXPECT_EQ(vertex.nativeFunction, &CheckboardShader::vertex);
    EXPECT_EQ(fragment.nativeFunction, &CheckboardShader::fragment);
    for (const Driver::ShaderEntryPoint* entryPoint : {&vertex, &fragment}) {
        ASSERT_NE(entryPoint->module, nullptr);
        EXPECT_EQ(entryPoint->module->words[0], Driver::spirVMagicNumber);
        EXPECT_EQ(entryPoint->module->byteSize % 4, 0u);
        // The module names its entry point (a literal string among the words).
        const char* bytes = reinterpret_cast<const char*>(entryPoint->module->words);
        const std::string words(bytes, entryPoint->module->byteSize);
        EXPECT_NE(words.find(entryPoint->name), std::string::npos) << entryPoint->name;
    }
}

} // namespace
} // namespace Render3DSample
