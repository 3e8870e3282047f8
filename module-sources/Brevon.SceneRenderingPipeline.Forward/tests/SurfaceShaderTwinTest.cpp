// The CPU builds of the surface shaders on hand-computed cases: the hemisphere ambient in view
// space, a light straight on (with roughness 1 the GGX terms reduce to numbers), the falloff and
// cone limits, back faces, metals, the alpha test and the light-count bound.
#include "Brevon.SceneRenderingPipeline.Forward/CameraStateData.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/ForwardShaderEntryPoints.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/GlobalLightingStateData.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/ForwardLighting.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/testing/NativeBindingContext.hpp"

#include "Brevon.Runtime.Core/MetallicRoughnessMaterialStateData.hpp"
#include "Brevon.Runtime.Core/ObjectStateData.hpp"

#include "Korvel.Core/Error.hpp"

#include <gtest/gtest.h>

#include <cstring>

namespace Brevon::Forward {
namespace {

using Math::Float4;
using Runtime::LightSourceData;

// A surface at (0, 0, -2) in view space facing the eye (+z), white, dielectric, roughness 1.
class SurfaceShaderTwin : public ::testing::Test {
protected:
    SurfaceShaderTwin()
    {
        std::memset(static_cast<void*>(&lighting), 0, sizeof lighting);
        camera.matrix = camera.inverseMatrix = Math::Float4x4::identity();
        camera.inverseScreenSize = {1.0f / 64.0f, 1.0f / 64.0f};
        material.roughnessFactor = 1.0f;
        bindings.bind(CAMERA_SET, CAMERA_STATE_BINDING, &camera);
        bindings.bind(LIGHTING_SET, LIGHTING_STATE_BINDING, &lighting);
        bindings.bind(MATERIAL_SET, MATERIAL_STATE_BINDING, &material);
    }

    LightSourceData& addLight(Float4 position)
    {
        LightSourceData& light = lighting.lightSources[lighting.numberOfLights++];
        light = LightSourceData{};
        light.position = position;
        light.shadowMapLayer = -1.0f;
        return light;
    }

    Float4 shade(ForwardShader shader = ForwardShader::MetallicRoughnessFragment, bool frontFacing = true) const
    {
        const Float4 inputs[6] = {position, {0.5f, 0.5f, 0, 0}, color, normal, {1, 0, 0, 0}, {0, 1, 0, 0}};
        return bindings.runFragment(*forwardShader(shader), {32.5f, 32.5f, 0.5f, 1.0f}, inputs, frontFacing).outputs[0];
    }

