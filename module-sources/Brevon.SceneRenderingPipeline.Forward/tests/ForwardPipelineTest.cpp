// The pipeline factory in the engine's registry, and the device objects the pipeline makes once
// for all its views.
#include "Brevon.SceneRenderingPipeline.Forward/ForwardSceneRenderingPipelineFactory.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/testing/ForwardPipelineFixture.hpp"

#include "Brevon.Runtime.Core/SceneRendererRegistry.hpp"

#include "Korvel.Graphics.Driver.SoftRenderer/SoftFramebuffer.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftSampler.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftTexture.hpp"

#include <gtest/gtest.h>

namespace Brevon::Forward {
namespace {

namespace Soft = Korvel::Graphics::Driver::SoftRenderer;

// Looks at what the pipeline sets up once: the factory the registry picks, the signature shared
// between pipelines, and the samplers, shadow maps and luminance chain. The settings are read back
// by casting the driver's objects to the software device's classes, which works because the
// fixture runs on that device. The tests only read the fixture's pipeline, so they don't depend on
// their order.
class ForwardPipeline : public Testing::ForwardPipelineFixture { };

TEST_F(ForwardPipeline, TheRegistryChoosesTheForwardFactoryForEveryEngine)
{
    Runtime::SceneRendererRegistry& registry = Runtime::SceneRendererRegistry::instance();
    // Compares addresses, so the registry must hand out the one shared factory instance and not an
    // equal one.
    EXPECT_EQ(registry.findBestFactory(engine), &ForwardSceneRenderingPipelineFactory::instance());
    EXPECT_EQ(ForwardSceneRenderingPipelineFactory::instance().getPriority(), 10u);
    const Core::SharedPointer<Runtime::SceneRenderingPipeline> chosen = registry.createPipelineFor(engine);
    auto* forward = dynamic_cast<ForwardSceneRenderingPipeline*>(chosen.get());
    // An assertion and not an expectation, because the lines below go through the pointer.
    ASSERT_NE(forward, nullptr);
    EXPECT_EQ(forward->engine, engine);
    EXPECT_TRUE(forward->shaderSignature);
    EXPECT_EQ(chosen->getColorBufferFormat(), 91u);
}

TEST_F(ForwardPipeline, PipelinesOfOneDeviceShareTheSignature)
{
    const Core::SharedPointer<Runtime::Engine> other = Runtime::Engine::create();
    // The second engine is set up on the first one's device; that shared device is what lets both
    // pipelines end up with the same signature object.
    ASSERT_TRUE(other->setupWith({}, device));
    const Core::SharedPointer<ForwardSceneRenderingPipeline> second = ForwardSceneRenderingPipeline::create();
    second->initializeWithEngine(other);
    EXPECT_NE(second, pipeline);
    EXPECT_EQ(second->shaderSignature, pipeline->shaderSignature);
    other->releaseResourceCache();
}

TEST_F(ForwardPipeline, SamplersShadowMapsAndLuminanceChain)
{
    const auto descriptionOf = [](const Core::SharedPointer<Driver::Sampler>& sampler) {
        // The cast is unchecked and relies on the sampler having been made by the software device.
        return static_cast<Soft::SoftSampler&>(*sampler).description;
    };
    const Driver::SamplerDescription linear = descriptionOf(pipeline->linearSampler);
    EXPECT_EQ(linear.filter, 21);
    EXPECT_EQ(linear.addressU, Driver::AddressMode::Wrap);
    EXPECT_FALSE(linear.comparisonEnabled);
    const Driver::SamplerDescription shadow = descriptionOf(pipeline->shadowSampler);
    EXPECT_EQ(shadow.filter, 20);
    EXPECT_EQ(shadow.addressV, Driver::AddressMode::Clamp);
    EXPECT_TRUE(shadow.comparisonEnabled);
    // With reversed depth a nearer surface has the greater value, so the comparison passes where
    // the tested point is nearer to the light than the stored depth.
    EXPECT_EQ(shadow.comparisonFunction, Driver::CompareFunction::Greater); // reversed depth
    EXPECT_EQ(descriptionOf(pipeline->cubeMapSampler).addressW, Driver::AddressMode::Border);
    EXPECT_EQ(descriptionOf(pipeline->deferredSampler).addressU, Driver::AddressMode::Clamp);
    EXPECT_TRUE(pipeline->samplingStateBinding);

    const Driver::TextureDescription shadowMaps = pipeline->shadowMapTexture->getDescription();
    EXPECT_EQ(shadowMaps.width, 2048u);
    EXPECT_EQ(shadowMaps.height, 2048u);
    // Eight layers serve two directional lights with four cascades each, or eight spot lights with
    // one each.
    EXPECT_EQ(shadowMaps.layers, 8u);
    EXPECT_EQ(shadowMaps.format, 40u);
    for (const auto& framebuffer : pipeline->shadowFramebuffers) {
        auto& soft = static_cast<Soft::SoftFramebuffer&>(*framebuffer);
        EXPECT_EQ(soft.width, 2048u);
        // Shadow passes write depth alone, so their framebuffers have a depth view and no colour
        // view.
        EXPECT_TRUE(soft.colorViews.isEmpty());
        EXPECT_TRUE(soft.depthStencilView);
    }
    EXPECT_TRUE(pipeline->shadowRenderPass);

    for (std::uint32_t level = 0; level < ForwardSceneRenderingPipeline::luminanceLevelCount; ++level) {
        auto& soft = static_cast<Soft::SoftFramebuffer&>(*pipeline->luminanceFramebuffers[level]);
        // Each level halves the one before: 256 at level 0, 32 at level 3, 1 at level 8.
        EXPECT_EQ(soft.width, 256u >> level);
        EXPECT_EQ(soft.height, 256u >> level);
        EXPECT_TRUE(pipeline->luminanceBindings[level]);
    }
    // Pins the end of the chain to a single texel, whatever the level count above says.
    EXPECT_EQ(static_cast<Soft::SoftFramebuffer&>(*pipeline->luminanceFramebuffers[8]).width, 1u);
}

} // namespace
} // namespace Brevon::Forward
