// Cameras and lights: their defaults, and the light record rewritten from the world transform
// when the layer walk refreshes the light.
#include "Brevon.Runtime.Core/Camera.hpp"
#include "Brevon.Runtime.Core/LightSource.hpp"
#include "Brevon.Runtime.Core/Scene.hpp"

#include "Korvel.Core/Error.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Brevon::Runtime {
namespace {

// Compares component by component with a strict bound of 1e-6, so a NaN in either operand makes
// the answer false. The rotated lights need it: the sine and cosine of 90 degrees in float leave a
// small rest where an exact comparison wants 0.
bool near(Math::Float4 a, Math::Float4 b)
{
    const float e = 1e-6f;
    return std::fabs(a.x - b.x) < e && std::fabs(a.y - b.y) < e && std::fabs(a.z - b.z) < e && std::fabs(a.w - b.w) < e;
}

TEST(CameraTest, DefaultsAndTheAutoExposureSwitch)
{
    auto camera = Camera::create();
    EXPECT_EQ(camera->fieldOfView, 60.0f);
    EXPECT_EQ(camera->nearDistance, 0.1f);
    EXPECT_EQ(camera->farDistance, 100.0f);
    EXPECT_EQ(camera->exposure, 1.0f);
    EXPECT_EQ(camera->toneMappingOperator, ToneMappingOperator::Linear);
    EXPECT_TRUE(camera->isCamera());
    EXPECT_TRUE(camera->getLocalBoundingBox().isEmpty());

    // Zero, negative and NaN factors count as switched off, and 0.25 counts as on. The NaN row
    // matters because a plain test for factor <= 0 would be false for NaN and leave auto exposure
    // on.
    const struct {
        float factor;
        bool disabled;
    } cases[] = {{0.0f, true}, {-1.0f, true}, {std::numeric_limits<float>::quiet_NaN(), true}, {0.25f, false}};
    for (const auto& c : cases) {
        camera->autoExposureInfluenceFactor = c.factor;
        EXPECT_EQ(camera->isAutoExposureDisabled(), c.disabled) << c.factor;
    }
    // The last case left the factor at 0.25, which is already on. Without going back to 0 the
    // check below would pass even if enableAutoExposure did nothing.
    camera->autoExposureInfluenceFactor = 0.0f;
    camera->enableAutoExposure();
    EXPECT_FALSE(camera->isAutoExposureDisabled());

    // Cameras list nothing in their layer.
    auto scene = Scene::create();
    scene->add(camera);
    EXPECT_TRUE(scene->mainLayer->renderObjects.isEmpty());
}

class LightSourceTest : public testing::Test {
protected:
    // Adding the light to the scene lists its render object in the main layer, which is how walk()
    // reaches it.
    void SetUp() override { scene->add(light); }
    // The walk that refreshes stale render objects, as the scene renderer does every frame.
    void walk()
    {
        // The callback is empty because the refresh is a side effect of the walk itself, not of
        // what the callback does.
        scene->mainLayer->forEachRenderObject([](const Core::SharedPointer<RenderObject>&) {});
    }
    const LightSourceData& data() const { return light->renderState->lightSourceData; }

