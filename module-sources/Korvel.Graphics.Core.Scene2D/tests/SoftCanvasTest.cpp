// Scene2D trees drawn by the software canvas into small forms, checked against pixel masks.
#include "CanvasFixture.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DBlendingModeNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DBorderRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DClipRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DContainerNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTexturedRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTransformNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTriangleNode.hpp"

#include "Korvel.Core/Error.hpp"
#include "Korvel.Core/ObjectFactory.hpp"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace Korvel::Graphics::Scene2D;
using namespace Scene2DTesting;
using Korvel::Core::makeSharedObject;
using Korvel::Graphics::Math::Float2;
using Korvel::Graphics::Math::Rectangle;
using Mask = std::vector<std::string>;

const Color red{1, 0, 0, 1};
const Color blue{0, 0, 1, 1};

// The bytes are widened to int, so that a failed comparison prints numbers instead of characters,
// and a whole pixel compares with one ==.
std::array<int, 4> rgbaAt(const Form& form, int x, int y)
{
    const std::uint8_t* p = pixelAt(form, x, y);
    return {p[0], p[1], p[2], p[3]};
}

// 2 x 2: red, green / blue, white (top row first), all opaque.
SharedPointer<FormImage> quadrantImage()
{
    auto image = makeSharedObject<FormImage>();
    image->form = rgbaForm(2, 2);
    const std::uint8_t texels[2][2][4] = {
        {{255, 0, 0, 255}, {0, 255, 0, 255}}, {{0, 0, 255, 255}, {255, 255, 255, 255}}};
    // Each row is reached through row(y), so the copy assumes nothing about the distance between
    // rows; 4 * x steps over the texels to the left, four bytes each.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            std::copy(texels[y][x], texels[y][x] + 4, image->form->row(y) + 4 * x);
    return image;
}

// Raises when it is drawn.
class FailingNode : public Scene2DNode {
    KORVEL_CLASS(FailingNode, Scene2DNode)

public:
    // The visitor is ignored: the error leaves from inside the accept calls of the enclosing
    // nodes, while whatever they set up for this child is still in force.
    void accept(Scene2DNodeVisitor&) override { Korvel::Core::raiseError("drawing failed"); }
};

TEST(SoftCanvasTest, RectangleFillsFlooredCornersAndClipsLimitIt)
{
    const Mask square{
        "####....",
        "####....",
        "####....",
        "####....",
        "........",
        "........",
    };
    EXPECT_EQ(maskOf(*draw(Scene2DRectangleNode::create(Rectangle::minMax({0, 0}, {4, 4}), red), 8, 6)), square);
    // The corners floor to (0, 0) and (4, 4), and the max corner is exclusive, so pixels 0 to 3
    // are filled as before. Rounding the max corner up would add a row and a column at 4.
    EXPECT_EQ(
        maskOf(*draw(Scene2DRectangleNode::create(Rectangle::minMax({0.5f, 0.5f}, {4.5f, 4.5f}), red), 8, 6)), square);

    // The clip holds for its child only: the rectangle after it reaches the whole surface.
    auto tree = Scene2DContainerNode::create();
    // A clip from 1 to 3 leaves columns and rows 1 and 2 of the red square. The blue rectangle
    // lies wholly outside it, at columns 6 and 7, and would vanish if the clip outlived its child.
    tree->addChild(Scene2DClipRectangleNode::create(
        Rectangle::minMax({1, 1}, {3, 3}), Scene2DRectangleNode::create(Rectangle::minMax({0, 0}, {4, 4}), red)));
    tree->addChild(Scene2DRectangleNode::create(Rectangle::minMax({6, 0}, {8, 6}), blue));
    EXPECT_EQ(maskOf(*draw(tree, 8, 6)), (Mask{
                                             "......##",
                                             ".##...##",
                                             ".##...##",
                                             "......##",
                                             "......##",
                                             "......##",
                                         }));

    // Clips are taken through the transform and narrow each other.
    auto nested = Scene2DTransformNode::createTranslation(
        {2, 0}, Scene2DClipRectangleNode::create(Rectangle::minMax({0, 0}, {3, 6}),
                    Scene2DClipRectangleNode::create(Rectangle::minMax({1, 2}, {8, 8}),
                        Scene2DRectangleNode::create(Rectangle::minMax({-10, -10}, {20, 20}), red))));
    // Moved by 2 in x, the outer clip spans columns 2 to 5 and the inner one 3 to 10, which leaves
    // columns 3 and 4. In y the inner clip starts at row 2 and the outer one ends before row 6,
    // which leaves rows 2 to 5.
    EXPECT_EQ(maskOf(*draw(nested, 8, 6)), (Mask{
                                               "........",
                                               "........",
                                               "...##...",
                                               "...##...",
                                               "...##...",
                                               "...##...",
                                           }));
}

