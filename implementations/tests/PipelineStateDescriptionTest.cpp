// Pipeline-state descriptions as keys (equality and hash) and as builder settings (applyTo).
#include "RecordingBackend.hpp"

#include "Common/ComputePipelineStateDescription.hpp"
#include "Common/GraphicsPipelineStateDescription.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <unordered_set>

namespace {

using OrixCommon::ComputePipelineStateDescription;
using OrixCommon::GraphicsPipelineStateDescription;
using OrixTest::Journal;

// renderTargetCount decides how many attachment slots equality and hash look at; the same two
// descriptions change from equal to unequal as the count grows.
TEST(OrixPipelineStateDescription, OnlyTheUsedAttachmentsTakePart)
{
    GraphicsPipelineStateDescription a, b;
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hash(), b.hash());

    // The two descriptions now differ in slots 1 and 15 and agree in slot 0.
    b.renderTargetColorAttachments[1].blendingEnabled = true;
    b.renderTargetColorAttachments[15].format = 28;
    a.renderTargetCount = b.renderTargetCount = 1;
    EXPECT_EQ(a, b) << "attachments beyond the count are not compared";
    EXPECT_EQ(a.hash(), b.hash());

    // A count of 2 brings slot 1 into the key, while slot 15 still stays out.
    a.renderTargetCount = b.renderTargetCount = 2;
    EXPECT_NE(a, b);
    EXPECT_NE(a.hash(), b.hash());

    // Huge counts are not trusted as an index.
    a.renderTargetCount = b.renderTargetCount = uint64_t{1} << 40;
    // The count is far beyond the array, so the comparison has to stop at the slots that exist.
    // Slots 1 and 15 are among them, hence the difference.
    EXPECT_NE(a, b);
    // Must clear the huge count too, or the result would not equal a fresh description.
    a.reset();
    EXPECT_EQ(a, GraphicsPipelineStateDescription());
}

// Makes one change at a time to a default description and requires a key that differs from the
// default and from the keys of all the other changes. A new field of the description needs an
// entry in the table, or nothing here notices that equality leaves it out.
TEST(OrixPipelineStateDescription, EverySettingIsPartOfTheKey)
{
    const orix::ref<orix::shader> shader = orix::makeObject<OrixTest::Fake<orix::shader>>();
    const orix::ref<orix::vertex_layout> layout = orix::makeObject<OrixTest::Fake<orix::vertex_layout>>();
    using Change = void (*)(
        GraphicsPipelineStateDescription&, const orix::ref<orix::shader>&, const orix::ref<orix::vertex_layout>&);
    // The lambdas take the shader and layout as parameters because one with captures would not
    // convert to the function pointer. Two entries are subtle: the same shader goes into two
    // different stages, which must give two keys, and a bias of -0.0f equals the default 0 under
    // the float ==, so the key needs a stricter comparison than that.
    const Change changes[] = {
        [](auto& d, auto& s, auto&) { d.fragmentStage.shader = s; },
        [](auto& d, auto&, auto&) { d.fragmentStage.entryPoint = "other"; },
        [](auto& d, auto& s, auto&) { d.tessellationEvaluationStage.shader = s; },
        [](auto& d, auto&, auto&) { d.depthBiasEnabled = true; },
        [](auto& d, auto&, auto&) { d.depthBiasSlopeFactor = 1; },
        [](auto& d, auto&, auto&) { d.depthBiasConstantFactor = -0.0f; },
        [](auto& d, auto&, auto&) { d.stencilWriteMask = 0xFF; },
        [](auto& d, auto&, auto&) { d.stencilBackFace.compareFunction = 4; },
        [](auto& d, auto&, auto&) { d.cullMode = 2; },
        [](auto& d, auto&, auto&) { d.primitiveType = 5; },
        [](auto& d, auto&, auto& l) { d.vertexLayout = l; },
        [](auto& d, auto&, auto&) { d.sampleQuality = 1; },
        [](auto& d, auto&, auto&) { d.renderTargetCount = 1; },
    };
    // Seeded with the default description, so a change that equality ignores fails to insert.
    std::unordered_set<GraphicsPipelineStateDescription> keys{GraphicsPipelineStateDescription()};
    for (size_t i = 0; i < std::size(changes); ++i) {
        GraphicsPipelineStateDescription changed;
        changes[i](changed, shader, layout);
        EXPECT_NE(changed, GraphicsPipelineStateDescription()) << "change " << i;
        EXPECT_TRUE(keys.insert(changed).second) << "change " << i;
        // The second insertion must be turned down, which needs equal hashes as well as equality.
        EXPECT_FALSE(keys.insert(changed).second) << "a copy of change " << i << " finds it";
    }
}

