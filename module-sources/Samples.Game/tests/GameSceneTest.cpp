// A frame's Scene2D tree: where the camera puts the world, and the overlay's bar and text.
#include "GameScene.hpp"
#include "GameTestSupport.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DContainerNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTransformNode.hpp"

#include <gtest/gtest.h>

#include <string>

namespace GameSample {
namespace {

using Scene2D::Scene2DContainerNode;
using Scene2D::Scene2DRectangleNode;
using Scene2D::Scene2DTransformNode;

// Casts a node to the kind the test expects. A wrong kind or an empty pointer makes dynamic_cast
// give null, and the throw then fails the test before anything is read through it. The result
// refers into the tree, so the caller has to keep the tree's pointer alive, as the tests do with a
// named variable.
template <class Node>
Node& as(const Core::SharedPointer<Scene2D::Scene2DNode>& node)
{
    auto* typed = dynamic_cast<Node*>(node.get());
    if (typed == nullptr)
        throw std::runtime_error("unexpected node kind");
    return *typed;
}

void expectNear(Math::Float2 actual, Math::Float2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// Ten units over 480 pixels make 48 pixels a unit. The player's centre lands at 0.3 and 0.7 of the
// height, (144, 336).
TEST(GameSceneTest, TheCameraKeepsThePlayerLowerLeftAndShowsTenUnitsOfHeight)
{
    GameWorld world;
    addFloor(world);
    Player& player = addPlayerOnFloor(world, 7.0f);
    const Core::SharedPointer<Scene2D::Scene2DNode> tree = buildWorldNode(world, 480.0f);
    const auto& view = as<Scene2DTransformNode>(tree);
    expectNear(view.transform.transformPoint(player.centre), {144.0f, 336.0f});
    // World y goes up and window y goes down: 7 units above the player is 336 pixels higher, at
    // the top edge, and 3 units to the right is 144 pixels further, at 288.
    expectNear(view.transform.transformPoint(player.centre + Math::Float2{3.0f, 7.0f}), {0.0f + 480.0f * 0.6f, 0.0f});
    expectNear(view.transform.transformPoint(player.centre + Math::Float2{-3.0f, -3.0f}), {0.0f, 480.0f});

    // Every entity in order, as a rectangle of its box in its colour.
    const auto& content = as<Scene2DContainerNode>(view.child);
    ASSERT_EQ(content.children.size(), 2u);
    const auto& floor = as<Scene2DRectangleNode>(content.children.at(0));
    EXPECT_EQ(floor.rectangle, world.entities().at(0)->box());
    EXPECT_EQ(as<Scene2DRectangleNode>(content.children.at(1)).rectangle, player.box());
    EXPECT_EQ(floor.colors.minXMinY, grey);

    // A taller window shows the same world, larger.
    const Core::SharedPointer<Scene2D::Scene2DNode> tallTree = buildWorldNode(world, 960.0f);
    const auto& tall = as<Scene2DTransformNode>(tallTree);
    // The scale is now 96 pixels a unit, so both coordinates double.
    expectNear(tall.transform.transformPoint(player.centre), {288.0f, 672.0f});
}

// The overlay is laid out for a height of 480, so a window 240 high halves it.
TEST(GameSceneTest, TheOverlayShowsTheHealthBarAndTheTimesScaledToTheWindow)
{
    GameWorld world;
    addFloor(world);
    // Set after the helper has settled the player, on a player created with 100 health.
    addPlayerOnFloor(world).health = 40.0f;
    const Core::SharedPointer<Scene2D::Scene2DNode> tree = buildOverlayNode(world, 240.0f, {}, {});
    const auto& overlay = as<Scene2DTransformNode>(tree);
    expectNear(overlay.transform.transformPoint({480.0f, 480.0f}), {240.0f, 240.0f});
    const auto& content = as<Scene2DContainerNode>(overlay.child);
    ASSERT_EQ(content.children.size(), 1u) << "without a font, no text";
    const auto& bar = as<Scene2DContainerNode>(content.children.at(0));
    ASSERT_EQ(bar.children.size(), 2u);
    EXPECT_EQ(as<Scene2DRectangleNode>(bar.children.at(0)).rectangle, (Math::Rectangle{{20, 20}, {270, 35}}));
    // The full bar is 250 wide, from 20 to 270. With 40 of 100 health the filled part is 100 wide
    // and ends at 120.
    EXPECT_EQ(as<Scene2DRectangleNode>(bar.children.at(1)).rectangle, (Math::Rectangle{{20, 20}, {120, 35}}));
    EXPECT_EQ(as<Scene2DRectangleNode>(bar.children.at(1)).colors.minXMinY, (Math::Color{1.0f, 0.6f, 0.0f, 1.0f}));
}

// Times come in as seconds and are shown with one decimal: 0.0125 becomes 12.5. The strings are
// compared exactly, line break and spaces included.
TEST(GameSceneTest, TheTimesAreWrittenInMilliseconds)
{
    EXPECT_EQ(std::string(timingText({0.0125f, 0.002f}).view()), "Update time 12.5ms\r\nRendering time 2.0 ms");
    EXPECT_EQ(std::string(timingText({}).view()), "Update time 0.0ms\r\nRendering time 0.0 ms");
}

} // namespace
} // namespace GameSample