TEST(SoftCanvasTest, BorderIsAOnePixelOutlineWhateverItsWidth)
{
    // A border really 5 wide would fill the 10 x 10 rectangle completely. The form is one pixel
    // larger than the rectangle, so that the free row and column 10 show the max corner to be
    // exclusive.
    auto form = draw(Scene2DBorderRectangleNode::create(Rectangle::minMax({0, 0}, {10, 10}), red, 5), 11, 11);
    EXPECT_EQ(maskOf(*form), (Mask{
                                 "##########.",
                                 "#........#.",
                                 "#........#.",
                                 "#........#.",
                                 "#........#.",
                                 "#........#.",
                                 "#........#.",
                                 "#........#.",
                                 "#........#.",
                                 "##########.",
                                 "...........",
                             }));
    // A mask shows red and blue alike as '#', so the colour needs its own check. The corner is
    // chosen because lines leave out their end pixel, which makes it the one an outline built of
    // lines could miss.
    EXPECT_EQ(rgbaAt(*form, 9, 9), (std::array<int, 4>{255, 0, 0, 255}));
    // Empty rectangles and invisible colours draw nothing.
    EXPECT_EQ(maskOf(*draw(Scene2DBorderRectangleNode::create(Rectangle::minMax({5, 5}, {2, 2}), red, 1), 3, 3)),
        (Mask{"...", "...", "..."}));
    EXPECT_EQ(maskOf(*draw(Scene2DRectangleNode::create(Rectangle::minMax({0, 0}, {3, 3}), Color{1, 1, 1, 0}), 3, 3)),
        (Mask{"...", "...", "..."}));
}

TEST(SoftCanvasTest, LinesLeaveOutTheirEndPixel)
{
    auto form = rgbaForm(6, 2);
    // Declared before the canvas and so destroyed after it: releasing the canvas still reaches the
    // target to end the drawing.
    FormTarget target(form);
    auto canvas = SoftCanvas::create(target);
    canvas->setSolidColor(red);
    // From 0 to 5 the line covers columns 0 to 4. The next line starts where it ends, so its only
    // pixel is the one left out, and row 1 stays empty.
    canvas->drawLine({0, 0}, {5, 0});
    canvas->drawLine({3, 1}, {3, 1});
    EXPECT_EQ(maskOf(*form), (Mask{"#####.", "......"}));
}

