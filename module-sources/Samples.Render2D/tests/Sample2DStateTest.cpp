// The 2D sample without a window: the animation and window scale, the hit test through both,
// and the frame's tree.
#include "Render2DSample.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DBorderRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DContainerNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTextNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTransformNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTriangleNode.hpp"

#include "Korvel.Graphics.Core.Raster/Fonts/FontCache.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace Render2DSample {
namespace {

// An empty pointer fails the cast just as a node of another kind does, and the exception ends the
// test there. The reference returned owns nothing, so the tree's root has to outlive it.
template <class Node>
Node& as(const Core::SharedPointer<Scene2D::Scene2DNode>& node)
{
    auto* typed = dynamic_cast<Node*>(node.get());
    if (typed == nullptr)
        throw std::runtime_error("unexpected node kind");
    return *typed;
}

// The columns are those of a turn by -t: the point (1, 0) goes to (100 + cos t, -sin t), so after
// a quarter turn it lies above the origin in a window whose y runs down.
TEST(Sample2DStateTest, TheContentTurnsAboutItsOriginWhichStaysAtOneHundredZero)
{
    Sample2DState state;
    for (const float t : {0.0f, 0.5f, 1.0f, 3.14159265f, 10.0f, 1000.0f}) {
        state.advance(t, 480.0f);
        const Math::AffineTransform2D& a = state.animationTransform;
        // The tolerance for the origin is 0.001 up to t = 10 and grows with t beyond that, to 0.1
        // at t = 1000; the columns keep 1e-6 throughout.
        EXPECT_NEAR(a.translation.x, 100.0f, 1e-3f * std::max(1.0f, t / 10.0f)) << t;
        EXPECT_NEAR(a.translation.y, 0.0f, 1e-3f * std::max(1.0f, t / 10.0f)) << t;
        EXPECT_NEAR(a.column0.x, std::cos(t), 1e-6f);
        EXPECT_NEAR(a.column0.y, -std::sin(t), 1e-6f);
        EXPECT_NEAR(a.column1.x, std::sin(t), 1e-6f);
        EXPECT_NEAR(a.column1.y, std::cos(t), 1e-6f);
        EXPECT_EQ(state.currentTime, t);
    }
}

TEST(Sample2DStateTest, FourHundredEightyCanvasUnitsFillTheWindowHeight)
{
    Sample2DState state;
    // A height of 960 gives the factor 960 / 480 = 2, and 240 gives 0.5. Both are exact in binary,
    // so the points can be compared without a tolerance.
    state.advance(0.0f, 960.0f);
    EXPECT_EQ(state.windowScale.transformPoint({480.0f, 100.0f}), (Math::Float2{960.0f, 200.0f}));
    state.advance(0.0f, 240.0f);
    EXPECT_EQ(state.windowScale.transformPoint({480.0f, 100.0f}), (Math::Float2{240.0f, 50.0f}));
}

TEST(Sample2DStateTest, ThePointerOverTheTurnedRectangleChangesItsColourOnlyWhenItMoves)
{
    Sample2DState state;
    const Math::Color inside = state.insideColor;
    const Math::Color outside = state.outsideColor;
    struct Case {
        float t, height;
        Math::Int2 pointer;
        bool inside;
    };
    const Case cases[] = {
        {0.0f, 480.0f, {80, 10}, true}, // the rectangle lies at (75, 5)-(275, 105)
        {0.0f, 480.0f, {70, 10}, false},
        {0.0f, 480.0f, {75, 5}, true}, // borders included
        {0.0f, 480.0f, {275, 106}, false},
        {0.0f, 960.0f, {160, 20}, true}, // twice the size
        {0.0f, 960.0f, {80, 10}, false},
        {1.5707964f, 480.0f, {150, 10}, true}, // a quarter turn: (105, -175)-(205, 25)
        {1.5707964f, 480.0f, {150, 30}, false},
        {1.5707964f, 480.0f, {80, 10}, false},
    };
    for (const Case& c : cases) {
        // The transforms must be set before the pointer is tested, since the test goes back
        // through both. At height 960 the pixel (160, 20) is (80, 10) on the canvas and (-20, 10)
        // in the content, where the rectangle spans x -25 to 175 and y 5 to 105. After the quarter
        // turn (150, 10) comes back as (-10, 50), inside, but (150, 30) as (-30, 50), past the
        // left edge.
        state.advance(c.t, c.height);
        state.pointerMovedTo(c.pointer);
        EXPECT_EQ(state.backgroundColor, c.inside ? inside : outside)
            << c.t << " " << c.height << " " << c.pointer.x << ", " << c.pointer.y;
    }

    // At rest, the pointer keeps the colour while the rectangle turns away.
    state.advance(0.0f, 480.0f);
    state.pointerMovedTo({80, 10});
    // The table's last case shows that (80, 10) is off the rectangle after this quarter turn, so
    // the colour stays only because advance leaves it alone.
    state.advance(1.5707964f, 480.0f);
    EXPECT_EQ(state.backgroundColor, inside);
}

TEST(Sample2DStateTest, TheFrameHoldsTheTurningContentAndTheTimesUnderTheWindowScale)
{
    Sample2DState state;
    state.advance(0.2f, 480.0f);
    state.renderingTime = 0.004f;
    const Core::SharedPointer<Korvel::Graphics::Raster::FontFamily> family =
        Korvel::Graphics::Raster::defaultFontFamily();
    const Core::SharedPointer<Korvel::Graphics::Raster::FontFace> font =
        family && family->regular ? family->regular->faceForSize(24)
                                  : Core::SharedPointer<Korvel::Graphics::Raster::FontFace>();

    // Without a font: the shapes alone.
    {
        const Core::SharedPointer<Scene2D::Scene2DNode> root = buildFrameScene(state, {});
        const auto& scale = as<Scene2D::Scene2DTransformNode>(root);
        EXPECT_EQ(scale.transform, state.windowScale);
        // Without text the animation node hangs directly under the scale; with a font, further
        // down, a container between them holds the animation and the times side by side.
        const auto& animation = as<Scene2D::Scene2DTransformNode>(scale.child);
        EXPECT_EQ(animation.transform, state.animationTransform);
        const auto& content = as<Scene2D::Scene2DContainerNode>(animation.child);
        ASSERT_EQ(content.children.size(), 3u);
        const auto& rectangle = as<Scene2D::Scene2DRectangleNode>(content.children.at(0));
        EXPECT_EQ(rectangle.rectangle, state.contentRectangle);
        EXPECT_EQ(rectangle.colors.minXMinY, state.backgroundColor);
        const auto& border = as<Scene2D::Scene2DBorderRectangleNode>(content.children.at(1));
        EXPECT_EQ(border.rectangle, state.contentRectangle);
        EXPECT_EQ(border.borderWidths, (Math::Float4{4.0f, 4.0f, 4.0f, 4.0f}));
        const auto& triangle = as<Scene2D::Scene2DTriangleNode>(content.children.at(2));
        // With the content's origin at (100, 0), this corner shows at (340, 50) at time 0.
        EXPECT_EQ(triangle.p3, (Math::Float2{240.0f, 50.0f}));
        EXPECT_EQ(triangle.c2, (Math::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    }
    if (!font)
        GTEST_SKIP() << "no regular face in the default font family";
    const Core::SharedPointer<Scene2D::Scene2DNode> root = buildFrameScene(state, font);
    const auto& frame = as<Scene2D::Scene2DContainerNode>(as<Scene2D::Scene2DTransformNode>(root).child);
    ASSERT_EQ(frame.children.size(), 2u);
    const auto& content =
        as<Scene2D::Scene2DContainerNode>(as<Scene2D::Scene2DTransformNode>(frame.children.at(0)).child);
    ASSERT_EQ(content.children.size(), 4u);
    const auto& hello = as<Scene2D::Scene2DTextNode>(content.children.at(3));
    EXPECT_EQ(std::string(hello.text.view()), "Hello World");
    // The cosine's angle is 1 radian at 0.2 seconds, which makes the green about 0.77; half a
    // cosine plus a half stays between 0 and 1.
    EXPECT_NEAR(hello.color.y, 0.5f * std::cos(1.0f) + 0.5f, 1e-6f);
    const auto& times = as<Scene2D::Scene2DTextNode>(frame.children.at(1));
    // The rendering time is kept in seconds and printed in milliseconds, 0.004 as 4.0, and no line
    // break follows the last line.
    EXPECT_EQ(std::string(times.text.view()), "Current time 0.2\r\nRendering time 4.0 ms");
    EXPECT_EQ(times.color, (Math::Color{0.0f, 1.0f, 0.0f, 1.0f}));
}

} // namespace
} // namespace Render2DSample
