// Recording and running software command lists on the device's queue.
#include "Korvel.Graphics.Driver.SoftRenderer/testing/SoftDrawFixture.hpp"

#include "Korvel.Graphics.Driver.SoftRenderer/SoftCommandList.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftShaderSignature.hpp"

#include "Korvel.Core/Error.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace Korvel::Graphics::Driver::SoftRenderer::Testing {
namespace {

using Math::Float4;

// A compute pipeline state of some other device.
class ComputeState final : public PipelineState {
    KORVEL_CLASS(ComputeState, PipelineState)

public:
    // A list decides from these answers whether to record the state, so this class only has to say
    // that it is not a graphics one.
    bool isGraphicsPipelineState() const override { return false; }
    bool isComputePipelineState() const override { return true; }
};

// Reads bank 3 element 0 as the colour; shows which bindings the draw received.
void boundColorFragment(void* const* const* bindings, void* invocation)
{
    auto& fragment = *static_cast<SoftFragmentRecord*>(invocation);
    // Needs a uniform buffer of at least one Float4 bound at element 0 of bank 3; the pointer is
    // read without a check.
    const auto* color = static_cast<const Float4*>(bindings[3][0]);
    fragment.outputs[0] = *color;
}

class SoftCommandListTest : public testing::Test {
protected:
    SoftCommandListTest()
    {
        // The vertices, buffers and binding are kept as members so that they live through every
        // submission of a test.
        vertices = {{fixture.at(0, 0), {1, 1, 1, 1}}, {fixture.at(64, 0), {1, 1, 1, 1}},
            {fixture.at(64, 64), {1, 1, 1, 1}}, {fixture.at(0, 64), {1, 1, 1, 1}}};
        vertexData = fixture.vertexBuffer(vertices);
        binding = fixture.bind(vertexData);
        const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
        indexData = fixture.indexBuffer(indices);
    }

    // A list that draws the full-target quad with the pipeline into a pass.
    void recordQuad(CommandList& list, const Core::SharedPointer<PipelineState>& pipeline,
        const Core::SharedPointer<RenderPass>& pass)
    {
        // Six calls, each recorded as one command if the list accepts it. Pipeline, vertices and
        // indices come before the draw because it uses the state set up to that point.
        list.beginRenderPass(pass, fixture.framebuffer(), false);
        list.usePipelineState(pipeline);
        list.useVertexBinding(binding);
        list.useIndexBuffer(indexData);
        list.drawElements(6, 1, 0, 0, 0);
        list.endRenderPass();
    }

    void submit(const Core::SharedPointer<CommandList>& list)
    {
        // The tests read the target right after this call without waiting, so they rely on the
        // list having finished when it returns.
        fixture.device()->getDefaultCommandQueue()->addCommandList(list);
    }

    // Pixel 0 has its centre on the diagonal shared by the quad's triangles, so both shade it.
    // Without blending that makes no difference; with additive blending one draw counts twice
    // here.
    Rgba8 firstPixel() const { return fixture.colors()[0]; }

