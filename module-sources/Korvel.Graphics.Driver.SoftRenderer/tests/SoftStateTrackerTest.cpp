// The engine's road on the software device: a state tracker over a software list builds its
// pipelines through the device's caches, and the queue runs the list behind the tracker.
#include "Korvel.Graphics.Driver.SoftRenderer/testing/SoftDrawFixture.hpp"

#include "Korvel.Graphics.Driver.Common/StateTracker.hpp"
#include "Korvel.Graphics.Driver.Interface/CompareFunction.hpp"

#include <gtest/gtest.h>

namespace Korvel::Graphics::Driver::SoftRenderer::Testing {
namespace {

// Entry points as the shader tables lay them out: record, then its module.
extern const ShaderEntryPointWithModule vertexRecord;
extern const ShaderEntryPointWithModule fragmentRecord;
// The record holds a pointer to its own module member, so it must stay where it is: a copy would
// still point at the module of the original. Static storage also keeps the entry points valid for
// as long as a tracker refers to them.
const ShaderEntryPointWithModule vertexRecord{
    {&vertexRecord.module, &passThroughVertex, "Testing::passThroughVertex", ShaderStage::Vertex, {}, {}}, {}};
const ShaderEntryPointWithModule fragmentRecord{
    {&fragmentRecord.module, &colorFragment, "Testing::colorFragment", ShaderStage::Fragment, {}, {}}, {}};

TEST(SoftStateTrackerTest, TrackedDrawsRunThroughTheQueue)
{
    SoftDrawFixture fixture;
    const Math::Float4 green{0, 1, 0, 1};
    // In pixels, the triangle covers the half of the 64 x 64 target around the corner (0, 0). The
    // opposite corner lies outside it, so one draw leaves both drawn and untouched pixels to
    // check.
    const TestVertex vertices[] = {{fixture.at(0, 0), green}, {fixture.at(64, 0), green}, {fixture.at(0, 64), green}};
    Core::SharedPointer<Buffer> vertexData = fixture.vertexBuffer(vertices);
    Core::SharedPointer<VertexBinding> binding = fixture.bind(vertexData);
    Core::SharedPointer<RenderPass> pass = fixture.renderPass({true, {0, 0, 0, 1}, true, 0.0f});
    Core::SharedPointer<CommandAllocator> allocator =
        fixture.device()->createCommandAllocator(CommandListType::Direct, {});
    Core::SharedPointer<StateTracker> tracker =
        fixture.device()->createStateTracker(CommandListType::Direct, allocator);
    ASSERT_TRUE(tracker);

    tracker->beginRenderPass(pass, fixture.framebuffer(), false);
    // State is gathered call by call and takes effect with the draw. Everything from here to
    // useVertexBinding must therefore come before drawArrays, and the draw itself must lie between
    // beginRenderPass and endRenderPass.
    tracker->setVertexStageFromEntryPoint(&vertexRecord.entryPoint);
    tracker->setFragmentStageFromEntryPoint(&fragmentRecord.entryPoint);
    tracker->setPrimitiveType(PrimitiveTopology::Triangles);
    tracker->setVertexLayout(fixture.layout());
    tracker->setDepthTestEnabled(true);
    tracker->setDepthWriteEnabled(true);
    // The triangle's depth of 0.5 has to be at least the stored depth to pass, and with depth
    // writes on it then replaces that depth, which the last check reads back.
    tracker->setDepthFunction(CompareFunction::GreaterEqual);
    tracker->useVertexBinding(binding);
    tracker->drawArrays(3, 1, 0, 0);
    tracker->endRenderPass();
    tracker->close();
    // The queue is given the tracker itself, as if it were a command list, and only after close().
    // The colours and depths are read after this call, once the list has been submitted.
    fixture.device()->getDefaultCommandQueue()->addCommandList(tracker);

    const std::vector<Rgba8> colors = fixture.colors();
    EXPECT_EQ(colors[0], (Rgba8{0, 255, 0, 255}));
    // Index 4095 is the pixel (63, 63), outside the triangle, so it shows the black of the render
    // pass and not the green of the vertices.
    EXPECT_EQ(colors[64 * 64 - 1], (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(fixture.depths()[0], 0.5f);
}

} // namespace
} // namespace Korvel::Graphics::Driver::SoftRenderer::Testing
