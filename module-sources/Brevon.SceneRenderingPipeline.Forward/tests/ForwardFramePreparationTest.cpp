// Frame preparation on the CPU: culling and the order of the render lists, the nearest sixteen
// lights in view space, and the shadow views of the main layer's casters with the cascade
// splits of directional lights.
#include "Brevon.SceneRenderingPipeline.Forward/testing/ForwardPipelineFixture.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/testing/ForwardSceneContent.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Brevon::Forward {
namespace {

using Math::Float3;
using Runtime::LightType;

class ForwardFramePreparation : public Testing::ForwardPipelineFixture {
protected:
    void SetUp() override
    {
        ForwardPipelineFixture::SetUp();
        renderer = createRenderer();
        renderer->setExtent(64, 64);
        renderer->setCamera(camera);
    }

    Runtime::SceneLayer& mainLayer() { return *scene->getMainLayer(); }
    const Runtime::LightSourceData& lightEntry(std::uint64_t i)
    {
        return renderer->mainLayerState().lightingState.lightSources[i];
    }

    Core::SharedPointer<ForwardSceneRenderer> renderer;
};

TEST_F(ForwardFramePreparation, RenderListsAreCulledAndOrderedByPriorityAndDistance)
{
    // The camera at the origin looks down -z.
    const auto near0 = Testing::addBox(engine, mainLayer(), {0, 0, -2}, 0.5f);
    const auto far0 = Testing::addBox(engine, mainLayer(), {0, 0, -5}, 0.5f);
    const auto near1 = Testing::addBox(engine, mainLayer(), {0.5f, 0, -2}, 0.5f, 1);
    const auto far1 = Testing::addBox(engine, mainLayer(), {0.5f, 0, -5}, 0.5f, 1);
    Testing::addBox(engine, mainLayer(), {0, 0, 5}, 0.5f);         // behind the camera
    const auto light = Testing::addLight(mainLayer(), {0, 0, 50}); // out of view, still lights
    renderer->prepare();

    const auto& list = renderer->mainLayerState().renderList;
    ASSERT_EQ(list.size(), 4u);
    const Runtime::RenderObject* expected[] = {far0->renderObjects()[0].get(), near0->renderObjects()[0].get(),
        near1->renderObjects()[0].get(), far1->renderObjects()[0].get()};
    for (std::uint64_t i = 0; i < 4; ++i)
        EXPECT_EQ(list[i].renderObject.get(), expected[i]) << i;
    EXPECT_EQ(renderer->getRenderedObjectCount(), 4u);
    ASSERT_EQ(renderer->mainLayerState().lightList.size(), 1u);
    EXPECT_EQ(renderer->mainLayerState().lightList[0].renderObject, light->renderObject);
}

TEST_F(ForwardFramePreparation, TheNearestSixteenLightsInViewSpace)
{
    camera->setPosition(0, 0, 10);
    // Seventeen lights along x, given farthest first.
    for (int i = 17; i >= 1; --i)
        Testing::addLight(mainLayer(), {float(i), 0, 10});
    renderer->prepare();
    const GlobalLightingStateData& lighting = renderer->mainLayerState().lightingState;
    EXPECT_EQ(lighting.numberOfLights, 16);
    for (int i = 0; i < 16; ++i) {
        // View space: the camera's translation taken off.
        EXPECT_FLOAT_EQ(lighting.lightSources[i].position.x, float(i + 1)) << i;
        EXPECT_FLOAT_EQ(lighting.lightSources[i].position.z, 0.0f);
        EXPECT_EQ(lighting.lightSources[i].position.w, 1.0f);
        EXPECT_EQ(lighting.lightSources[i].shadowMapLayer, -1.0f);
    }
    EXPECT_EQ(renderer->mainLayerState().lightList.size(), 17u); // the farthest is left out of the block
    EXPECT_EQ(lighting.shadowMapExtent.x, 2048.0f);
}

TEST_F(ForwardFramePreparation, DirectionalCascadesAndSpotShadowLayers)
{
    Testing::addBox(engine, mainLayer(), {0, 0, -3});
    const auto sun = Testing::addLight(mainLayer(), {0, 0, -1}, LightType::Directional, true);
    sun->rotateXDegrees(-60.0f);
    const auto spot = Testing::addLight(mainLayer(), {0, 3, -3}, LightType::Spot, true);
    spot->rotateXDegrees(-90.0f); // looking down at the box (the rotation turns the position too)
    spot->setPosition(0, 3, -3);
    renderer->prepare();

    ASSERT_EQ(renderer->shadowViewCount, 5u);
    const Runtime::LightSourceData& directional = lightEntry(0);
    EXPECT_EQ(directional.shadowMapLayer, 0.0f);
    EXPECT_NEAR(directional.cascadeSplitOffsets.x, 12.81867f, 1e-4f);
    EXPECT_NEAR(directional.cascadeSplitOffsets.y, 26.60614f, 1e-4f);
    EXPECT_NEAR(directional.cascadeSplitOffsets.z, 46.40390f, 1e-4f);
    EXPECT_EQ(directional.cascadeSplitOffsets.w, 100.0f);
    EXPECT_EQ(directional.cascadeFrustumPlane, (Math::Float4{0, 0, -1, 0}));
    const Runtime::LightSourceData& spotEntry = lightEntry(1);
    EXPECT_EQ(spotEntry.shadowMapLayer, 4.0f);
    EXPECT_EQ(spotEntry.cascadeSplitOffsets, (Math::Float4{1, 1, 1, 1}));
    // The first cascade and the spot light see the box that casts.
    EXPECT_EQ(renderer->shadowViewState(0).renderList.size(), 1u);
    EXPECT_EQ(renderer->shadowViewState(4).renderList.size(), 1u);
    // Shadow views carry the time and transforms, and zero screen and exposure fields.
    EXPECT_EQ(renderer->shadowViewState(4).cameraState.screenSize.x, 0.0f);
    EXPECT_EQ(renderer->shadowViewState(4).cameraState.exposure, 0.0f);
}

TEST_F(ForwardFramePreparation, ShadowLayersRunOutInDistanceOrder)
{
    Testing::addBox(engine, mainLayer(), {0, 0, -3});
    for (int i = 0; i < 3; ++i)
        Testing::addLight(mainLayer(), {0, 0, -1.0f - i}, LightType::Directional, true);
    renderer->prepare();
    EXPECT_EQ(renderer->shadowViewCount, 8u);
    EXPECT_EQ(lightEntry(0).shadowMapLayer, 0.0f);
    EXPECT_EQ(lightEntry(1).shadowMapLayer, 4.0f);
    EXPECT_EQ(lightEntry(2).shadowMapLayer, -1.0f); // no four layers left
}

TEST_F(ForwardFramePreparation, SpotShadowProjectionsStayFinite)
{
    Testing::addBox(engine, mainLayer(), {0, 0, -3});
    const auto wide = Testing::addLight(mainLayer(), {0, 0, -1}, LightType::Spot, true);
    wide->renderState->shadowConeAngle = 120.0f; // a cone wider than any projection
    const auto flat = Testing::addLight(mainLayer(), {0, 0, -1.5f}, LightType::Spot, true);
    flat->setRadius(0.0f); // a far plane at the light
    renderer->prepare();
    ASSERT_EQ(renderer->shadowViewCount, 2u);
    for (std::uint64_t i = 0; i < 2; ++i) {
        const Math::Float4x4& m = renderer->shadowViewState(i).cameraState.projectionMatrix;
        for (const Math::Float4& column : {m.c0, m.c1, m.c2, m.c3})
            for (float value : {column.x, column.y, column.z, column.w})
                EXPECT_TRUE(std::isfinite(value)) << "view " << i;
        const Math::Float4x4& t = lightEntry(i).shadowMapTransform;
        EXPECT_TRUE(std::isfinite(t.c0.x) && std::isfinite(t.c2.z) && std::isfinite(t.c3.w)) << "light " << i;
    }
}

TEST_F(ForwardFramePreparation, WithoutCameraListsAndLightingAreStillBuilt)
{
    Testing::addBox(engine, mainLayer(), {0, 0, -3});
    Testing::addLight(mainLayer(), {0, 0, -1}, LightType::Directional, true);
    renderer->prepare();
    const Math::Float4x4 projection = renderer->mainLayerState().cameraState.projectionMatrix;
    renderer->setCamera({});
    Testing::addLight(mainLayer(), {0, 0, -2});
    renderer->prepare();
    EXPECT_EQ(renderer->mainLayerState().lightingState.numberOfLights, 2);
    EXPECT_EQ(renderer->mainLayerState().cameraState.projectionMatrix, projection);
    EXPECT_EQ(renderer->shadowViewCount, 0u); // a directional shadow needs the camera
}

} // namespace
} // namespace Brevon::Forward
