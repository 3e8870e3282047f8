// Text documents, cursors and the text boxes that edit them.
#include "GlimraTestSupport.hpp"

#include "Glimra/KeyCodes.hpp"
#include "Glimra/MorphUserActionEvents.hpp"
#include "Glimra/TextArea.hpp"
#include "Glimra/TextCursor.hpp"
#include "Glimra/TextEditorMorph.hpp"
#include "Glimra/TextField.hpp"
#include "Glimra/Theme.hpp"

#include <gmock/gmock.h>

namespace Glimra::Testing {
namespace {

// The index is stored as given, without a check against the text, so a case can start beyond the
// end. The local document pointer ends here; tests reach the document through the cursor.
Core::SharedPointer<TextCursor> cursorOver(const char* text, std::uint64_t index)
{
    auto document = TextDocument::create();
    // The same theme font that the tests measure with, so expected positions can be computed
    // instead of written down.
    document->font = Theme::current().font();
    document->setText(text);
    auto cursor = document->createCursor();
    cursor->index = index;
    return cursor;
}

TEST(TextCursorTest, EditsAreByteWiseAndClampedToTheText)
{
    using Edit = void (*)(TextCursor&);
    struct Case {
        const char* text;
        std::uint64_t index;
        // A plain function pointer is enough because the lambdas below capture nothing.
        Edit edit;
        const char* result;
        std::uint64_t caret;
    };
    // Each row runs one edit on a fresh cursor. Index 9 in "xy" is brought back to 2 before the
    // insert, so "z" is appended and the caret ends at 3. Deleting at either end of the text
    // changes nothing, and moves of 5 stop at 2 and 0.
    const Case cases[] = {
        {"xy", 1, [](TextCursor& c) { c.insert("ab"); }, "xaby", 3},
        {"xy", 9, [](TextCursor& c) { c.insert("z"); }, "xyz", 3},
        {"xy", 0, [](TextCursor& c) { c.insert(""); }, "xy", 0},
        {"xy", 0, [](TextCursor& c) { c.deleteBackward(); }, "xy", 0},
        {"xy", 2, [](TextCursor& c) { c.deleteForward(); }, "xy", 2},
        {"xy", 2, [](TextCursor& c) { c.deleteBackward(); }, "x", 1},
        {"xyz", 1, [](TextCursor& c) { c.deleteForward(); }, "xz", 1},
        {"xy", 1, [](TextCursor& c) { c.moveBy(5); }, "xy", 2},
        {"xy", 1, [](TextCursor& c) { c.moveBy(-5); }, "xy", 0},
        {"xy", 0, [](TextCursor& c) { c.moveVertically(1); }, "xy", 1},
    };
    for (const Case& c : cases) {
        auto cursor = cursorOver(c.text, c.index);
        c.edit(*cursor);
        EXPECT_EQ(cursor->document()->text().view(), c.result) << c.text << " at " << c.index;
        EXPECT_EQ(cursor->index, c.caret) << c.text << " at " << c.index;
    }
    // At both ends of the text there is no neighbour to report, and -1 stands for that.
    auto cursor = cursorOver("ab", 0);
    EXPECT_EQ(cursor->characterBefore(), -1);
    EXPECT_EQ(cursor->characterAfter(), 'a');
    cursor->index = 2;
    EXPECT_EQ(cursor->characterAfter(), -1);
}

TEST(TextCursorTest, TheCaretStandsWhereItsCharacterIsDrawn)
{
    const auto font = Theme::current().font();
    // An empty document still has a caret at the origin and a line as high as the font, so a box
    // without text can show one.
    auto cursor = cursorOver("", 0);
    EXPECT_EQ(cursor->caretPosition(), Float2{});
    EXPECT_EQ(cursor->lineHeight(), font->height);

    cursor = cursorOver("ab\nc", 1);
    const float a = font->extentOfString("a").x;
    // Widths are compared within a pixel, since the drawn position need not equal the measured
    // width exactly.
    EXPECT_NEAR(cursor->caretPosition().x, a, 1.0f);
    EXPECT_EQ(cursor->caretPosition().y, 0.0f);
    // In "ab\nc" the line break is byte 2, so index 3 is just before "c" and index 4 is the end of
    // the text.
    cursor->index = 3;
    EXPECT_EQ(cursor->caretPosition(), (Float2{0.0f, font->height})) << "the start of the second line";
    cursor->index = 4;
    EXPECT_NEAR(cursor->caretPosition().x, font->extentOfString("c").x, 1.0f);

    // A byte inside a two-byte character stands at that character's start.
    cursor = cursorOver("x\xC3\xA9y", 2);
    // The bytes are x at 0, the two-byte character at 1 and 2, and y at 3. Index 2 is therefore
    // the middle of the character that starts at 1.
    const Float2 start = cursorOver("x\xC3\xA9y", 1)->caretPosition();
    EXPECT_EQ(cursor->caretPosition(), start);
}

TEST(TextCursorTest, AClickGoesToTheNearestBoundaryTheEarlierOnATie)
{
    auto cursor = cursorOver("abc", 0);
    // A y within the first line, so that x alone decides the result.
    const float baseline = Theme::current().font()->ascender;
    // Three characters have four boundaries. They are read from the caret itself, which keeps the
    // test free of fixed glyph widths.
    std::vector<float> boundaries;
    for (std::uint64_t i = 0; i <= 3; ++i) {
        cursor->index = i;
        boundaries.push_back(cursor->caretPosition().x);
    }
    // Halfway across "b", equally far from index 1 and index 2. Half a pixel either way must tip
    // the choice, and the exact middle goes to 1.
    const float middle = (boundaries[1] + boundaries[2]) / 2.0f;
    struct Case {
        float x;
        std::uint64_t index;
    };
    for (const Case c : {Case{middle - 0.5f, 1}, Case{middle + 0.5f, 2}, Case{middle, 1},
             Case{boundaries[3] + 40.0f, 3}, Case{-10.0f, 0}}) {
        cursor->moveToPoint({c.x, baseline});
        EXPECT_EQ(cursor->index, c.index) << c.x;
    }
    auto empty = cursorOver("", 0);
    empty->moveToPoint({30, 30});
    EXPECT_EQ(empty->index, 0u);
}

// A field and an area side by side on a world, with the field's actions counted.
struct Boxes {
    Boxes() : field(TextField::create()), area(TextArea::create())
    {
        // The boxes meet at x 100 without overlapping, so a click at x 50 hits the field and one
        // at x 150 the area.
        field->setBounds({{0, 0}, {100, 30}});
        area->setBounds({{100, 0}, {200, 100}});
        // Both actions capture `this` and raise the same counter, so a Boxes must stay where it
        // was constructed; a copy's actions would still count in the first object.
        field->setAction([this](MorphEvent&) { ++fired; }, MorphActivatedEvent::staticTypeDescriptor());
        area->setAction([this](MorphEvent&) { ++fired; }, MorphActivatedEvent::staticTypeDescriptor());
        test.world->addSubmorph(field);
        test.world->addSubmorph(area);
    }
    std::string textOf(TextBox& box) const { return std::string(box.document()->text().view()); }

