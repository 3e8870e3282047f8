// The renderer's targets follow the view's extent: made again only when it changes, with the
// render passes and bindings kept; an extent without area draws nothing.
#include "Brevon.SceneRenderingPipeline.Forward/testing/ForwardPipelineFixture.hpp"

#include "Korvel.Graphics.Driver.SoftRenderer/SoftFramebuffer.hpp"

#include <gtest/gtest.h>

namespace Brevon::Forward {
namespace {

namespace Soft = Korvel::Graphics::Driver::SoftRenderer;

// Changes a renderer's extent and watches which objects are replaced and which stay, by comparing
// shared pointers. Sizes are read from the software device's framebuffers. An extent with a zero
// side is followed through prepare and record as well, to show that nothing is queued.
class ForwardSceneRendererTargets : public Testing::ForwardPipelineFixture { };

std::uint32_t widthOf(const Core::SharedPointer<Driver::Framebuffer>& framebuffer)
{
    return static_cast<Soft::SoftFramebuffer&>(*framebuffer).width;
}

TEST_F(ForwardSceneRendererTargets, AmbientOcclusionExtentIsHalfAboveSevenElseFour)
{
    // Each side is worked out on its own, with whole-number halves: 1000 gives 500, 9 gives 4 and
    // 641 gives 320. A side of 7 or less gives 4, which can be more than the view itself, as for
    // 1.
    const struct {
        RenderExtent extent;
        RenderExtent expected;
    } cases[] = {{{1000, 7}, {500, 4}}, {{8, 9}, {4, 4}}, {{7, 1}, {4, 4}}, {{641, 480}, {320, 240}}};
    for (const auto& entry : cases)
        EXPECT_EQ(ForwardSceneRenderer::ambientOcclusionExtentFor(entry.extent), entry.expected)
            << entry.extent.width << " x " << entry.extent.height;
}

TEST_F(ForwardSceneRendererTargets, TargetsAreMadeAgainOnlyWhenTheExtentChanges)
{
    const auto renderer = createRenderer();
    EXPECT_EQ(renderer->getRenderedObjectCount(), 0u);
    renderer->setExtent(64, 48);
    ASSERT_TRUE(renderer->hdrSceneTarget);
    EXPECT_EQ(widthOf(renderer->hdrSceneTarget), 64u);
    EXPECT_EQ(widthOf(renderer->ssaoTargetA), 32u);
    // Holding the old target keeps it alive, so a new one can't land on the same address and the
    // later inequality check means something.
    const auto target = renderer->hdrSceneTarget;
    const auto normals = renderer->normalPrePassTarget;
    renderer->setExtent(64, 48);
    EXPECT_EQ(renderer->hdrSceneTarget, target);
    EXPECT_EQ(renderer->normalPrePassTarget, normals);

    // Pointers compare by identity, so the tuple matches later only if the very same passes,
    // bindings and buffer are still in use after the targets changed.
    const auto passes = std::make_tuple(renderer->normalPrePassRenderPass, renderer->ssaoRenderPass,
        renderer->hdrSceneRenderPass, renderer->ssaoInputBinding, renderer->ssaoABinding, renderer->ssaoBBinding,
        renderer->sceneColorBinding, renderer->cameraPostProcessingBuffer);
    const auto cameraBuffer = renderer->mainLayerState().cameraBuffers.slots[0];
    // Grows and then shrinks, so both directions must keep the objects in the tuple.
    renderer->setExtent(128, 96);
    renderer->setExtent(32, 24);
    EXPECT_NE(renderer->hdrSceneTarget, target);
    EXPECT_EQ(widthOf(renderer->hdrSceneTarget), 32u);
    EXPECT_EQ(widthOf(renderer->ssaoTargetB), 16u);
    EXPECT_EQ(passes, std::make_tuple(renderer->normalPrePassRenderPass, renderer->ssaoRenderPass,
                          renderer->hdrSceneRenderPass, renderer->ssaoInputBinding, renderer->ssaoABinding,
                          renderer->ssaoBBinding, renderer->sceneColorBinding, renderer->cameraPostProcessingBuffer));
    EXPECT_EQ(renderer->mainLayerState().cameraBuffers.slots[0], cameraBuffer);
}

TEST_F(ForwardSceneRendererTargets, AnExtentWithoutAreaBuildsPreparesAndRecordsNothing)
{
    const auto renderer = createRenderer();
    renderer->setExtent(0, 480);
    // No extent with area has been set yet, so there are no targets, and prepare and record must
    // cope without them.
    EXPECT_FALSE(renderer->hdrSceneTarget);
    EXPECT_FALSE(renderer->isDrawable());
    renderer->prepare();
    renderer->record();
    EXPECT_EQ(engine->pendingCommandListCount(), 0u);

    // A view minimised after it was drawn keeps its targets and draws nothing until it is back.
    renderer->setExtent(64, 48);
    const auto target = renderer->hdrSceneTarget;
    renderer->setExtent(64, 0);
    EXPECT_FALSE(renderer->isDrawable());
    EXPECT_EQ(renderer->hdrSceneTarget, target);
    // The kept targets already fit this extent, so coming back makes nothing new.
    renderer->setExtent(64, 48);
    EXPECT_TRUE(renderer->isDrawable());
    EXPECT_EQ(renderer->hdrSceneTarget, target);
}

} // namespace
} // namespace Brevon::Forward
