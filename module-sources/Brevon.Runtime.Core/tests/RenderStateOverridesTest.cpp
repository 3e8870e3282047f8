// The render context pushes the effective state (override, else base) to its tracker as soon as
// a value changes, and visits a material only when it is not the current one.
#include "Brevon.Runtime.Core/testing/SpyRenderContext.hpp"

#include "Brevon.Runtime.Core/MetallicRoughnessMaterial.hpp"
#include "Brevon.Runtime.Core/SkyboxMaterial.hpp"

#include "Korvel.Core/Error.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Brevon::Runtime::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RenderStateOverridesTest : public testing::Test {
protected:
    // Hands over the lines logged so far and leaves the log empty, so each expectation sees only
    // the calls made since the previous take.
    Log take() { return std::exchange(log, {}); }

    // Declared before the context, which holds its address: members are built in this order and
    // destroyed in reverse.
    Log log;
    SpyContext context{&log};
};

TEST_F(RenderStateOverridesTest, DepthModesHandTheEffectiveValueToTheTracker)
{
    struct Case {
        DepthMode base;
        DepthMode override;
        const char* pushed;
    };
    // An override other than Default wins over the base, Default lets the base through, and
    // Default on both sides means off.
    const Case cases[] = {
        {DepthMode::On, DepthMode::Default, "depth write on"},
        {DepthMode::On, DepthMode::Off, "depth write off"},
        {DepthMode::Off, DepthMode::On, "depth write on"},
        {DepthMode::Default, DepthMode::Default, "depth write off"},
    };
    for (const Case& c : cases) {
        context.setDepthWrite(c.base);
        // Setting the base pushes a line of its own, which is dropped here so that only the push
        // made by the override is compared.
        take();
        context.overrideDepthWrite(c.override);
        EXPECT_THAT(take(), ElementsAre(c.pushed));
    }
    context.setDepthTest(DepthMode::Default);
    EXPECT_THAT(take(), ElementsAre("depth test off"));
    context.overrideDepthTest(DepthMode::On);
    context.applyDepthState();
    // The first line comes from the override. The other two come from applyDepthState, which
    // without arguments goes back to the base modes: both are Default by now, so the test that was
    // just switched on is pushed as off.
    EXPECT_THAT(take(), ElementsAre("depth test on", "depth write off", "depth test off"));

    EXPECT_THROW(context.setDepthTest(static_cast<DepthMode>(3)), Core::UnreachableCase);
    // A valid base is set again first, so that the next throw can only come from the override
    // value 7.
    context.setDepthTest(DepthMode::On);
    EXPECT_THROW(context.overrideDepthTest(static_cast<DepthMode>(7)), Core::UnreachableCase);
}

TEST_F(RenderStateOverridesTest, ANewMaterialBringsTheBaseCullModeBackBeforeItIsVisited)
{
    auto first = Core::makeSharedObject<MetallicRoughnessMaterial>();
    auto second = Core::makeSharedObject<SkyboxMaterial>();
    context.setCullMode(Driver::CullMode::Back);
    context.setBlending(
        Korvel::Graphics::Raster::blendingStateForMode(Korvel::Graphics::Raster::BlendingMode::Replace));
    // Makes the visit itself override the cull mode, which is logged as "cull 0" after the visit
    // line.
    context.overrideCullOnVisit = true;
    take();

    EXPECT_TRUE(context.useMaterial(first));
    // No cull override is in force before the first visit, so no base value is pushed ahead of it.
    EXPECT_THAT(take(), ElementsAre("visit metallic roughness", "cull 0"));
    EXPECT_TRUE(context.useMaterial(first)); // current: no visit, nothing pushed
    EXPECT_THAT(take(), IsEmpty());
    EXPECT_TRUE(context.useMaterial(second));
    // The override left by the first material is undone before the second is visited. Done after
    // the visit, it would wipe out the override that the second material makes for itself.
    EXPECT_THAT(take(), ElementsAre("cull 2", "visit skybox", "cull 0"));

    context.overrideBlending(Korvel::Graphics::Raster::blendingStateForMode(
        Korvel::Graphics::Raster::BlendingMode::PremultipliedAlphaAlphaAdded));
    take();
    context.reset();
    EXPECT_FALSE(context.currentMaterial);
    // The cull and blend overrides are both undone by pushing their base values, and the depth
    // state follows.
    EXPECT_THAT(take(), ElementsAre("cull 2", "blend 2,1", "depth write off", "depth test off"));
    context.reset(); // nothing overridden: only the depth state is pushed again
    EXPECT_THAT(take(), ElementsAre("depth write off", "depth test off"));
}