TEST(SoftCanvasTest, TrianglesInterpolateAndSkipDegenerateOnes)
{
    // The three corners lie on one line, so the triangle has no area and not even the pixels along
    // that line are drawn.
    EXPECT_EQ(maskOf(*draw(Scene2DTriangleNode::create({0, 0}, red, {2, 2}, red, {4, 4}, red), 4, 4)),
        (Mask{"....", "....", "....", "...."}));

    // Counter-clockwise and clockwise windings fill the same pixels.
    const Mask half{
        "#...",
        "##..",
        "###.",
        "####",
    };
    // The expected pixels are those with x <= y, the diagonal included: row 0 has one and row 3
    // has four. The next check swaps the last two corners, which reverses the winding and leaves
    // the area as it was.
    EXPECT_EQ(maskOf(*draw(Scene2DTriangleNode::create({0, 0}, red, {0, 4}, red, {4, 4}, red), 4, 4)), half);
    EXPECT_EQ(maskOf(*draw(Scene2DTriangleNode::create({0, 0}, red, {4, 4}, red, {0, 4}, red), 4, 4)), half);

    // One corner differs: two triangles sharing the (max.x, min.y)-(min.x, max.y) diagonal;
    // pixels on the diagonal belong to the second one, drawn last.
    auto corner = Scene2DRectangleNode::create(Rectangle::minMax({0, 0}, {4, 4}), red);
    // The other three corners keep the red given to create, so blue can only come from the
    // triangle that holds (4, 4).
    corner->colors.maxXMaxY = blue;
    auto form = draw(corner, 4, 4);
    EXPECT_EQ(rgbaAt(*form, 0, 0), (std::array<int, 4>{255, 0, 0, 255}));
    // The centre (1.5, 2.5) lies on the line from (4, 0) to (0, 4), where the blue corner has
    // weight zero.
    EXPECT_EQ(rgbaAt(*form, 1, 2)[2], 0) << "on the diagonal, from red corners only";
    // At the centre (3.5, 3.5) blue weighs (3.5 + 3.5 - 4) / 4 = 0.75, about 191 of 255. Taken at
    // (3, 3) it would weigh 0.5, about 128, and miss the bound.
    EXPECT_GT(rgbaAt(*form, 3, 3)[2], 150);
    EXPECT_EQ(maskOf(*form), (Mask{"####", "####", "####", "####"}));
}

TEST(SoftCanvasTest, VerticalGradientRunsFromTopToBottomRow)
{
    auto form = draw(Scene2DRectangleNode::createVerticalGradient(Rectangle::minMax({0, 0}, {2, 4}), red, blue), 2, 4);
    // Parameter y / 4 at the integer row coordinate.
    for (int y = 0; y < 4; ++y) {
        // Row 1 expects red 191.25 and blue 63.75, row 3 the reverse, so pure blue is not reached
        // inside the form. The tolerance of 1 admits either way of rounding to a byte.
        const auto pixel = rgbaAt(*form, 1, y);
        EXPECT_NEAR(pixel[0], 255 * (1 - y / 4.0), 1.0) << y;
        EXPECT_NEAR(pixel[2], 255 * (y / 4.0), 1.0) << y;
    }
}

TEST(SoftCanvasTest, ImagesOfTheirOwnSizeAreBlendedOrCopiedAtTheFlooredCorner)
{
    auto image = quadrantImage();
    auto place = [&](int mode) {
        // The rectangle measures 2 x 2 like the image, so nothing is stretched, and its min corner
        // (1.5, 1.2) floors to (1, 1): the image lands on columns and rows 1 and 2.
        return Scene2DBlendingModeNode::create(Korvel::Graphics::Raster::BlendingMode(mode),
            Scene2DTexturedRectangleNode::create(image, Rectangle::minMax({1.5f, 1.2f}, {3.5f, 3.2f})));
    };
    const Mask placed{"....", ".##.", ".##.", "...."};
    auto blended = draw(place(4), 4, 4);
    EXPECT_EQ(maskOf(*blended), placed);
    EXPECT_EQ(rgbaAt(*blended, 1, 1), (std::array<int, 4>{255, 0, 0, 255}));
    // Blue is the first texel of the image's second row; finding it below the red one shows that
    // the rows are not flipped.
    EXPECT_EQ(rgbaAt(*blended, 1, 2), (std::array<int, 4>{0, 0, 255, 255}));
    // The texels are opaque and the form starts transparent, so copying has to give the same
    // picture as blending.
    auto copied = draw(place(0), 4, 4);
    EXPECT_EQ(maskOf(*copied), placed);
    EXPECT_EQ(rgbaAt(*copied, 2, 1), (std::array<int, 4>{0, 255, 0, 255}));
    // With this mode the same image at the same place leaves the form untouched.
    EXPECT_EQ(maskOf(*draw(place(2), 4, 4)), (Mask{"....", "....", "....", "...."}));

    // Images that are not texture images, and images without pixels, draw nothing.
    auto plain = makeSharedObject<Korvel::Graphics::Raster::DrawableImage>();
    EXPECT_EQ(maskOf(*draw(Scene2DTexturedRectangleNode::create(plain, Rectangle::minMax({0, 0}, {4, 4})), 4, 4)),
        (Mask{"....", "....", "....", "...."}));
}

