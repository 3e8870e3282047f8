// Pass recording through a state tracker that writes down every render pass, draw (with its
// shader stages) and dispatch: the order of the frame's passes and the variants they draw with,
// for a box lit by a shadow-casting spot light with auto exposure on, on the software device.
#include "Brevon.SceneRenderingPipeline.Forward/testing/ForwardPipelineFixture.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/testing/ForwardSceneContent.hpp"

#include "Korvel.Graphics.Driver.SoftRenderer/SoftShader.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DRectangleNode.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace Brevon::Forward {
namespace {

namespace Soft = Korvel::Graphics::Driver::SoftRenderer;
using Driver::CommandResult;

// Replaces the renderer's state trackers with logging ones and compares their log with the passes,
// draws and dispatches expected of a frame. The fixture builds the scene and the renderer, maps
// framebuffer addresses to short names, and hands the trackers pointers to that map and to the
// log; the tests then call prepare and record. Each logged call also goes on to the base tracker,
// so the command lists are really recorded and can be submitted. Shader stages are logged by entry
// point name, which this function shortens.
std::string shortName(const Core::SharedPointer<Driver::ShaderStageHandle>& stage)
{
    auto* soft = dynamic_cast<Soft::SoftShaderStageHandle*>(stage.get());
    // A null stage ends up here too, so a draw without a fragment shader, as in the shadow pass,
    // logs "-" in its place.
    if (soft == nullptr)
        return "-";
    const std::string name = soft->entryPoint.name;
    // find stops at the first match, the namespace, so the class name stays whole although it may
    // end in the same letters: "Brevon::Shaders::ToneMappingMaterialShaders::reinhard" becomes
    // "ToneMappingMaterialShaders::reinhard".
    return name.substr(name.find("Shaders::") + 9);
}

class LoggingStateTracker : public Driver::StateTracker {
    KORVEL_CLASS(LoggingStateTracker, Driver::StateTracker)

public:
    // Over the same list as the original, building through the device's caches.
    LoggingStateTracker(const Driver::StateTracker& original, Driver::RenderingDevice& device,
        std::map<const void*, std::string>* names, std::vector<std::string>* log)
        : StateTracker(original.wrappedCommandList(), device.getShaderCache(), device.getPipelineStateCache()),
          names(names), log(log)
    {
    }

    CommandResult beginRenderPass(const Pointer<Driver::RenderPass>& renderPass,
        const Pointer<Driver::Framebuffer>& framebuffer, bool bundleContent) override
    {
        // A framebuffer that is not in the map gets an empty name from operator[], so an unlisted
        // target shows up in the comparison as "begin " with nothing after it.
        log->push_back("begin " + (*names)[framebuffer.get()]);
        return StateTracker::beginRenderPass(renderPass, framebuffer, bundleContent);
    }
    CommandResult drawArrays(
        std::uint32_t count, std::uint32_t instances, std::uint32_t first, std::uint32_t base) override
    {
        logDraw();
        return StateTracker::drawArrays(count, instances, first, base);
    }
    CommandResult drawElements(std::uint32_t count, std::uint32_t instances, std::uint32_t first,
        std::int32_t baseVertex, std::uint32_t base) override
    {
        logDraw();
        return StateTracker::drawElements(count, instances, first, baseVertex, base);
    }
    CommandResult dispatchCompute(const std::array<std::uint32_t, 3>& groups) override
    {
        log->push_back("dispatch " + shortName(computePipelineDescription().computeStage));
        return StateTracker::dispatchCompute(groups);
    }
    CommandResult close() override
    {
        // Logged so that the test can tell that closing the list is the last step of the frame.
        log->push_back("close");
        return StateTracker::close();
    }

    // Both are borrowed from the fixture and must outlive the tracker.
    std::map<const void*, std::string>* names;
    std::vector<std::string>* log;

private:
    void logDraw()
    {
        // Read at the moment of the draw, so the log holds the stages set by then; logDraw has to
        // run inside the draw call, not after the frame.
        const Driver::PipelineStateDescription& description = graphicsPipelineDescription();
        log->push_back("draw " + shortName(description.vertexStage) + " " + shortName(description.fragmentStage));
    }
};

class ForwardPassRecording : public Testing::ForwardPipelineFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first: the engine, scene, camera and pipeline used below are the
        // fixture's.
        ForwardPipelineFixture::SetUp();
        Testing::addBox(engine, *scene->getMainLayer(), {0, 0, -3});
        const auto spot = Testing::addLight(*scene->getMainLayer(), {0, 3, -3}, Runtime::LightType::Spot, true);
        spot->rotateXDegrees(-90.0f); // looking down at the box (the rotation turns the position too)
        spot->setPosition(0, 3, -3);
        camera->enableAutoExposure();
        camera->toneMappingOperator = Runtime::ToneMappingOperator::Reinhard;

        renderer = createRenderer();
        // The extent has to be set before output is taken and the names are filled, because this
        // call makes the targets.
        renderer->setExtent(32, 32);
        renderer->setCamera(camera);
        output = renderer->hdrSceneTarget; // any colour target serves as the view's output here
        renderer->setFramebufferAndRenderPass(output, renderer->hdrSceneRenderPass);
        renderer->setOverlay(Scene2D::Scene2DRectangleNode::create({{0, 0}, {4, 4}}, {0, 1, 0, 1}));
        // The loop variable is a reference, so each assignment puts a logging tracker in the
        // renderer's own slot, over the command list the old one wrapped.
        for (Core::SharedPointer<Driver::StateTracker>& list : renderer->commandLists.commandLists)
            list = Core::makeSharedObject<LoggingStateTracker>(*list, *device, &names, &log);