    SoftDrawFixture fixture;
    std::vector<TestVertex> vertices;
    Core::SharedPointer<Buffer> vertexData;
    Core::SharedPointer<VertexBinding> binding;
    Core::SharedPointer<Buffer> indexData;
};

TEST_F(SoftCommandListTest, AListAddedTwiceReplaysItsCommands)
{
    PipelineStateDescription description = fixture.pipelineDescription();
    // Adding up makes a second run visible; plain overwriting would give the same pixel both
    // times.
    description.setBlendingStateForAllAttachments({Raster::BlendFactor::One, Raster::BlendFactor::One,
        Raster::BlendOperation::Add, Raster::BlendFactor::One, Raster::BlendFactor::One, Raster::BlendOperation::Add});
    vertices[0].color = vertices[1].color = vertices[2].color = vertices[3].color = {0.25f, 0.25f, 0.25f, 0.25f};
    // The binding was made from this buffer in the constructor, so the new colours have to go into
    // the same buffer to reach the draw.
    vertexData->uploadBufferData(0, vertices.size() * sizeof(TestVertex), vertices.data());
    Core::SharedPointer<PipelineState> pipeline = fixture.device()->createGraphicsPipelineState(description);
    // Neither attachment is cleared, as a clear at the start of the second run would erase the
    // first.
    Core::SharedPointer<RenderPass> pass = fixture.renderPass({false, {}, false, 0.0f});
    Core::SharedPointer<CommandList> list = fixture.newList();
    recordQuad(*list, pipeline, pass);
    list->close();
    submit(list);
    const Rgba8 once = firstPixel();
    // The run leaves the commands in the list. Pixel 0 gains 0.25 from each of two triangles per
    // run, so it goes from about half to full red.
    submit(list);
    EXPECT_GT(firstPixel()[0], once[0]);
    EXPECT_GT(once[0], 0);
}

TEST_F(SoftCommandListTest, AnEmptyListRunsWithoutEffect)
{
    Core::SharedPointer<CommandList> list = fixture.newList();
    submit(list);
    // An empty pointer is accepted as well and does nothing.
    submit({});
    EXPECT_EQ(firstPixel(), (Rgba8{0, 0, 0, 0}));
}

TEST_F(SoftCommandListTest, OnlyGraphicsPipelineStatesAreRecorded)
{
    Core::SharedPointer<RenderPass> pass = fixture.renderPass({});
    Core::SharedPointer<CommandList> list = fixture.newList();
    recordQuad(*list, Core::makeSharedObject<ComputeState>(), pass);
    // Six calls but five commands: the compute state was not recorded. The draw was, yet it finds
    // no pipeline and leaves the target untouched.
    EXPECT_EQ(static_cast<SoftCommandList&>(*list).commands.size(), 5u);
    submit(list);
    EXPECT_EQ(firstPixel(), (Rgba8{0, 0, 0, 0}));
}

TEST_F(SoftCommandListTest, ResetDropsTheCommandsKeepsTheCapacityAndIgnoresTheInitialState)
{
    Core::SharedPointer<PipelineState> pipeline =
        fixture.device()->createGraphicsPipelineState(fixture.pipelineDescription());
    Core::SharedPointer<RenderPass> pass = fixture.renderPass({});
    Core::SharedPointer<CommandList> list = fixture.newList();
    recordQuad(*list, pipeline, pass);
    auto& soft = static_cast<SoftCommandList&>(*list);
    // Read while the commands are still in the list, to show that reset keeps the storage for the
    // next recording.
    const std::uint64_t capacity = soft.commands.capacity();
    // The pipeline passed here is a valid one, so a list that took it up would colour the target
    // in the draw below.
    list->reset({}, pipeline);
    EXPECT_EQ(soft.commands.size(), 0u);
    EXPECT_EQ(soft.commands.capacity(), capacity);

    // Without usePipelineState the draw has no pipeline, whatever reset was given.
    list->beginRenderPass(pass, fixture.framebuffer(), false);
    list->useVertexBinding(binding);
    list->useIndexBuffer(indexData);
    list->drawElements(6, 1, 0, 0, 0);
    submit(list);
    EXPECT_EQ(firstPixel(), (Rgba8{0, 0, 0, 0}));
}

TEST_F(SoftCommandListTest, PassesClearOnlyAttachmentsThatAskForIt)
{
    // Recorded commands hold no references: the passes must outlive the runs.
    Core::SharedPointer<RenderPass> clearing = fixture.renderPass({true, {1, 0, 0, 1}, false, 0.0f});
    // Carries green as its clear colour but doesn't ask for clearing, so any green in the result
    // would mean that the flag was ignored.
    Core::SharedPointer<RenderPass> keeping = fixture.renderPass({false, {0, 1, 0, 1}, false, 0.0f});
    Core::SharedPointer<CommandList> list = fixture.newList();
    // There is no draw in this list: beginning the pass is enough to clear.
    list->beginRenderPass(clearing, fixture.framebuffer(), false);
    submit(list);
    EXPECT_EQ(firstPixel(), (Rgba8{255, 0, 0, 255}));

    list->reset({}, {});
    list->beginRenderPass(keeping, fixture.framebuffer(), false);
    list->beginRenderPass({}, fixture.framebuffer(), false); // an empty pass records nothing
    // Only the pass that keeps its contents is counted. Running it must leave the red of the
    // earlier submission in place.
    EXPECT_EQ(static_cast<SoftCommandList&>(*list).commands.size(), 1u);
    submit(list);
    EXPECT_EQ(firstPixel(), (Rgba8{255, 0, 0, 255}));
}

TEST_F(SoftCommandListTest, DrawsReceiveTheBindingsOfTheirBanks)
{
    ShaderSignatureDescription signatureDescription;
    // Four banks with one uniform buffer each, so that the last one has index 3, the bank the
    // fragment function reads.
    for (int bank = 0; bank < 4; ++bank)
        signatureDescription.addBank({0, {ShaderBindingType::UniformBuffer}});
    Core::SharedPointer<ShaderSignature> signature = fixture.device()->createShaderSignature(signatureDescription);
    Core::SharedPointer<ShaderResourceBinding> resources = signature->createShaderResourceBinding(3);
    const Float4 blue{0, 0, 1, 1};
    BufferDescription uniform;
    uniform.size = sizeof blue;
    Core::SharedPointer<Buffer> colorData = fixture.device()->createBuffer(uniform, &blue);
    resources->bindUniformBuffer(0, colorData);

    PipelineStateDescription description = fixture.pipelineDescription();
    description.fragmentStage = fixture.stageFor(&boundColorFragment);
    Core::SharedPointer<PipelineState> pipeline = fixture.device()->createGraphicsPipelineState(description);
    Core::SharedPointer<RenderPass> pass = fixture.renderPass({});
    Core::SharedPointer<CommandList> list = fixture.newList();
    // Recorded ahead of the pass and the pipeline, so the bindings must survive both until the
    // draw.
    list->useShaderResources(resources);
    recordQuad(*list, pipeline, pass);
    submit(list);
    // The vertices are white, so blue can only have come through the bound buffer.
    EXPECT_EQ(firstPixel(), (Rgba8{0, 0, 255, 255}));
}

TEST_F(SoftCommandListTest, FailuresDuringARunReachTheSubmitterAndReleaseTheLock)
{
    // The pass names one colour attachment more than the framebuffer has views.
    RenderPassAttachmentDescription colors[2];
    Core::SharedPointer<RenderPass> pass = fixture.device()->createRenderPass(colors, nullptr);
    Core::SharedPointer<CommandList> list = fixture.newList();
    list->beginRenderPass(pass, fixture.framebuffer(), false);
    try {
        submit(list);
        FAIL() << "no assertion failure";
    } catch (const Core::AssertionFailure& failure) {
        // The text is compared exactly, including the two spaces after the first word.
        EXPECT_STREQ(failure.message(), "Assertion  FAILED in generated:0:0");
    }
    // Another thread can still submit: the queue's lock was released.
    std::atomic<bool> ran = false;
    // A recursive lock would let the thread that holds it in again, so only another thread can
    // show that it was released. If it were still held, join would wait forever instead of
    // reporting a failure.
    std::thread other([&] {
        submit(fixture.newList());
        ran = true;
    });
    other.join();
    EXPECT_TRUE(ran);
}

TEST_F(SoftCommandListTest, AnEmptyRecordedCommandRaisesWhenRun)
{
    Core::SharedPointer<CommandList> list = fixture.newList();
    // Goes round the recording methods and puts an empty wrapper straight into the list. Its error
    // must pass through the run to the submitter with its message unchanged.
    static_cast<SoftCommandList&>(*list).commands.add(SoftCommand());
    try {
        submit(list);
        FAIL() << "no error";
    } catch (const Core::Error& error) {
        EXPECT_STREQ(error.message(), "Trying to call invalid Basl Function wrapper.");
    }
}

} // namespace
} // namespace Korvel::Graphics::Driver::SoftRenderer::Testing