TEST(SoftCanvasTest, StretchedImagesSampleTheirNearestTexel)
{
    auto image = quadrantImage();
    const std::array<int, 4> r{255, 0, 0, 255}, g{0, 255, 0, 255}, b{0, 0, 255, 255}, w{255, 255, 255, 255};
    // Each texel covers a block of 2 x 2 pixels, so pixel (x, y) shows texel (x / 2, y / 2): (3,
    // 1) gives texel (1, 0), green. The comparisons are exact, so a mix of neighbouring texels
    // would fail.
    auto check = [&](const SharedPointer<Form>& form) {
        EXPECT_EQ(rgbaAt(*form, 0, 0), r);
        EXPECT_EQ(rgbaAt(*form, 3, 1), g);
        EXPECT_EQ(rgbaAt(*form, 1, 3), b);
        EXPECT_EQ(rgbaAt(*form, 2, 2), w);
        EXPECT_EQ(maskOf(*form), (Mask{"####", "####", "####", "####"}));
    };
    // A rectangle twice the image's size, and the image's size under a scale of two.
    check(draw(Scene2DTexturedRectangleNode::create(image, Rectangle::minMax({0, 0}, {4, 4})), 4, 4));
    check(draw(Scene2DTransformNode::create({2, 0}, {0, 2}, {0, 0},
                   Scene2DTexturedRectangleNode::create(image, Rectangle::minMax({0, 0}, {2, 2}))),
        4, 4));
}

TEST(SoftCanvasTest, StretchedImagesBlendEveryPixelOnce)
{
    // Half-transparent white over transparent black: once gives about 128 in every channel,
    // twice about 191 in red, green and blue and 255 in alpha.
    auto image = makeSharedObject<FormImage>();
    image->form = rgbaForm(2, 2);
    // The colour is not multiplied by alpha beforehand: one blend gives 255 * 128 / 255 = 128. A
    // second gives 128 + 128 * 127 / 255, about 191.7, in colour, while alpha adds up to 256 and
    // is held at 255.
    const std::uint8_t halfWhite[4] = {255, 255, 255, 128};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            std::copy_n(halfWhite, 4, image->form->row(y) + 4 * x);
    auto node = [&] { return Scene2DTexturedRectangleNode::create(image, Rectangle::minMax({0, 0}, {2, 2})); };
    struct Case {
        const char* name;
        Float2 xAxis, yAxis, translation;
    } cases[] = {
        // The shared diagonal runs through the pixel centres of the main diagonal ...
        {"scaled by 2", {2, 0}, {0, 2}, {0, 0}},
        // ... and of the other one.
        {"scaled by 2 and turned a quarter", {0, 2}, {-2, 0}, {4, 0}},
    };
    for (const Case& c : cases) {
        // The turned case sends (x, y) to (4 - 2y, 2x). Its translation of 4 brings the square
        // back to 0 to 4, so both cases cover the whole form.
        auto form = draw(Scene2DTransformNode::create(c.xAxis, c.yAxis, c.translation, node()), 4, 4);
        const std::array<int, 4> once = rgbaAt(*form, 1, 0); // on neither diagonal
        for (int channel : once)
            EXPECT_NEAR(channel, 128, 1) << c.name;
        // Pixels are compared exactly with the reference, so one that both triangles left out
        // would fail just like one blended twice.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(rgbaAt(*form, x, y), once) << c.name << " at " << x << "," << y;
    }
}