// NaN is unequal to itself under the float ==. With that comparison a description holding one
// would not find its own entry, and a set or cache would gain a new entry at each use.
TEST(OrixPipelineStateDescription, ANaNBiasKeyFindsItself)
{
    GraphicsPipelineStateDescription description;
    description.depthBiasEnabled = true;
    description.depthBiasClamp = std::numeric_limits<float>::quiet_NaN();
    const GraphicsPipelineStateDescription copy = description;
    EXPECT_EQ(copy, description);
    EXPECT_EQ(copy.hash(), description.hash());

    std::unordered_set<GraphicsPipelineStateDescription> keys;
    for (int i = 0; i < 3; ++i)
        keys.insert(description);
    // Three insertions of the same description leave one entry; comparing the clamp with == would
    // leave three.
    EXPECT_EQ(keys.size(), 1u);
}

// Applies descriptions to a recording builder and compares the journal it fills. The builder keeps
// pointers to journal and behaviour, so both are declared before it and outlive it, and a test can
// still change the behaviour after the builder is made.
class OrixPipelineStateApply : public testing::Test {
protected:
    Journal journal;
    OrixTest::BuilderBehaviour behaviour;
    OrixTest::RecordingPipelineBuilder builder{&journal, &behaviour};
    orix::ref<orix::shader> shader = orix::makeObject<OrixTest::Fake<orix::shader>>();
};

// depthStencilFormat stays 0 here, and that overrules the settings: depth and stencil go out as
// off although both were enabled, and the read mask 0x0F goes out as 4294967295, which is all 32
// bits set. Settings unrelated to depth and stencil, such as cull mode 2, pass through.
TEST_F(OrixPipelineStateApply, WithoutDepthStencilBothTestsAreOff)
{
    GraphicsPipelineStateDescription description;
    description.depthTestingEnabled = true;
    description.depthBiasConstantFactor = 2;
    description.stencilTestingEnabled = 1;
    description.stencilReadMask = 0x0F;
    description.cullMode = 2;
    description.fragmentStage = {shader, "shade"};
    EXPECT_EQ(description.applyTo(builder), ORIX_OK);
    // ElementsAre fixes the full list and its order, so an additional call fails as well. Stages
    // without a shader produce no attach call.
    EXPECT_THAT(journal,
        testing::ElementsAre("setShaderSignature(null)", "attachShaderWithEntryPoint(ref, 1, \"shade\")",
            "setRenderTargetCount(0)", "setDepthStencilFormat(0)", "setDepthState(0, 0, 0)",
            "setStencilState(0, 4294967295, 4294967295)", "setFrontFace(0)", "setCullMode(2)", "setPolygonMode(0)",
            "setPrimitiveType(0)", "setVertexLayout(null)", "setSampleDescription(1, 0)"));
}