        // The keys are addresses, so these names hold only while the extent stays the same; new
        // targets would need new entries.
        names[renderer->normalPrePassTarget.get()] = "normals";
        names[renderer->ssaoTargetA.get()] = "ssaoA";
        names[renderer->ssaoTargetB.get()] = "ssaoB";
        // The scene target doubles as the view's output, so the scene pass and the final
        // tone-mapping pass both log this name.
        names[output.get()] = "hdr/output";
        for (std::uint32_t i = 0; i < 8; ++i)
            names[pipeline->shadowFramebuffers[i].get()] = "shadow" + std::to_string(i);
        for (std::uint32_t i = 0; i < 9; ++i)
            names[pipeline->luminanceFramebuffers[i].get()] = "luminance" + std::to_string(i);
    }

    // The map and the log are declared before the renderer and so destroyed after it, since the
    // trackers it holds point to both.
    std::map<const void*, std::string> names;
    std::vector<std::string> log;
    Core::SharedPointer<ForwardSceneRenderer> renderer;
    Core::SharedPointer<Driver::Framebuffer> output;
};

TEST_F(ForwardPassRecording, PassesInOrderWithTheirShaders)
{
    renderer->prepare();
    renderer->record();
    // The mesh builder's box has vertex colours and tangents; shadow maps read no tangents.
    const std::string box = "MetallicRoughnessMaterialShaders(false,true,true)::vertex ";
    // The fragment stages come from the all-false variant, although the vertex stage of the same
    // draw uses colours and tangents.
    const std::string fragments = "MetallicRoughnessMaterialShaders(false,false,false)::";
    // The spot light takes one shadow layer, so there is a single shadow pass, and its draw has no
    // fragment stage.
    std::vector<std::string> expected = {
        "begin shadow0",
        "draw MetallicRoughnessMaterialShaders(false,true,false)::vertex -",
        "begin normals",
        "draw " + box + fragments + "surfaceNormalValueFragment",
        "begin ssaoA",
        "draw CompositionMaterialShaders::screenQuad SSAOComputationMaterialShaders::ssaoComputation",
    };
    // The blur goes back and forth: horizontal from A into B, then vertical from B into A. After
    // two rounds the result lies in A, where the unblurred occlusion was first written.
    for (int round = 0; round < 2; ++round) {
        expected.push_back("begin ssaoB");
        expected.push_back(
            "draw CompositionMaterialShaders::screenQuad SSAOComputationMaterialShaders::ssaoHorizontalBlur");
        expected.push_back("begin ssaoA");
        expected.push_back(
            "draw CompositionMaterialShaders::screenQuad SSAOComputationMaterialShaders::ssaoVerticalBlur");
    }
    expected.push_back("begin hdr/output");
    expected.push_back("draw " + box + fragments + "fragment");
    // Level 0 turns the scene colour into luminance; levels 1 to 8 each draw with the
    // down-sampling shader.
    for (int level = 0; level < 9; ++level) {
        expected.push_back("begin luminance" + std::to_string(level));
        expected.push_back(std::string("draw CompositionMaterialShaders::screenQuad ToneMappingMaterialShaders::") +
                           (level == 0 ? "colorToLuminanceConversion" : "luminanceDownSample"));
    }
    // The exposure dispatch comes after the last luminance level and before tone mapping.
    expected.push_back("dispatch ToneMappingMaterialShaders::cameraAutoExposureStateComputation");
    expected.push_back("begin hdr/output");
    expected.push_back("draw CompositionMaterialShaders::screenQuad ToneMappingMaterialShaders::reinhard");
    expected.push_back("close");
    EXPECT_EQ(log, expected);
    EXPECT_EQ(engine->pendingCommandListCount(), 1u);
}

TEST_F(ForwardPassRecording, WithoutAutoExposureOrOutputLessIsRecorded)
{
    // An influence factor of zero turns off the luminance passes and the exposure dispatch, though
    // SetUp enabled auto exposure.
    camera->autoExposureInfluenceFactor = 0.0f;
    renderer->prepare();
    renderer->record();
    // The search is case-sensitive and would miss "colorToLuminanceConversion", but the "begin
    // luminance0" entry of that pass would still be caught.
    for (const std::string& entry : log)
        EXPECT_EQ(entry.find("luminance"), std::string::npos) << entry;
    EXPECT_EQ(
        std::count(log.begin(), log.end(), "dispatch ToneMappingMaterialShaders::cameraAutoExposureStateComputation"),
        0);

    log.clear();
    // Without an output, record leaves before it touches a tracker, so not even "close" is logged.
    // The one pending list is still that of the first record call.
    renderer->setFramebufferAndRenderPass({}, {});
    renderer->record();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(engine->pendingCommandListCount(), 1u);
}

// The recorded frame runs on the software device: every pass, the shadow map and the overlay.
TEST_F(ForwardPassRecording, TheFrameRunsOnTheSoftwareDevice)
{
    renderer->prepare();
    renderer->record();
    // record only queues the list; submitting it runs the frame on the device and empties the
    // queue.
    engine->submitPendingCommandLists();
    EXPECT_EQ(engine->pendingCommandListCount(), 0u);
}

} // namespace
} // namespace Brevon::Forward
