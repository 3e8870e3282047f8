// Layout and measuring of the base face, driven by a small face with fixed glyphs and a
// kerning table that records what it was asked.
#include "Korvel.Graphics.Core.Raster/Fonts/FontFace.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Korvel::Core::makeSharedObject;
using Korvel::Core::SharedPointer;
using Korvel::Graphics::Math::Float2;
using Korvel::Graphics::Math::Rectangle;
using Korvel::Graphics::Raster::FontFace;
using Korvel::Graphics::Raster::Glyph;
using Korvel::Graphics::Raster::TextLayoutState;

// Glyphs for 'A'..'Z' and space: advance 10 (space 3), box 8 x 12 one pixel right of the pen,
// top 12 above the baseline. Kerning of 'A' then 'V' is -2.
class FixedFace : public FontFace {
    KORVEL_CLASS(FixedFace, FontFace)

public:
    void initialize() override
    {
        ascender = 14.0f;
        descender = -4.0f;
        height = 20.0f;
    }

    SharedPointer<Glyph> glyphForCharacter(std::uint32_t c) override
    {
        if (c != ' ' && (c < 'A' || c > 'Z'))
            return {};
        auto glyph = makeSharedObject<Glyph>();
        glyph->advance = {c == ' ' ? 3.0f : 10.0f, 0.0f};
        if (c != ' ') {
            glyph->offset = {1.0f, -12.0f};
            glyph->size = {8.0f, 12.0f};
        }
        return glyph;
    }

    Float2 kerning(std::uint32_t left, std::uint32_t right) override
    {
        kerningAsked.emplace_back(left, right);
        return left == 'A' && right == 'V' ? Float2{-2.0f, 0.0f} : Float2{};
    }

    std::vector<std::pair<std::uint32_t, std::uint32_t>> kerningAsked;
};

TextLayoutState step(FontFace& face, TextLayoutState state, std::uint32_t c)
{
    state.character = c;
    return face.layoutStep(state);
}

TextLayoutState run(FontFace& face, const char* text, TextLayoutState state)
{
    for (const char* p = text; *p != 0; ++p)
        state = step(face, state, std::uint8_t(*p));
    return state;
}

TEST(FontLayoutTest, EmptyFaceMeasuresEverythingAsThePointAtTheOrigin)
{
    auto face = makeSharedObject<FontFace>();
    EXPECT_EQ(face->boundsOfString(Basl::String::fromCString("")), Rectangle{});
    EXPECT_EQ(face->boundsOfString(Basl::String::fromCString("Hello\tworld\r\nagain")), Rectangle{});
    EXPECT_FALSE(face->glyphForCharacter('a'));
    EXPECT_EQ(face->advance('a'), Float2{});
}

TEST(FontLayoutTest, EmptyTextIsOneLineHighAndZeroWide)
{
    auto face = makeSharedObject<FixedFace>();
    EXPECT_EQ(face->boundsOfString(Basl::String::fromCString("")), Rectangle::minMax({0, 0}, {0, 20}));
    EXPECT_EQ(face->extentOfString(Basl::String::fromCString("")), (Float2{0, 20}));
}

TEST(FontLayoutTest, BoundsCoverGlyphImagesNotPenMovement)
{
    auto face = makeSharedObject<FixedFace>();
    // "AB ": glyph boxes at x 1..9 and 11..19; the space adds the point at its pen (20, 14).
    EXPECT_EQ(face->boundsOfString(Basl::String::fromCString("AB ")), Rectangle::minMax({0, 0}, {20, 20}));
    // CR LF adds the points where they sit; the second line grows the box downward.
    EXPECT_EQ(face->boundsOfString(Basl::String::fromCString("A\r\nB")), Rectangle::minMax({0, 0}, {10, 34}));
    // Malformed UTF-8 stands for '?', which has no glyph here: only its point is added.
    const char bad[] = {'A', char(0xFF)};
    EXPECT_EQ(face->boundsOfUtf8(bad, 2, face->defaultLayoutState()), Rectangle::minMax({0, 0}, {10, 20}));
}

TEST(FontLayoutTest, TabsAdvanceToTheNextStopInSpaceAdvances)
{
    auto face = makeSharedObject<FixedFace>();
    struct Case {
        const char* text;
        std::uint32_t tabWidth;
        std::uint32_t column;
        float penX;
    } cases[] = {
        {"\t", 4, 4, 12.0f},
        {"\t\t", 4, 8, 24.0f},
        {"\t", 0, 1, 3.0f},
        {"\t", 3, 3, 9.0f},
        // Other characters leave the column alone: the tab still moves four spaces.
        {"AB\t", 4, 4, 32.0f},
    };
    for (const Case& c : cases) {
        TextLayoutState start = face->defaultLayoutState();
        start.tabWidth = c.tabWidth;
        TextLayoutState end = run(*face, c.text, start);
        EXPECT_EQ(end.column, c.column) << c.text << " width " << c.tabWidth;
        EXPECT_FLOAT_EQ(end.pen.x, c.penX) << c.text << " width " << c.tabWidth;
        EXPECT_EQ(end.tabWidth, c.tabWidth);
        EXPECT_FALSE(end.hasGlyph);
        EXPECT_EQ(end.previousCharacter, 9u);
    }
}

TEST(FontLayoutTest, CarriageReturnLineFeedIsOneLineBreak)
{
    auto face = makeSharedObject<FixedFace>();
    TextLayoutState afterReturn = run(*face, "AB\r", face->defaultLayoutState());
    EXPECT_EQ(afterReturn.pen, (Float2{0, 14}));
    EXPECT_EQ(afterReturn.line, 0u);
    TextLayoutState afterFeed = step(*face, afterReturn, '\n');
    EXPECT_EQ(afterFeed.line, 1u);
    EXPECT_EQ(afterFeed.lineStart, (Float2{0, 34}));
    EXPECT_EQ(afterFeed.pen, (Float2{0, 34}));
    EXPECT_EQ(afterFeed.previousCharacter, 13u);
    EXPECT_EQ(afterFeed.column, 0u);
}

TEST(FontLayoutTest, KerningSkipsTheFirstCharacterAndFollowsLineBreaksWith13)
{
    auto face = makeSharedObject<FixedFace>();
    TextLayoutState end = run(*face, "AV\nA", face->defaultLayoutState());
    using Pair = std::pair<std::uint32_t, std::uint32_t>;
    EXPECT_EQ(face->kerningAsked, (std::vector<Pair>{{'A', 'V'}, {'V', '\n'}, {13, 'A'}}));
    EXPECT_EQ(end.glyphPosition, (Float2{0, 34}));

    TextLayoutState v = run(*face, "AV", face->defaultLayoutState());
    EXPECT_EQ(v.glyphPosition, (Float2{8, 14}));
    EXPECT_EQ(v.pen, (Float2{18, 14}));
    EXPECT_TRUE(v.hasGlyph);
    EXPECT_EQ(v.character, std::uint32_t('V'));
}

TEST(FontLayoutTest, CharacterWithoutGlyphKeepsThePen)
{
    auto face = makeSharedObject<FixedFace>();
    TextLayoutState end = run(*face, "Aa", face->defaultLayoutState());
    EXPECT_FALSE(end.hasGlyph);
    EXPECT_EQ(end.pen, (Float2{10, 14}));
    EXPECT_EQ(end.previousCharacter, std::uint32_t('a'));
}

} // namespace