TEST_F(OrixPipelineStateApply, EverySettingInItsOrder)
{
    GraphicsPipelineStateDescription description;
    description.vertexStage = {shader, "vertexMain"};
    description.geometryStage = {shader, "geometryMain"};
    description.tessellationControlStage = {shader, "hull"};
    description.renderTargetCount = 2;
    description.renderTargetColorAttachments[0].format = 28;
    // The fields in order are the format, blending on, the colour factors 5 and 6 with operation
    // 2, the alpha factors 7 and 8 with operation 3, and the write flags for red, green, blue and
    // alpha. The numbers differ so that swapped arguments show in the journal.
    description.renderTargetColorAttachments[1] = {91, true, 5, 6, 2, 7, 8, 3, true, false, true, false};
    // Lies beyond the count of 2, so 99 must not turn up in the journal.
    description.renderTargetColorAttachments[2].format = 99;
    description.depthStencilFormat = 45;
    description.depthTestingEnabled = true;
    description.depthWriteMask = true;
    description.depthFunction = 7;
    description.depthBiasEnabled = true;
    description.depthBiasConstantFactor = -1;
    description.depthBiasClamp = 0.5f;
    description.depthBiasSlopeFactor = 2;
    description.stencilTestingEnabled = 1;
    // The builder takes the write mask before the read mask, so 0xF0 and 0x0F appear as 240 and
    // 15.
    description.stencilWriteMask = 0xF0;
    description.stencilReadMask = 0x0F;
    description.stencilFrontFace = {1, 2, 3, 4};
    description.stencilBackFace = {5, 6, 7, 8};
    description.frontFace = 1;
    description.polygonMode = 1;
    description.primitiveType = 5;
    description.sampleCount = 4;
    description.sampleQuality = 2;
    EXPECT_EQ(description.applyTo(builder), ORIX_OK);
    // Formats are set by slot index, but blending and colour masks by a bit mask of slots: slot 0
    // is mask 1 and slot 1 is mask 2.
    EXPECT_THAT(journal,
        testing::ElementsAre("setShaderSignature(null)", "attachShaderWithEntryPoint(ref, 0, \"vertexMain\")",
            "attachShaderWithEntryPoint(ref, 2, \"geometryMain\")", "attachShaderWithEntryPoint(ref, 4, \"hull\")",
            "setRenderTargetCount(2)", "setRenderTargetFormat(0, 28)", "setBlendState(1, 0)",
            "setBlendFunction(1, 2, 1, 1, 2, 1, 1)", "setColorMask(1, 1, 1, 1, 1)", "setRenderTargetFormat(1, 91)",
            "setBlendState(2, 1)", "setBlendFunction(2, 5, 6, 2, 7, 8, 3)", "setColorMask(2, 1, 0, 1, 0)",
            "setDepthStencilFormat(45)", "setDepthState(1, 1, 7)", "setDepthBias(-1, 0.5, 2)",
            "setStencilState(1, 240, 15)", "setStencilFrontFace(1, 2, 3, 4)", "setStencilBackFace(5, 6, 7, 8)",
            "setFrontFace(1)", "setCullMode(0)", "setPolygonMode(1)", "setPrimitiveType(5)", "setVertexLayout(null)",
            "setSampleDescription(4, 2)"));
}

TEST_F(OrixPipelineStateApply, StopsAtTheFirstFailure)
{
    behaviour.failingCall = "setCullMode";
    behaviour.failingResult = ORIX_UNSUPPORTED;
    EXPECT_EQ(GraphicsPipelineStateDescription().applyTo(builder), ORIX_UNSUPPORTED);
    // The failing call is itself recorded, and being last it shows that setPolygonMode and the
    // later settings were not tried.
    EXPECT_EQ(journal.back(), "setCullMode(0)");
}

// The description has slots for more attachments than the 8 that applyTo passes on, so the limit
// has to be checked there. Testing 8 and 9 pins both sides of it.
TEST_F(OrixPipelineStateApply, MoreRenderTargetsThanBuilderSlotsAreRefused)
{
    GraphicsPipelineStateDescription description;
    description.renderTargetCount = 8;
    EXPECT_EQ(description.applyTo(builder), ORIX_OK);
    journal.clear();
    description.renderTargetCount = 9;
    EXPECT_EQ(description.applyTo(builder), ORIX_INVALID_PARAMETER);
    // The refusal comes after the signature and before setRenderTargetCount, so the builder does
    // not see the count of 9.
    EXPECT_THAT(journal, testing::ElementsAre("setShaderSignature(null)")) << "no render target was set";
}

TEST_F(OrixPipelineStateApply, ComputeAttachesItsStageOnlyWhenThereIsOne)
{
    OrixTest::RecordingComputePipelineBuilder computeBuilder(&journal, &behaviour);
    ComputePipelineStateDescription description;
    EXPECT_EQ(description.applyTo(computeBuilder), ORIX_OK);
    description.computeStage = {shader, "main"};
    EXPECT_EQ(description.applyTo(computeBuilder), ORIX_OK);
    // The first applyTo gave one entry and the second gave two; a description without a compute
    // stage still succeeds.
    EXPECT_THAT(journal, testing::ElementsAre("setShaderSignature(null)", "setShaderSignature(null)",
                             "attachShaderWithEntryPoint(ref, 3, \"main\")"));

    ComputePipelineStateDescription other = description;
    EXPECT_EQ(other, description);
    EXPECT_EQ(other.hash(), description.hash());
    other.computeStage.entryPoint = "main2";
    EXPECT_NE(other, description) << "the same shader with another entry point is another key";
}

} // namespace