TEST_F(RenderStateOverridesTest, ADeclinedMaterialIsNotKeptAndIsVisitedAgain)
{
    auto material = Core::makeSharedObject<MetallicRoughnessMaterial>();
    // The spy refuses one visit and accepts those after it.
    context.declined = 1;
    EXPECT_FALSE(context.useMaterial(material));
    EXPECT_FALSE(context.currentMaterial);
    EXPECT_TRUE(context.useMaterial(material));
    EXPECT_EQ(context.currentMaterial, material);
    // The refused material never became the current one, so the second call could not take the
    // shortcut and visited it again.
    EXPECT_THAT(take(), ElementsAre("visit metallic roughness", "visit metallic roughness"));
}

TEST_F(RenderStateOverridesTest, SkinningNeedsBoundMatricesAndBothSkinAttributes)
{
    context.vertexAttributeMask = VertexAttributeBit::Joints | VertexAttributeBit::Weights | VertexAttributeBit::Color;
    // Both skin attributes are present, but no matrices have been bound yet.
    EXPECT_FALSE(context.isSkinned());
    EXPECT_TRUE(context.hasVertexColors());
    EXPECT_FALSE(context.hasTangents());

    FrameBufferedStateBlock block;
    Math::Float4x4 joints[2];
    EXPECT_TRUE(context.useSkinningState(joints, 2, block));
    EXPECT_TRUE(context.isSkinned());
    context.vertexAttributeMask = VertexAttributeBit::Joints;
    EXPECT_FALSE(context.isSkinned());
    // Weights is put back before the reset, so the false that follows is not left over from the
    // missing attribute.
    context.vertexAttributeMask = VertexAttributeBit::Joints | VertexAttributeBit::Weights;
    context.reset();
    EXPECT_FALSE(context.isSkinned());

    const std::uint8_t waves[192] = {};
    EXPECT_TRUE(context.useObjectStateBlock(waves, block));
    Log uploads;
    // Searching backwards from position 0 can match only at the start, so this keeps the lines
    // that begin with "use" and drops the rest.
    for (const std::string& line : take())
        if (line.rfind("use", 0) == 0)
            uploads.push_back(line);
    // Two joint matrices of 16 four-byte floats take 2 * 64 = 128 bytes; the object block is
    // passed whole with its 192.
    EXPECT_THAT(uploads, ElementsAre("use 128", "use 192"));
}

TEST(RenderPassKindTest, KindTests)
{
    EXPECT_FALSE(isDepthOnlyOrSurfaceNormals(RenderPassKind::Shaded));
    EXPECT_TRUE(isDepthOnlyOrSurfaceNormals(RenderPassKind::DepthOnly));
    EXPECT_TRUE(isDepthOnlyOrSurfaceNormals(RenderPassKind::SurfaceNormals));
    // A value outside the named kinds gives false here, whereas an unknown depth mode throws.
    EXPECT_FALSE(isDepthOnlyOrSurfaceNormals(static_cast<RenderPassKind>(3)));
    EXPECT_TRUE(isDepthOnly(RenderPassKind::DepthOnly));
    EXPECT_TRUE(isSurfaceNormals(RenderPassKind::SurfaceNormals));
}

} // namespace
} // namespace Brevon::Runtime::Testing