    CameraStateData camera;
    GlobalLightingStateData lighting;
    Runtime::MetallicRoughnessMaterialStateData material;
    Testing::NativeBindingContext bindings;
    Float4 position{0, 0, -2, 0};
    Float4 normal{0, 0, 1, 0};
    Float4 color{1, 1, 1, 1};
};

void expectColor(Float4 actual, float r, float g, float b)
{
    EXPECT_NEAR(actual.x, r, 1e-5f);
    EXPECT_NEAR(actual.y, g, 1e-5f);
    EXPECT_NEAR(actual.z, b, 1e-5f);
}

TEST_F(SurfaceShaderTwin, HemisphereAmbientUsesTheSunInViewSpace)
{
    lighting.groundLighting = {0.2f, 0.2f, 0.2f, 0};
    lighting.skyLighting = {0.6f, 0.6f, 0.6f, 0};
    lighting.sunDirection = {0, 1, 0};
    // The camera turned a quarter about z: the world's up is the view's +x.
    camera.matrix = {{0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    normal = {1, 0, 0, 0};
    // Facing the sun: all sky; (Cdiff + F0) = 0.96 + 0.04.
    expectColor(shade(), 0.6f, 0.6f, 0.6f);
    normal = {0, 1, 0, 0};
    expectColor(shade(), 0.4f, 0.4f, 0.4f); // half way
    // The Schlick term on the opacity: a grazing normal (N.V = 0) makes any alpha opaque.
    color = {1, 1, 1, 0.25f};
    EXPECT_FLOAT_EQ(shade().w, 1.0f);
}

TEST_F(SurfaceShaderTwin, ALightStraightOnAtRoughnessOne)
{
    // D = 1 / pi, G = 1 / 4, F = F0: (0.96 / pi + 0.04 / (4 pi)) pi = 0.97.
    addLight({0, 0, 1, 0}).intensity = {1, 2, 3, 0};
    expectColor(shade(), 0.97f, 1.94f, 2.91f);
    // A metal: no diffuse part, F0 = albedo.
    material.metallicFactor = 1.0f;
    color = {0.5f, 1.0f, 0.25f, 1};
    expectColor(shade(), 0.125f, 0.5f, 0.1875f);
    // The back face of a double-sided surface is lit through the flipped normal: a light on the
    // front side gives it nothing, one on its own side (where the eye is) the same as in front.
    expectColor(shade(ForwardShader::MetallicRoughnessFragment, false), 0.0f, 0.0f, 0.0f);
    position = {0, 0, 2, 0};
    lighting.lightSources[0].position = {0, 0, -1, 0};
    expectColor(shade(ForwardShader::MetallicRoughnessFragment, false), 0.125f, 0.5f, 0.1875f);
}

TEST_F(SurfaceShaderTwin, PointAndSpotLightLimits)
{
    EXPECT_FLOAT_EQ(Shaders::computeLightFalloff(0.0f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(Shaders::computeLightFalloff(3.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(Shaders::computeLightFalloff(1.0f, 2.0f), (15.0f / 16.0f) * (15.0f / 16.0f) / 2.0f);

    LightSourceData& point = addLight({0, 0, -1, 1}); // one unit in front of the surface
    point.radius = 1.0f;
    expectColor(shade(), 0.0f, 0.0f, 0.0f); // at its radius
    point.radius = 2.0f;
    const float falloff = Shaders::computeLightFalloff(1.0f, 2.0f);
    expectColor(shade(), 0.97f * falloff, 0.97f * falloff, 0.97f * falloff);

    // A spot light on the same spot, its axis (the direction towards the light) at 60 degrees off.
    point.spotDirection = Math::Float3{0.8660254f, 0, 0.5f};
    point.outerCosCutoff = 0.7f;
    point.innerCosCutoff = 0.9f;
    expectColor(shade(), 0.0f, 0.0f, 0.0f); // outside the outer cone
    point.spotDirection = Math::Float3{0, 0, 1};
    expectColor(shade(), 0.97f * falloff, 0.97f * falloff, 0.97f * falloff); // on the axis
}

TEST_F(SurfaceShaderTwin, AlphaTestAndLightCountBound)
{
    material.alphaCutoff = 0.5f;
    color = {1, 1, 1, 0.25f};
    for (ForwardShader shader :
        {ForwardShader::MetallicRoughnessFragment, ForwardShader::MetallicRoughnessNormalMappedFragment,
            ForwardShader::MetallicRoughnessSurfaceNormalValueFragment})
        EXPECT_EQ(shade(shader), (Float4{0, 0, 0, 0})) << forwardShader(shader)->name;
    color = {1, 1, 1, 1};
    expectColor(shade(ForwardShader::MetallicRoughnessSurfaceNormalValueFragment), 0.5f, 0.5f, 1.0f);

    for (int i = 0; i < 16; ++i)
        addLight({0, 0, 1, 0});
    lighting.numberOfLights = 17;
    EXPECT_THROW(shade(), Core::IndexOutOfBounds);
}

TEST_F(SurfaceShaderTwin, VertexVariantsSkinAndTransform)
{
    Runtime::ObjectStateData object;
    object.matrix = Math::Float4x4::translation({0, 0, -5});
    object.inverseMatrix = Math::Float4x4::translation({0, 0, 5});
    bindings.bind(OBJECT_SET, OBJECT_STATE_BINDING, &object);
    camera.projectionMatrix = Math::Float4x4::identity();
    struct alignas(16) Skin {
        Math::Float4x4 matrices[256];
    };
    static Skin skin;
    skin.matrices[3] = Math::Float4x4::translation({1, 0, 0});
    bindings.bind(RENDERABLE_SET, RENDERABLE_STATE_BINDING, &skin);

    Shaders::VertexInvocation vertex{};
    vertex.inputs[POSITION_LOCATION] = {0, 1, 0, 0};
    vertex.inputs[NORMAL_LOCATION] = {0, 1, 0, 0};
    const std::uint32_t joints[4] = {3, 0, 0, 0};
    std::memcpy(&vertex.inputs[JOINTS_LOCATION], joints, sizeof joints);
    vertex.inputs[WEIGHTS_LOCATION] = {1, 0, 0, 0};
    vertex.inputs[COLOR_LOCATION] = {0.5f, 0.5f, 0.5f, 1};
    forwardShader(ForwardShader::MetallicRoughnessVertexSkinnedColors)->nativeFunction(bindings.table(), &vertex);
    EXPECT_EQ(vertex.outputs[0].x, 1.0f); // skinned by joint 3
    EXPECT_EQ(vertex.outputs[0].z, -5.0f);
    EXPECT_EQ(vertex.outputs[2], (Float4{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(vertex.outputs[3].y, 1.0f);

    const std::uint32_t outOfRange[4] = {256, 0, 0, 0};
    std::memcpy(&vertex.inputs[JOINTS_LOCATION], outOfRange, sizeof outOfRange);
    EXPECT_THROW(
        forwardShader(ForwardShader::MetallicRoughnessVertexSkinned)->nativeFunction(bindings.table(), &vertex),
        Core::IndexOutOfBounds);
}

} // namespace
} // namespace Brevon::Forward
