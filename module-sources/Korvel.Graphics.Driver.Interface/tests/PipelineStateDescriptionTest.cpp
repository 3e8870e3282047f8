/*
 * Pins the value behaviour of pipeline descriptions: which fields count in equals, how hash
 * relates to it, what the defaults are, how colour attachments are edited and what a move leaves
 * behind. Most tests start from the defaults or from one filled description, change a single thing
 * and compare. Stage pointers are compared by owner and not by address, and the compute
 * description is checked for equality, hash and missing owners in the same way.
 */
#include "Korvel.Graphics.Driver.Interface/PipelineStateDescription.hpp"
#include "Korvel.Graphics.Driver.Interface/ComputePipelineDescription.hpp"
#include "Korvel.Graphics.Driver.Interface/testing/RecordingDevice.hpp"

#include "Korvel.Core/Error.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace Korvel::Graphics::Driver {
namespace {

using Testing::FakeStage;

// A description with every kind of field set to something other than its default.
PipelineStateDescription filledDescription(const Core::SharedPointer<ShaderStageHandle>& stage)
{
    // The change list in the next test depends on these values: setting cullMode to Front or
    // depthStencilFormat to 0 is a change only because they start as Back and 45 here.
    PipelineStateDescription d = PipelineStateDescription::withDefaults();
    d.vertexStage = stage;
    d.primitiveTopology = PrimitiveTopology::Triangles;
    d.cullMode = CullMode::Back;
    d.addColorAttachment(28);
    d.addColorAttachment(91);
    d.depthTestEnabled = true;
    d.depthStencilFormat = 45;
    d.depthFunction = CompareFunction::GreaterEqual;
    d.depthBiasConstantFactor = -4.0f;
    d.stencilFrontFace.passOperation = StencilOperation::Replace;
    return d;
}

TEST(PipelineStateDescriptionTest, EveryFieldTakesPartInEquality)
{
    auto stage = Core::makeSharedObject<FakeStage>();
    auto otherStage = Core::makeSharedObject<FakeStage>();
    const PipelineStateDescription base = filledDescription(stage);
    // Each entry has to leave a state that differs from the base, or the loop fails without a
    // fault in equals. A new field in the description needs an entry here to be covered.
    const std::function<void(PipelineStateDescription&)> changes[] = {
        [&](auto& d) { d.vertexStage = otherStage; },
        [&](auto& d) { d.fragmentStage = stage; },
        [&](auto& d) { d.tessellationEvaluationStage = stage; },
        [](auto& d) { d.frontFace = FrontFace::Clockwise; },
        [](auto& d) { d.cullMode = CullMode::Front; },
        [](auto& d) { d.polygonMode = PolygonMode::Wireframe; },
        [](auto& d) { d.primitiveTopology = PrimitiveTopology::Lines; },
        [](auto& d) { d.colorAttachmentAt(1).writeBlue = false; },
        [](auto& d) { d.colorAttachmentAt(0).blending.alphaOperation = Raster::BlendOperation::Add; },
        [](auto& d) { d.colorAttachmentAt(0).blendingEnabled = true; },
        [](auto& d) { d.addColorAttachment(28); },
        [](auto& d) { d.depthWriteEnabled = true; },
        [](auto& d) { d.depthStencilFormat = 0; },
        [](auto& d) { d.depthFunction = CompareFunction::Less; },
        [](auto& d) { d.depthBiasSlopeFactor = -1.5f; },
        [](auto& d) { d.sampleCount = 4; },
        [](auto& d) { d.sampleQuality = 1; },
        [](auto& d) { d.stencilTestEnabled = true; },
        [](auto& d) { d.stencilWriteMask = 0xff; },
        [](auto& d) { d.stencilBackFace.compareFunction = CompareFunction::LessEqual; },
    };
    EXPECT_TRUE(base.equals(PipelineStateDescription(base)));
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        // A fresh copy for each step keeps earlier changes from hiding a field that equals
        // ignores.
        PipelineStateDescription changed = base;
        changes[i](changed);
        // Both directions are checked because a one-sided comparison could miss an addition: base
        // has two attachments and one change gives the copy three, so walking only the base's list
        // would find no difference.
        EXPECT_FALSE(base.equals(changed));
        EXPECT_FALSE(changed.equals(base));
    }
}

TEST(PipelineStateDescriptionTest, PointersCompareAndHashByOwner)
{
    auto stage = Core::makeSharedObject<FakeStage>();
    // Another address inside the same owner: the same control block.
    auto alias = Core::strongFromParts<ShaderStageHandle>(stage.controlBlock(), nullptr);
    PipelineStateDescription a = filledDescription(stage);
    PipelineStateDescription b = filledDescription(alias);
    // The alias holds a null address but shares the control block of stage, so comparing or
    // hashing the raw addresses would tell the two apart.
    EXPECT_TRUE(a.equals(b));
    EXPECT_EQ(a.hash(), b.hash());
}

