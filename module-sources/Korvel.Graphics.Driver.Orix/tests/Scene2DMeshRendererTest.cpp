// The Scene2D renderer on the device over the recording driver: the buffers it makes as meshes
// grow, the scissors and draws of clipped submeshes, and the raster state it draws with.
#include "RecordingDeviceFixture.hpp"

#include "Korvel.Graphics.Driver.Orix/Scene2DMeshRenderer.hpp"

#include "Korvel.Graphics.Driver.Interface/CommandAllocator.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DClipRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DContainerNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTriangleNode.hpp"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

namespace Korvel::Graphics::Driver::Orix {
namespace {

using namespace RecordingOrix;
using Core::SharedPointer;
using Math::Rectangle;
using Scene2D::Scene2DNode;
using ::testing::ElementsAre;

SharedPointer<Scene2DNode> rectangle(const Rectangle& r)
{
    return Scene2D::Scene2DRectangleNode::create(r, {1, 0, 0, 1});
}

// Triangles (3 vertices each) and rectangles (4 each).
SharedPointer<Scene2DNode> shapes(int triangles, int rectangles)
{
    auto tree = Scene2D::Scene2DContainerNode::create();
    for (int i = 0; i < triangles; ++i)
        tree->addChild(
            Scene2D::Scene2DTriangleNode::create({0, 0}, {1, 1, 1, 1}, {4, 0}, {1, 1, 1, 1}, {0, 4}, {1, 1, 1, 1}));
    for (int i = 0; i < rectangles; ++i)
        tree->addChild(rectangle(Rectangle::minMax({0, 0}, {4, 4})));
    return tree;
}

class Scene2DMeshRendererTest : public RecordingDeviceTest {
protected:
    void SetUp() override
    {
        RecordingDeviceTest::SetUp();
        if (HasFatalFailure())
            return;
        const auto allocator =
            device->createCommandAllocator(CommandListType::Direct, device->getDefaultCommandQueue());
        tracker = device->createStateTracker(CommandListType::Direct, allocator);
        ASSERT_TRUE(tracker);
        renderer = Scene2DMeshRenderer::create(device, {64, 48});
        renderer->setStateTracker(tracker);
        clearDriver();
    }

    // (size, usage) of every buffer made since the last look.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> buffersMade()
    {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> made;
        for (const Call& call : callsOf("orixCreateBuffer")) {
            const auto description = valueOf<orix_buffer_description>(call.pointees[1]);
            made.emplace_back(description.size, std::uint32_t(description.usage));
        }
        clearDriver();
        return made;
    }

    SharedPointer<StateTracker> tracker;
    SharedPointer<Scene2DMeshRenderer> renderer;
};

TEST_F(Scene2DMeshRendererTest, BuffersGrowByPowersOfTwoFromSixteenElementsAndAreKept)
{
    using Made = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
    // 9 vertices and 9 indices: room for 16 of each; then the uniform block of 256 bytes.
    renderer->render(shapes(3, 0));
    EXPECT_EQ(buffersMade(), (Made{{16 * 32, 4}, {16 * 2, 8}, {256, 16}}));
    renderer->render(shapes(1, 1));
    EXPECT_EQ(buffersMade(), Made{}) << "7 vertices fit";
    // 17 vertices and 21 indices: 32 of each.
    renderer->render(shapes(3, 2));
    EXPECT_EQ(buffersMade(), (Made{{32 * 32, 4}, {32 * 2, 8}}));
}

TEST_F(Scene2DMeshRendererTest, ClippedSubmeshesDrawUnderTheIntersectionOfTheirClipsAndTheTarget)
{
    auto tree = Scene2D::Scene2DContainerNode::create();
    tree->addChild(rectangle(Rectangle::minMax({0, 0}, {8, 8})));
    tree->addChild(Scene2D::Scene2DClipRectangleNode::create(Rectangle::minMax({10, 10}, {50, 40}),
        Scene2D::Scene2DContainerNode::create()
            ->add(rectangle(Rectangle::minMax({0, 0}, {64, 48})))
            ->add(Scene2D::Scene2DClipRectangleNode::create(
                Rectangle::minMax({30.5f, 30}, {90, 90}), rectangle(Rectangle::minMax({0, 0}, {64, 48}))))));
    // Wholly outside the target: an empty scissor, not one of negative coordinates.
    tree->addChild(Scene2D::Scene2DClipRectangleNode::create(
        Rectangle::minMax({-40, -40}, {-8, -8}), rectangle(Rectangle::minMax({0, 0}, {64, 48}))));
    renderer->render(tree);

    std::vector<std::string> calls;
    for (const std::string& text : callTexts({"orixSetScissor", "orixDrawElements"}))
        calls.push_back(text.substr(0, text.find('(')) + text.substr(text.find(',')));
    // The first submesh keeps the full-target scissor its owner set.
    EXPECT_THAT(calls,
        ElementsAre("orixDrawElements, 6, 1, 0, 0, 0)", "orixSetScissor, 10, 10, 40, 30)",
            "orixDrawElements, 6, 1, 12, 0, 0)", "orixSetScissor, 30, 30, 20, 10)", "orixDrawElements, 6, 1, 24, 0, 0)",
            "orixSetScissor, 0, 0, 0, 0)", "orixDrawElements, 6, 1, 36, 0, 0)"));
}

TEST_F(Scene2DMeshRendererTest, ShapesAreNeitherCulledNorDepthTestedWhateverThePassLeftOnTheTracker)
{
    // As a 3D scene leaves it before its overlay: the 2D projection turns the shapes' winding.
    tracker->setCullMode(CullMode::Back);
    tracker->setDepthTestEnabled(true);
    tracker->setDepthWriteEnabled(true);
    renderer->render(shapes(1, 1));
    ASSERT_FALSE(callsOf("orixDrawElements").empty());
    EXPECT_EQ(tracker->graphicsPipelineDescription().cullMode, CullMode::None);
    EXPECT_FALSE(tracker->graphicsPipelineDescription().depthTestEnabled);
    EXPECT_FALSE(tracker->graphicsPipelineDescription().depthWriteEnabled);
}

} // namespace
} // namespace Korvel::Graphics::Driver::Orix