    TestWorld test;
    Core::SharedPointer<TextField> field;
    Core::SharedPointer<TextArea> area;
    int fired = 0;
};

TEST(TextBoxTest, TypingEditsTheFocusedBoxAndReturnFiresAFieldButBreaksALineInAnArea)
{
    Boxes boxes;
    boxes.test.type("lost");
    EXPECT_EQ(boxes.textOf(*boxes.field), "") << "no focus, no typing";

    boxes.test.click({50, 15});
    EXPECT_EQ(boxes.test.world->keyboardFocus(), boxes.field.get());
    // "abd", left and "c" give "abcd" with the caret at 3. Right moves it to 4, backspace leaves
    // "abc", and Return fires without adding text.
    boxes.test.type("abd");
    boxes.test.keyDown(KeyCodes::left);
    boxes.test.type("c");
    boxes.test.keyDown(KeyCodes::right);
    boxes.test.keyDown(KeyCodes::backspace);
    boxes.test.keyDown(KeyCodes::returnKey);
    boxes.test.keyDown(KeyCodes::down); // a single line has no vertical moves
    boxes.test.type("!");
    EXPECT_EQ(boxes.textOf(*boxes.field), "abc!");
    EXPECT_EQ(boxes.fired, 1);

    boxes.test.click({150, 50});
    // Both enter keys break the line: "ab\n\n" with the caret at 4. The expected text follows when
    // a vertical key moves the index by one, as in the table above: two ups reach 2, delete
    // removes one break, down goes to 3 and "c" lands there.
    boxes.test.type("ab");
    boxes.test.keyDown(KeyCodes::returnKey);
    boxes.test.keyDown(KeyCodes::keypadEnter);
    boxes.test.keyDown(KeyCodes::up);
    boxes.test.keyDown(KeyCodes::up);
    boxes.test.keyDown(KeyCodes::deleteKey);
    boxes.test.keyDown(KeyCodes::down);
    boxes.test.type("c");
    EXPECT_EQ(boxes.textOf(*boxes.area), "ab\nc");
    EXPECT_EQ(boxes.fired, 1) << "an area fires nothing";
    EXPECT_EQ(boxes.textOf(*boxes.field), "abc!");
}

TEST(TextBoxTest, TheCaretIsABlueBarShownOnlyWhileTheBoxHasTheFocus)
{
    Boxes boxes;
    // Draws the world afresh on each call and counts the pure blue pixels inside the field's 100
    // by 30 rectangle.
    auto bluePixels = [&boxes] {
        const Picture picture(*boxes.test.world);
        int count = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 100; ++x)
                count += picture.is(x, y, {0, 0, 255, 255});
        return count;
    };
    EXPECT_EQ(bluePixels(), 0);
    EXPECT_FALSE(boxes.field->editor()->buildOwnNode({})) << "an empty document draws no text";
    boxes.test.click({50, 15});
    const int lineHeight = int(Theme::current().font()->height);
    EXPECT_NEAR(bluePixels(), lineHeight, 2) << "one pixel wide, a line high";
    EXPECT_EQ(boxes.field->editor()->cursor(), Raster::StandardCursor::ibeam());
    // The focus moves to the area. A caret there lies at x 100 or beyond, outside the counted
    // rectangle, so zero means the field's own caret is gone.
    boxes.test.click({150, 50});
    EXPECT_EQ(bluePixels(), 0);
}

} // namespace
} // namespace Glimra::Testing
