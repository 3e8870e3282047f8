/*
 * Checks the scene nodes by themselves, without a canvas: which visitor operation each kind calls,
 * how add() gathers nodes into a container, and what the builders store in their fields. A
 * recording visitor stands in for the drawing one, so dispatch is observed as a list of names. The
 * remaining tests read the nodes' public fields directly.
 */
#include "Korvel.Graphics.Core.Scene2D/Scene2DBlendingModeNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DBorderRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DClipRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DContainerNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DNodeVisitor.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTextNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTexturedRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTransformNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTriangleNode.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Korvel::Graphics::Scene2D;
using Korvel::Core::SharedPointer;
using Korvel::Graphics::Math::Color;
using Korvel::Graphics::Math::Float2;
using Korvel::Graphics::Math::Float4;
using Korvel::Graphics::Math::Rectangle;

const Color red{1, 0, 0, 1};
const Rectangle square = Rectangle::minMax({0, 0}, {4, 4});

// Each operation only appends its label and never visits a child, so the list holds exactly the
// calls that accepting the nodes made.
class RecordingVisitor final : public Scene2DNodeVisitor {
public:
    void visitBlendingModeNode(Scene2DBlendingModeNode&) override { seen.push_back("blending mode"); }
    void visitBorderRectangleNode(Scene2DBorderRectangleNode&) override { seen.push_back("border"); }
    void visitClipRectangleNode(Scene2DClipRectangleNode&) override { seen.push_back("clip"); }
    void visitContainerNode(Scene2DContainerNode&) override { seen.push_back("container"); }
    void visitRectangleNode(Scene2DRectangleNode&) override { seen.push_back("rectangle"); }
    void visitTriangleNode(Scene2DTriangleNode&) override { seen.push_back("triangle"); }
    void visitTextNode(Scene2DTextNode&) override { seen.push_back("text"); }
    void visitTexturedRectangleNode(Scene2DTexturedRectangleNode&) override { seen.push_back("textured"); }
    void visitTransformNode(Scene2DTransformNode&) override { seen.push_back("transform"); }
    std::vector<std::string> seen;
};

TEST(Scene2DNodeTest, EachKindReachesItsOwnOperationAndNodesDoNotWalkChildren)
{
    // The same rectangle is the child of the blending mode, clip and transform nodes and also
    // stands in the list once itself. If those nodes walked their children, "rectangle" would be
    // recorded four times instead of once.
    auto rectangle = Scene2DRectangleNode::create(square, red);
    auto face = Korvel::Core::makeSharedObject<Korvel::Graphics::Raster::FontFace>();
    SharedPointer<Scene2DNode> nodes[] = {
        Scene2DBlendingModeNode::create(Korvel::Graphics::Raster::BlendingMode::Replace, rectangle),
        Scene2DBorderRectangleNode::createOnePixel(square, red),
        Scene2DClipRectangleNode::create(square, rectangle),
        Scene2DContainerNode::create(),
        rectangle,
        Scene2DTriangleNode::create({0, 0}, red, {1, 0}, red, {0, 1}, red),
        Scene2DTextNode::createAtPoint("a", 1, {0, 0}, face, red),
        Scene2DTexturedRectangleNode::create({}, square),
        Scene2DTransformNode::createTranslation({1, 1}, rectangle),
    };
    RecordingVisitor visitor;
    for (const auto& node : nodes)
        Scene2DNode::acceptIfPresent(visitor, node);
    // A null node must be skipped silently; a call made for it would add a tenth entry to the
    // list.
    Scene2DNode::acceptIfPresent(visitor, {});
    EXPECT_EQ(visitor.seen, (std::vector<std::string>{"blending mode", "border", "clip", "container", "rectangle",
                                "triangle", "text", "textured", "transform"}));
}

