// The demos' scene content on an engine of the software device, without a window. The working
// directory is the build root, whose asset folder holds the textures the build drew.
#include "SceneContent.hpp"
#include "SampleApplication.hpp"

#include "Brevon.Runtime.Core/Engine.hpp"
#include "Brevon.Runtime.Core/LightSource.hpp"
#include "Brevon.Runtime.Core/MeshRenderable.hpp"
#include "Brevon.Runtime.Core/MetallicRoughnessMaterial.hpp"
#include "Brevon.Runtime.Core/ResourceCache.hpp"
#include "Brevon.Runtime.Core/SceneLayer.hpp"
#include "Brevon.Runtime.Core/SceneNode.hpp"
#include "Brevon.Runtime.Core/SkyboxMaterial.hpp"
#include "Brevon.Runtime.Core/WaterMaterial.hpp"
#include "Brevon.Runtime.Core/WaterRenderable.hpp"
#include "Brevon.Runtime.Core/testing/SoftEngineFixture.hpp"

#include <gtest/gtest.h>

namespace Samples::SceneDemos {
namespace {

namespace Core = Korvel::Core;
namespace Math = Korvel::Graphics::Math;

// Joins the software engine of the base fixture to an application that is never run: the engine is
// handed over by hand, and the content builders then work on a real default scene.
class SceneContentTest : public Runtime::Testing::SoftEngineFixture {
protected:
    void SetUp() override
    {
        SoftEngineFixture::SetUp();
        // Set before the scene is created, because the builders take their engine from the scene.
        application->engine = engine;
        scene = application->createDefaultScene();
    }

    // The main layer's children after the camera, in the order they were added.
    template <class T>
    T& child(std::uint64_t index)
    {
        // Child 0 is the camera, so index 0 means children()[1]. The cast to a reference throws
        // std::bad_cast on another type, which fails the test at once.
        return dynamic_cast<T&>(*scene->getMainLayer()->children()[index + 1]);
    }
    template <class T>
    T& renderableOf(std::uint64_t index)
    {
        // For children that are nodes carrying a renderable. The sun is itself a child of the
        // layer and goes through child() instead.
        return dynamic_cast<T&>(*child<Runtime::SceneNode>(index).renderable());
    }