TEST(PipelineStateDescriptionTest, DepthBiasFloatsCompareOrderedButHashByBits)
{
    PipelineStateDescription a = PipelineStateDescription::withDefaults();
    PipelineStateDescription b = a;
    // NaN == x is false, so equality here has to mean that neither value is less than the other,
    // which NaN satisfies against any number.
    b.depthBiasClamp = std::nanf("");
    EXPECT_TRUE(a.equals(b));

    // -0.0f compares equal to 0.0f but has its sign bit set, so the bit patterns hashed are
    // 0x80000000 and 0. Equal descriptions can therefore have different hashes, and callers must
    // not infer one from the other.
    b.depthBiasClamp = -0.0f;
    EXPECT_TRUE(a.equals(b));
    EXPECT_NE(a.hash(), b.hash());
}

TEST(PipelineStateDescriptionTest, AttachmentSequenceHash)
{
    PipelineStateDescription d = PipelineStateDescription::withDefaults();
    EXPECT_EQ(d.attachmentsHash(), 0u);

    d.addColorAttachment(28);
    d.addColorAttachment(91);
    // The same two formats in reverse order. The hash has to depend on position, so a plain sum or
    // exclusive or of the attachment hashes would not do.
    PipelineStateDescription swapped = PipelineStateDescription::withDefaults();
    swapped.addColorAttachment(91);
    swapped.addColorAttachment(28);
    EXPECT_NE(d.attachmentsHash(), swapped.attachmentsHash());
    EXPECT_NE(d.hash(), swapped.hash());
    EXPECT_EQ(d.hash(), PipelineStateDescription(d).hash());
}

TEST(PipelineStateDescriptionTest, DefaultsAndAttachmentEditing)
{
    // Plain construction leaves sampleCount at 0, and initialize raises it to 1. It also
    // overwrites fields that are already set, such as cullMode, so it has to run before any
    // customization.
    PipelineStateDescription d;
    EXPECT_EQ(d.sampleCount, 0u);
    d.cullMode = CullMode::Back;
    d.initialize();
    EXPECT_EQ(d.cullMode, CullMode::None);
    EXPECT_EQ(d.sampleCount, 1u);

    d.addColorAttachment(28);
    d.addColorAttachment(45);
    // This refers into the attachment list, so it must not be read once the attachments are
    // removed.
    const PipelineAttachmentState& first = d.colorAttachmentAt(0);
    EXPECT_EQ(first.format, 28u);
    EXPECT_TRUE(first.writeRed && first.writeGreen && first.writeBlue && first.writeAlpha);
    EXPECT_FALSE(first.blendingEnabled);
    EXPECT_EQ(first.blending, Raster::BlendingState{});

    using enum Raster::BlendFactor;
    const Raster::BlendingState alpha{SourceAlpha, InverseSourceAlpha, Raster::BlendOperation::Add, One,
        InverseSourceAlpha, Raster::BlendOperation::Add};
    // One call both stores the state and switches blending on, which was off for a newly added
    // attachment.
    d.setBlendingStateForAllAttachments(alpha);
    for (std::uint64_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(d.colorAttachmentAt(i).blendingEnabled);
        EXPECT_EQ(d.colorAttachmentAt(i).blending, alpha);
    }
    // With two attachments, 2 is the first index out of range, and access raises instead of adding
    // an entry.
    EXPECT_THROW(d.colorAttachmentAt(2), Core::AssertionFailure);
    d.removeAllColorAttachments();
    EXPECT_EQ(d.colorAttachments.size(), 0u);
}

TEST(PipelineStateDescriptionTest, MoveTakesPointersAndAttachments)
{
    auto stage = Core::makeSharedObject<FakeStage>();
    PipelineStateDescription source = filledDescription(stage);
    PipelineStateDescription target = std::move(source);
    EXPECT_TRUE(target.equals(filledDescription(stage)));
    // Reading source after the move is intended: the move must leave its pointer empty and its
    // attachment list at size 0.
    EXPECT_FALSE(source.vertexStage);
    EXPECT_EQ(source.colorAttachments.size(), 0u);
    // One reference is the local variable and the other is target's. A third would mean that
    // source still held the stage; the temporary used for the comparison above is already gone.
    EXPECT_EQ(stage.strongCount(), 2);
}

TEST(ComputePipelineDescriptionTest, EqualWhenBothOwnersAre)
{
    auto stage = Core::makeSharedObject<FakeStage>();
    auto signature = Core::makeSharedObject<Testing::FakeSignature>();
    const ComputePipelineDescription a{signature, stage};
    EXPECT_TRUE(a.equals(ComputePipelineDescription{signature, stage}));
    EXPECT_EQ(a.hash(), (ComputePipelineDescription{signature, stage}.hash()));
    // Each owner is left out in turn, so neither can be skipped by the comparison.
    EXPECT_FALSE(a.equals(ComputePipelineDescription{signature, {}}));
    EXPECT_FALSE(a.equals(ComputePipelineDescription{{}, stage}));
    EXPECT_EQ(ComputePipelineDescription{}.hash(), 0u);
}

} // namespace
} // namespace Korvel::Graphics::Driver