TEST(SoftCanvasTest, StateIsRestoredWhenDrawingFails)
{
    auto form = rgbaForm(8, 8);
    FormTarget target(form);
    // Canvas and visitor are made by hand instead of through draw, because the canvas has to be
    // inspected after the error.
    auto canvas = SoftCanvas::create(target);
    SoftCanvasVisitor visitor(*canvas);
    // Each wrapper changes a different part of the state (transform, blending mode, clip), and the
    // failing node sits innermost, so the error strikes with the three changes in force together.
    auto tree = Scene2DTransformNode::createTranslation({3, 3},
        Scene2DBlendingModeNode::create(Korvel::Graphics::Raster::BlendingMode::Replace,
            Scene2DClipRectangleNode::create(Rectangle::minMax({0, 0}, {2, 2}), makeSharedObject<FailingNode>())));
    EXPECT_THROW(tree->accept(visitor), Korvel::Core::Error);
    EXPECT_TRUE(canvas->transform.isTranslationOnly());
    EXPECT_EQ(canvas->transform.translation, (Float2{0, 0}));
    EXPECT_EQ(canvas->blendingMode, Korvel::Graphics::Raster::BlendingMode::AlphaBlendAlphaAdded);
    EXPECT_EQ(canvas->clip, Rectangle::unbounded());
    // The target's surface has bounds of its own besides the canvas's clip; they must again span
    // the whole 8 x 8 form.
    EXPECT_EQ(target.surface.bounds, (Korvel::Graphics::Math::IntRectangle{{0, 0}, {8, 8}}));
}

// Empties its container when it is drawn.
class ShrinkingNode : public Scene2DNode {
    KORVEL_CLASS(ShrinkingNode, Scene2DNode)

public:
    // Clearing drops the container's hold on this very node while its accept runs; the test's own
    // pointer keeps the node alive until it returns.
    void accept(Scene2DNodeVisitor&) override { container->children.clear(); }
    // A plain pointer, since the container owns this node and an owning pointer back would form a
    // cycle. The container must outlive the drawing.
    Scene2DContainerNode* container = nullptr;
};

TEST(SoftCanvasTest, ContainerShrinkingWhileDrawnFailsTheCheck)
{
    auto container = Scene2DContainerNode::create();
    auto shrinking = makeSharedObject<ShrinkingNode>();
    shrinking->container = container.get();
    container->addChild(shrinking);
    // This second child gives the container something to go on to: after the first child has run,
    // the list is shorter than when drawing began.
    container->addChild(Scene2DRectangleNode::create(Rectangle::minMax({0, 0}, {1, 1}), red));
    // Caught by hand instead of with EXPECT_THROW, because the message is compared as well.
    try {
        draw(container, 2, 2);
        FAIL() << "no error";
    } catch (const Korvel::Core::AssertionFailure& failure) {
        EXPECT_EQ(failure.messageView(), "Assertion  FAILED in generated:0:0");
    }
}

TEST(SoftCanvasTest, RefusingTargetGetsNoCanvasAndReleasingTheCanvasEndsTheDrawing)
{
    auto form = rgbaForm(2, 2);
    FormTarget target(form);
    target.refuse = true;
    // The same target serves again below, where endings is still 0: a refused creation does not
    // count as a drawing that ended.
    EXPECT_FALSE(SoftCanvas::create(target));
    target.refuse = false;
    {
        // The inner scope releases the canvas at its closing brace, so endings can be read both
        // during its life and after it.
        auto canvas = SoftCanvas::create(target);
        // ASSERT stops the test here, before an empty pointer would be dereferenced.
        ASSERT_TRUE(canvas);
        EXPECT_EQ(canvas->blendingMode, Korvel::Graphics::Raster::BlendingMode::AlphaBlendAlphaAdded);
        EXPECT_EQ(target.endings, 0);
    }
    EXPECT_EQ(target.endings, 1);
}

} // namespace
