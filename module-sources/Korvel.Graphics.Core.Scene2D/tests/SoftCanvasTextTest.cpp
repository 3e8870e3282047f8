// Text nodes drawn with the real DejaVuSans.
#include "CanvasFixture.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DTextNode.hpp"

#include "Korvel.Graphics.Core.FreeType/FreeTypeFontFace.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Korvel::Graphics::Scene2D;
using namespace Scene2DTesting;
using Korvel::Graphics::Math::Rectangle;
using Korvel::Graphics::Raster::FontFace;

// Sized faces live as long as their typeface, which this keeps for the test's length.
SharedPointer<FontFace> dejaVuSans(std::uint32_t size)
{
    // Loaded once, at the first call, and shared by later calls of any size. The path is relative,
    // so the test has to run from the directory that holds resources.
    static SharedPointer<Korvel::Graphics::FreeType::FreeTypeFontFace> typeface =
        Korvel::Graphics::FreeType::FreeTypeFontFace::fromFile("resources/fonts/dejavu/ttf/DejaVuSans.ttf");
    return typeface->faceForSize(size);
}

TEST(SoftCanvasTextTest, GlyphsLandInsideTheMeasuredBounds)
{
    auto face = dejaVuSans(16);
    const Color white{1, 1, 1, 1};
    // The length counts bytes: two letters, a tab, two letters, CR, LF and two letters make 9.
    auto node = Scene2DTextNode::createAtPoint("Hi\tKV\r\nyo", 9, {4, 2}, face, white);
    auto form = draw(node, 80, 50);

    // Measured from the same bytes and then moved by the point given to the node, so that bounds
    // and pixels share one coordinate system.
    Rectangle bounds = face->boundsOfUtf8("Hi\tKV\r\nyo", 9, face->defaultLayoutState()).translatedBy({4, 2});
    int inked = 0, outside = 0;
    bool secondLine = false;
    for (int y = 0; y < form->extent.y; ++y)
        for (int x = 0; x < form->extent.x; ++x) {
            const std::uint8_t* p = pixelAt(*form, x, y);
            if (p[3] == 0)
                continue;
            ++inked;
            // White scaled by coverage over a transparent form leaves the same value in red as in
            // alpha.
            EXPECT_EQ(p[0], p[3]) << "white coverage";
            // Glyph images are whole pixels around fractional boxes: allow one pixel.
            if (x < std::floor(bounds.min.x) - 1 || x > bounds.max.x + 1 || y < std::floor(bounds.min.y) - 1 ||
                y > bounds.max.y + 1)
                ++outside;
            // The text starts at y = 2, so ink below 2 + height belongs to a later line than the
            // first.
            secondLine |= y > 2 + face->height;
        }
    // Without a minimum of ink, an empty form would pass the check for pixels outside.
    EXPECT_GT(inked, 50);
    EXPECT_EQ(outside, 0);
    EXPECT_TRUE(secondLine) << "CR LF starts one new line";
}

TEST(SoftCanvasTextTest, EmptyTextAndMissingFaceDrawNothing)
{
    const Color white{1, 1, 1, 1};
    const std::vector<std::string> blank(8, std::string(8, '.'));
    EXPECT_EQ(maskOf(*draw(Scene2DTextNode::createAtPoint("", 0, {0, 0}, dejaVuSans(12), white), 8, 8)), blank);
    // Here the text is there and the face is the empty pointer, the reverse of the case above, so
    // each check has one cause for drawing nothing.
    EXPECT_EQ(maskOf(*draw(Scene2DTextNode::create("ab", 2, Rectangle{}, {}, white,
                               Korvel::Graphics::Raster::TextLayoutState::startingAt({0, 7})),
                  8, 8)),
        blank);
}

} // namespace