    Core::SharedPointer<Scene> scene = Scene::create();
    Core::SharedPointer<LightSource> light = LightSource::create();
};

TEST_F(LightSourceTest, ANewLightIsAWhitePointLightListedInItsLayer)
{
    ASSERT_EQ(scene->mainLayer->renderObjects.size(), 1u);
    EXPECT_EQ(scene->mainLayer->renderObjects[0], light->renderObject);
    EXPECT_TRUE(light->renderObject->isLightSource());
    EXPECT_EQ(light->renderObject->owner.lock(), light);
    EXPECT_EQ(data().intensity, Math::Float4::ones());
    EXPECT_EQ(data().radius, 3.0f);
    EXPECT_EQ(data().innerCosCutoff, -1.0f);
    EXPECT_EQ(light->renderState->shadowConeAngle, 45.0f);
    EXPECT_FALSE(light->renderObject->castsShadows());
    // The box is as wide as the radius, not twice as wide: radius 3 gives -1.5 to 1.5 on each
    // axis.
    EXPECT_EQ(light->renderObject->localBoundingBox, Math::Box::minMax({-1.5f, -1.5f, -1.5f}, {1.5f, 1.5f, 1.5f}));

    // The position reaches the light record only through the walk. The world box is the local one
    // moved along: 1 - 1.5 = -0.5 and 1 + 1.5 = 2.5 on x. The fourth component 1 marks a position,
    // where a direction has 0.
    light->setPosition(1, 2, 3);
    walk();
    EXPECT_EQ(light->renderObject->getPositionOrDirection(), (Math::Float4{1, 2, 3, 1}));
    EXPECT_EQ(light->renderObject->worldBoundingBox, Math::Box::minMax({-0.5f, 0.5f, 1.5f}, {2.5f, 3.5f, 4.5f}));
}

TEST_F(LightSourceTest, DirectionalLightsShineAlongTheirTurnedZAxis)
{
    // This walk brings the render object up to date first, so the stale flag seen after
    // makeDirectional can only come from that call.
    walk();
    EXPECT_EQ(light->renderObject->getPositionOrDirection(), (Math::Float4{0, 0, 0, 1}));
    light->makeDirectional();
    EXPECT_FALSE(light->renderObject->upToDate);
    walk();
    EXPECT_EQ(light->renderObject->getLightType(), LightType::Directional);
    EXPECT_EQ(light->renderObject->getPositionOrDirection(), (Math::Float4{0, 0, 1, 0}));
    // A quarter turn about x takes the z axis (0, 0, 1) to (0, -1, 0).
    light->rotateXDegrees(90.0f);
    walk();
    EXPECT_TRUE(near(light->renderObject->getPositionOrDirection(), {0, -1, 0, 0}));
    light->makePoint();
    walk();
    EXPECT_EQ(light->renderObject->getPositionOrDirection(), (Math::Float4{0, 0, 0, 1}));
}

TEST_F(LightSourceTest, SpotLightsKeepTheirPositionAndAimAlongZ)
{
    light->renderState->lightType = LightType::Spot;
    // The turn takes the z axis to +x. The translation that follows is not turned with it: the
    // position stays (4, 5, 6), where a move along the turned axes would have ended at (6, 5, -4).
    light->rotateYDegrees(90.0f);
    light->translate(4, 5, 6);
    walk();
    EXPECT_EQ(light->renderObject->getPositionOrDirection(), (Math::Float4{4, 5, 6, 1}));
    const PackedFloat3 direction = data().spotDirection;
    EXPECT_TRUE(near({direction.x, direction.y, direction.z, 0}, {1, 0, 0, 0}));

    // No enumerator handled by the refresh has this value. A plain field write marks nothing
    // stale, so the move after it is what gives the walk a reason to recompute the record and
    // reach the throw.
    light->renderState->lightType = static_cast<LightType>(3);
    light->translate(1, 0, 0);
    EXPECT_THROW(walk(), Core::UnreachableCase);
}

TEST_F(LightSourceTest, ColourRadiusAndShadowSetters)
{
    // The fourth component of the colour is dropped: 0.5 goes in and 0 is stored.
    light->setColor({0.5f, 0.25f, 1.0f, 0.5f});
    EXPECT_EQ(data().intensity, (Math::Float4{0.5f, 0.25f, 1.0f, 0.0f}));
    // Makes the render object fresh again, so that the stale flag checked below is the work of
    // setRadius. The local box, in contrast, changes at once, without a walk.
    walk();
    light->setRadius(10.0f);
    EXPECT_EQ(data().radius, 10.0f);
    EXPECT_EQ(light->renderObject->localBoundingBox, Math::Box::minMax({-5, -5, -5}, {5, 5, 5}));
    EXPECT_FALSE(light->renderObject->upToDate);
    light->setCastShadows(true);
    EXPECT_TRUE(light->renderObject->castsShadows());

    light->removeFromParent();
    EXPECT_TRUE(scene->mainLayer->renderObjects.isEmpty());
}

} // namespace
} // namespace Brevon::Runtime
