// FreeType faces on the real DejaVuSans, found under the build root (the working directory).
#include "Korvel.Graphics.Core.FreeType/FreeTypeFontFace.hpp"

#include "Korvel.Core/Error.hpp"

#include "FifoOpenWatch.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Korvel::Core::SharedPointer;
using Korvel::Graphics::FreeType::FreeTypeFontFace;
using Korvel::Graphics::Math::Float2;
using Korvel::Graphics::Math::Rectangle;
using Korvel::Graphics::Raster::FontFace;
using Korvel::Graphics::Raster::TextLayoutState;

// Relative to the working directory, so the tests must start from the build root.
constexpr const char* regularPath = "resources/fonts/dejavu/ttf/DejaVuSans.ttf";

Basl::String text(const char* s)
{
    return Basl::String::fromCString(s);
}

// Gives each test a fresh typeface with a single sized face of 16 pixels, so size counts start at
// one.
class DejaVuSansTest : public testing::Test {
protected:
    void SetUp() override
    {
        typeface = FreeTypeFontFace::fromFile(regularPath);
        face = typeface->faceForSize(16);
    }

    // Feeds the text to layoutStep one character at a time and returns the last state. Bytes are
    // taken as characters, which suits the ASCII texts used here.
    TextLayoutState run(const char* s, TextLayoutState state)
    {
        for (const char* p = s; *p != 0; ++p) {
            // The cast through uint8_t keeps a char above 127 from turning into a huge value where
            // char is signed.
            state.character = std::uint8_t(*p);
            state = face->layoutStep(state);
        }
        return state;
    }

    SharedPointer<FreeTypeFontFace> typeface;
    SharedPointer<FontFace> face;
};

TEST_F(DejaVuSansTest, SizedFacesAreMadeOncePerSizeWithLineMetrics)
{
    // SetUp already asked for size 16, so this must hit the cache; size 32 then adds the second
    // entry.
    EXPECT_EQ(typeface->faceForSize(16), face);
    EXPECT_EQ(typeface->sizeCount(), 1u);
    EXPECT_NE(typeface->faceForSize(32), face);
    EXPECT_EQ(typeface->sizeCount(), 2u);
    EXPECT_GT(face->ascender, 10.0f);
    EXPECT_LT(face->descender, 0.0f);
    // The descender is negative, so the subtraction adds the two parts: the line must be at least
    // as high as both together.
    EXPECT_GE(face->height, face->ascender - face->descender);
    EXPECT_GT(face->maximumAdvance.x, 0.0f);
}

TEST_F(DejaVuSansTest, GlyphsAreRenderedOnceAndShared)
{
    auto a = face->glyphForCharacter('a');
    ASSERT_TRUE(a);
    // Compares pointers: the second call must return the cached object, not an equal copy.
    EXPECT_EQ(face->glyphForCharacter('a'), a);
    auto form = a->getForm();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->pixelFormat, 65u);
    EXPECT_GT(form->extent.x, 0);
    EXPECT_LT(a->offset.y, 0.0f) << "the image sits above the baseline";
    // Counts pixels that are more than half covered, to show that the form holds a drawn letter
    // and not just blank rows.
    int covered = 0;
    for (int y = 0; y < form->extent.y; ++y)
        for (int x = 0; x < form->extent.x; ++x)
            covered += form->row(y)[x] > 128;
    EXPECT_GT(covered, 10);

    // Unmapped characters share the font's missing glyph.
    auto missing = face->glyphForCharacter(0xE000);
    ASSERT_TRUE(missing);
    // Two different unmapped characters both fall to glyph index 0 and so to one cached object.
    EXPECT_EQ(face->glyphForCharacter(0x10FFFD), missing);
    EXPECT_NE(missing, a);
}

TEST_F(DejaVuSansTest, SpaceHasAnAdvanceButNoImage)
{
    auto space = face->glyphForCharacter(' ');
    ASSERT_TRUE(space);
    // The form must exist even without pixels; only its extent is zero.
    EXPECT_EQ(space->getForm()->extent.y, 0);
    EXPECT_EQ(space->size, (Float2{0, 0}));
    EXPECT_GT(space->advance.x, 0.0f);
}

TEST_F(DejaVuSansTest, EmptyTextIsOneLineHigh)
{
    // Empty text keeps the height of a line but has no width.
    EXPECT_EQ(face->boundsOfString(text("")), Rectangle::minMax({0, 0}, {0, face->height}));
    EXPECT_EQ(face->extentOfString(text("")), (Float2{0, face->height}));
}

TEST_F(DejaVuSansTest, ControlCharactersAddNoMissingGlyphBoxToTheBounds)
{
    // The font maps neither tabs nor line breaks: glyphForCharacter gives its missing glyph.
    ASSERT_TRUE(face->glyphForCharacter('\t'));
    const Rectangle word = face->boundsOfString(text("ab"));
    // The line break must not widen the text beyond its last visible letter.
    EXPECT_EQ(face->boundsOfString(text("ab\r\n")).max.x, word.max.x);
    // Where the tab starts: the pen after "ab", moved by any kerning between b and the tab.
    const float tabPoint = run("ab", face->defaultLayoutState()).pen.x + face->kerning('b', '\t').x;
    EXPECT_EQ(face->boundsOfString(text("ab\t")).max.x, std::max(word.max.x, tabPoint));
}