TEST(Scene2DNodeTest, AddMakesOneContainerInOrder)
{
    auto a = Scene2DRectangleNode::create(square, red);
    auto b = Scene2DRectangleNode::create(square, red);
    auto c = Scene2DRectangleNode::create(square, red);
    // Adding nothing answers the node itself and makes no container.
    EXPECT_EQ(a->add({}), a);

    // Neither operand is a container, so a new one is made to hold both.
    SharedPointer<Scene2DNode> pair = a->add(b);
    auto* container = dynamic_cast<Scene2DContainerNode*>(pair.get());
    // Stops the test here if the cast failed, since the container is dereferenced below.
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(pair->add(c), pair) << "a container appends and answers itself";
    EXPECT_EQ(pair->add({}), pair);
    // Three rather than four: the null added just before left no empty entry.
    ASSERT_EQ(container->children.size(), 3u);
    EXPECT_EQ(container->children[0], a);
    EXPECT_EQ(container->children[1], b);
    EXPECT_EQ(container->children[2], c);

    // addChild() ignores null as well, not only add().
    container->addChild({});
    EXPECT_EQ(container->children.size(), 3u);
}

TEST(Scene2DNodeTest, BuildersFillTheirFields)
{
    // The bounds take the extremes over all corners: x runs over 0, 10 and 3, y over 0, 5 and -2,
    // which gives (0, -2)-(10, 5). The lowest y comes from the last corner, so bounds built from
    // the first two would fail.
    auto triangle = Scene2DTriangleNode::create({0, 0}, red, {10, 5}, red, {3, -2}, red);
    EXPECT_EQ(triangle->bounds, Rectangle::minMax({0, -2}, {10, 5}));

    auto border = Scene2DBorderRectangleNode::createOnePixel(square, red);
    EXPECT_EQ(border->borderWidths, (Float4{1, 1, 1, 1}));
    // A single width is spread to all four sides.
    EXPECT_EQ(Scene2DBorderRectangleNode::create(square, red, 5)->borderWidths, (Float4{5, 5, 5, 5}));

    const Color blue{0, 0, 1, 1};
    // The first colour goes to both minimum-y corners and the second to both maximum-y corners,
    // the pattern the canvas visitor recognises as a vertical gradient.
    auto gradient = Scene2DRectangleNode::createVerticalGradient(square, red, blue);
    EXPECT_EQ(gradient->colors.minXMinY, red);
    EXPECT_EQ(gradient->colors.maxXMinY, red);
    EXPECT_EQ(gradient->colors.minXMaxY, blue);
    EXPECT_EQ(gradient->colors.maxXMaxY, blue);

    // The columns stay those of the identity, so only the offset moves anything. A null child is
    // accepted.
    auto transform = Scene2DTransformNode::createTranslation({3, 4}, {});
    EXPECT_EQ(transform->transform.column0, (Float2{1, 0}));
    EXPECT_EQ(transform->transform.column1, (Float2{0, 1}));
    EXPECT_EQ(transform->transform.translation, (Float2{3, 4}));
}

TEST(Scene2DNodeTest, TextNodesStartOnTheFacesBaseline)
{
    auto face = Korvel::Core::makeSharedObject<Korvel::Graphics::Raster::FontFace>();
    face->ascender = 12;
    // The text has a zero byte inside and is 8 bytes long without its terminator. The length is
    // passed explicitly because a search for the terminator would stop after "Hi".
    const char text[] = "Hi\0there";
    auto node = Scene2DTextNode::createInRectangle(text, 8, Rectangle::minMax({10, 20}, {100, 40}), face, red);
    ASSERT_TRUE(node);
    // The pen starts at the rectangle's left edge, and the ascender is added to its minimum y: 20
    // + 12 = 32.
    EXPECT_EQ(node->layoutState.pen, (Float2{10, 32}));
    EXPECT_EQ(node->layoutState.lineStart, (Float2{10, 32}));
    EXPECT_EQ(node->layoutState.tabWidth, 4u);
    EXPECT_EQ(node->layoutState.previousCharacter, 0u);
    EXPECT_EQ(std::string(node->text.data(), node->text.size()), std::string(text, 8)) << "bytes are copied as given";

    // Without a face no node is made, so callers must expect null.
    EXPECT_FALSE(Scene2DTextNode::createInRectangle("Hi", 2, square, {}, red));
    // A point is treated like a rectangle's top left corner: 6 + 12 = 18.
    EXPECT_EQ(Scene2DTextNode::createAtPoint("Hi", 2, {5, 6}, face, red)->layoutState.pen, (Float2{5, 18}));
}

} // namespace