    Core::SharedPointer<SampleApplication> application = Core::makeSharedObject<SampleApplication>();
    Core::SharedPointer<Runtime::Scene> scene;
};

TEST_F(SceneContentTest, ThePoolSceneHasItsDeckWaterBoxSunAndSky)
{
    poolSceneContent(*application, scene);
    // An assertion that ends the test, since the indices 0 to 3 used below rely on this count and
    // order.
    ASSERT_EQ(scene->getMainLayer()->children().size(), 5u); // camera, pool, box, water, sun

    // The deck spans x from -6.5 to 6.5 and z from -7 to 7; the basin walls stand 0.1 above its
    // top at 0 and its floor is 2.1 below.
    auto& pool = renderableOf<Runtime::MeshRenderable>(0);
    EXPECT_TRUE(Math::Float3::closeTo(pool.boundingBox.min, {-6.5f, -2.1f, -7.0f}));
    EXPECT_TRUE(Math::Float3::closeTo(pool.boundingBox.max, {6.5f, 0.1f, 7.0f}));
    // Submesh 0 carries the tile material and submesh 1 the floor's; the count is asserted before
    // either is indexed.
    ASSERT_EQ(pool.submeshes.size(), 2u);
    auto& tile = dynamic_cast<Runtime::MetallicRoughnessMaterial&>(*pool.submeshes[0].material);
    auto& floor = dynamic_cast<Runtime::MetallicRoughnessMaterial&>(*pool.submeshes[1].material);
    EXPECT_EQ(tile.stateData.roughnessFactor, 0.45f);
    EXPECT_EQ(floor.stateData.roughnessFactor, 0.7f);
    // The textures are found in the asset folder, not replaced by the defaults of their roles.
    EXPECT_NE(tile.getBaseColorTexture(), cache().checkerTexture());
    EXPECT_NE(tile.getNormalTexture(), cache().flatNormalTexture());
    EXPECT_NE(floor.getBaseColorTexture(), cache().checkerTexture());

    EXPECT_TRUE(Math::Float3::closeTo(child<Runtime::SceneNode>(1).getTransform().translation(), {4.5f, 0.5f, 0.0f}));

    auto& water = renderableOf<Runtime::WaterRenderable>(2);
    // The surface rests 0.3 below the deck's top at 0 and so 1.8 above the basin floor at -2.1.
    EXPECT_TRUE(Math::Float3::closeTo(child<Runtime::SceneNode>(2).getTransform().translation(), {0.0f, -0.3f, 0.0f}));
    ASSERT_TRUE(water.getMeshRenderable());
    // With depth writes off, the water leaves the depth buffer as it was, so it doesn't hide what
    // is drawn after it.
    EXPECT_EQ(water.getMeshRenderable()->depthWriteMode, Runtime::DepthMode::Off);
    // Spot checks of one or two fields in each of three harmonics, not a full comparison of their
    // settings.
    const auto& waves = water.deformationState.harmonics;
    EXPECT_EQ(waves[0].isRadial, 1u);
    EXPECT_EQ(waves[0].frequency, -1.1f);
    EXPECT_EQ(waves[1].isRadial, 0u);
    EXPECT_EQ(waves[1].amplitude, 0.02f);
    EXPECT_EQ(waves[2].centerOrDirection.x, 1.0f);
    auto& waterMaterial = dynamic_cast<Runtime::WaterMaterial&>(*water.getMeshRenderable()->submeshes[0].material);
    EXPECT_EQ(waterMaterial.stateData.roughnessFactor, 0.02f);

    auto& sun = child<Runtime::LightSource>(3);
    EXPECT_EQ(sun.renderState->lightType, Runtime::LightType::Directional);
    EXPECT_TRUE(sun.renderState->castShadows);
    EXPECT_TRUE(Math::Float3::closeTo(sun.getTransform().translation(), {0.0f, 1.5f, 2.5f}));

    // The sky is in a layer of its own, which is why it isn't among the five children counted
    // above.
    ASSERT_EQ(scene->getBackgroundLayer()->children().size(), 1u);
    auto& skyNode = dynamic_cast<Runtime::SceneNode&>(*scene->getBackgroundLayer()->children()[0]);
    auto& sky = dynamic_cast<Runtime::MeshRenderable&>(*skyNode.renderable());
    // Neither testing nor writing depth, the sky can't hide anything drawn after it, however near
    // its box lies.
    EXPECT_EQ(sky.depthTestMode, Runtime::DepthMode::Off);
    EXPECT_EQ(sky.depthWriteMode, Runtime::DepthMode::Off);
    // A pointer cast gives null on another material type, so the assertion below reports it
    // without an exception.
    auto* skyMaterial = dynamic_cast<Runtime::SkyboxMaterial*>(sky.submeshes[0].material.get());
    ASSERT_TRUE(skyMaterial);
    EXPECT_NE(skyMaterial->getTexture(), cache().whiteCubeTexture());

    const Runtime::Camera& camera = *application->getCamera();
    EXPECT_EQ(camera.toneMappingOperator, Runtime::ToneMappingOperator::Filmic);
    EXPECT_FALSE(camera.isAutoExposureDisabled());
    EXPECT_TRUE(Math::Float3::closeTo(camera.getTransform().translation(), {0.0f, 1.0f, -4.0f}));
}

TEST_F(SceneContentTest, TheCubeScenesDifferOnlyInTheCubesMaterial)
{
    for (bool textured : {false, true}) {
        // A fresh scene for each pass; filling the first one again would leave the first cube and
        // light among the children and break the count of 3.
        scene = application->createDefaultScene();
        (textured ? texturedCubeSceneContent : cubeSceneContent)(*application, scene);
        ASSERT_EQ(scene->getMainLayer()->children().size(), 3u); // camera, cube, light
        auto& cube = renderableOf<Runtime::MeshRenderable>(0);
        // Compares pointers: the cube must share the cache's own material object, not hold an
        // equal copy. The explicit conversion gives both branches of the conditional one type.
        EXPECT_EQ(cube.submeshes[0].material,
            textured ? cache().checkerMaterial() : Core::SharedPointer<Runtime::Material>(cache().defaultMaterial()));
        auto& light = child<Runtime::LightSource>(1);
        EXPECT_EQ(light.renderState->lightType, Runtime::LightType::Point);
        EXPECT_TRUE(Math::Float3::closeTo(light.getTransform().translation(), {-1.5f, 1.5f, 1.6f}));
        const Runtime::Camera& camera = *application->getCamera();
        EXPECT_TRUE(Math::Float3::closeTo(camera.getTransform().translation(), {0.0f, 0.0f, 3.0f}));
        // The cube scenes stay with the linear operator, unlike the pool scene's filmic one.
        EXPECT_EQ(camera.toneMappingOperator, Runtime::ToneMappingOperator::Linear);
    }
}

} // namespace
} // namespace Samples::SceneDemos