TEST_F(DejaVuSansTest, TabStopsAreFourSpaceAdvancesWhateverTextLiesBetween)
{
    const float space = face->advance(' ').x;
    TextLayoutState start = face->defaultLayoutState();
    // The expected width of one tab is four spaces from the line start, and two tabs give eight.
    EXPECT_FLOAT_EQ(run("\t", start).pen.x, 4 * space);
    EXPECT_FLOAT_EQ(run("\t\t", start).pen.x, 8 * space);
    TextLayoutState word = run("ab", start);
    // A tab after text adds its full four spaces to the pen instead of filling up to a multiple of
    // four.
    EXPECT_FLOAT_EQ(run("\t", word).pen.x, word.pen.x + face->kerning('b', '\t').x + 4 * space);
    start.tabWidth = 0;
    // A tab width of zero still moves the pen by one space.
    EXPECT_FLOAT_EQ(run("\t", start).pen.x, space);
}

TEST_F(DejaVuSansTest, CarriageReturnLineFeedMakesOneLine)
{
    // The pair counts as one break, so the line index is 1 and the pen is back at x = 0, one line
    // height below the first baseline.
    TextLayoutState end = run("ab\r\n", face->defaultLayoutState());
    EXPECT_EQ(end.line, 1u);
    EXPECT_EQ(end.pen, (Float2{0, face->ascender + face->height}));
    const Rectangle two = face->boundsOfString(text("ab\r\ncd"));
    const Rectangle three = face->boundsOfString(text("ab\n\ncd"));
    // "\r\n" gives two lines and "\n\n" three, so the bounds differ by exactly one line height.
    EXPECT_NEAR(three.max.y - two.max.y, face->height, 1e-4f);
}

TEST_F(DejaVuSansTest, KerningPairsMoveThePen)
{
    const Float2 av = face->kerning('A', 'V');
    // V tucks in under the arm of A, so the pair is drawn closer together.
    EXPECT_LT(av.x, 0.0f);
    EXPECT_EQ(av.y, 0.0f);
    EXPECT_EQ(face->kerning('A', 0xE000), (Float2{})) << "unmapped characters are never kerned";
    EXPECT_EQ(face->kerning(13, 'A'), (Float2{}));

    TextLayoutState pair = run("AV", face->defaultLayoutState());
    // glyphPosition is where V was placed, kerning included; the pen has then moved on by the
    // advance of V.
    EXPECT_FLOAT_EQ(pair.glyphPosition.x, face->advance('A').x + av.x);
    EXPECT_FLOAT_EQ(pair.pen.x, face->advance('A').x + av.x + face->advance('V').x);

    // Each size kerns at its own scale, whichever size rendered last.
    auto large = typeface->faceForSize(32);
    large->glyphForCharacter('Q');
    // Twice the pixel size gives about twice the kerning. The tolerance leaves room for rounding
    // to 1/64 pixel.
    EXPECT_NEAR(large->kerning('A', 'V').x, 2 * av.x, 0.1f);
    // The large size was active last, so the small one must activate its own again to get the old
    // value.
    EXPECT_FLOAT_EQ(face->kerning('A', 'V').x, av.x);
}

TEST(FreeTypeFontFaceTest, MissingFileRaisesOrGivesNoFace)
{
    // A missing file, a folder and a device are all turned away by the stat check, before FreeType
    // sees the path.
    EXPECT_FALSE(FreeTypeFontFace::openFile("resources/fonts/dejavu/ttf/NoSuchFont.ttf"));
    EXPECT_FALSE(FreeTypeFontFace::openFile("resources/fonts/dejavu/ttf"));
    EXPECT_FALSE(FreeTypeFontFace::openFile("/dev/zero"));
    {
        const std::string fifo = std::filesystem::temp_directory_path() / ("korvel-font-" + std::to_string(::getpid()));
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        KorvelTest::FifoOpenWatch watch(fifo);
        // Must return without opening the FIFO, since an open for reading would block until a
        // writer came.
        EXPECT_FALSE(FreeTypeFontFace::openFile(fifo.c_str()));
        EXPECT_FALSE(watch.sawWaitingOpen()) << "waited in the open of a FIFO";
        std::filesystem::remove(fifo);
    }
    try {
        FreeTypeFontFace::fromFile("resources/fonts/dejavu/ttf/NoSuchFont.ttf");
        // Reached only when fromFile returns instead of raising.
        FAIL() << "no error";
    } catch (const Korvel::Core::Error& error) {
        EXPECT_EQ(error.messageView(), "Got freetype error.");
    }
}

// The typeface dies at the end of the inner block while the sized face lives on, which exercises
// detachFromTypeface.
TEST(FreeTypeFontFaceTest, SizedFaceOutlivingItsTypefaceKeepsOnlyRenderedGlyphs)
{
    SharedPointer<FontFace> face;
    SharedPointer<Korvel::Graphics::Raster::Glyph> a;
    {
        auto typeface = FreeTypeFontFace::fromFile(regularPath);
        face = typeface->faceForSize(12);
        // Rendered while the typeface is alive, so this glyph is in the cache; 'b' is not.
        a = face->glyphForCharacter('a');
    }
    EXPECT_EQ(face->glyphForCharacter('a'), a);
    EXPECT_FALSE(face->glyphForCharacter('b'));
    // Kerning is not cached, so a detached face gives zero even for a pair the font does kern.
    EXPECT_EQ(face->kerning('A', 'V'), (Float2{}));
}

} // namespace
