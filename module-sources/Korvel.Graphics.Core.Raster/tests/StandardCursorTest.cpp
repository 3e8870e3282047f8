/*
 * Checks that standard cursors are shared per index through a table that can be emptied and fills
 * again on demand.
 */
#include "Korvel.Graphics.Core.Raster/Cursors/StandardCursor.hpp"

#include "Korvel.Core/Error.hpp"

#include <gtest/gtest.h>

namespace {

using Korvel::Graphics::Raster::StandardCursor;

TEST(StandardCursorTest, OneSharedObjectPerKind)
{
    auto arrow = StandardCursor::forIndex(1);
    EXPECT_EQ(StandardCursor::forIndex(1), arrow);
    EXPECT_EQ(StandardCursor::arrow(), arrow);
    EXPECT_EQ(arrow->index(), 1u);
    EXPECT_EQ(StandardCursor::ibeam()->index(), 2u);
    EXPECT_EQ(StandardCursor::forIndex(12)->index(), 12u);
    for (std::uint32_t i = 0; i < StandardCursor::kindCount; ++i) {
        auto cursor = StandardCursor::forIndex(i);
        EXPECT_TRUE(cursor->isStandard());
        // Index 0 alone must report hidden; the streamed index tells which pass failed.
        EXPECT_EQ(cursor->isHidden(), i == 0) << i;
    }
    EXPECT_THROW(StandardCursor::forIndex(13), Korvel::Core::IndexOutOfBounds);
}

TEST(StandardCursorTest, HeldCursorsOutliveTheTable)
{
    auto hand = StandardCursor::forIndex(12);
    StandardCursor::releaseAll();
    EXPECT_EQ(hand.strongCount(), 1);
    EXPECT_EQ(hand->index(), 12u);
    auto fresh = StandardCursor::forIndex(12);
    // hand is still alive here, so its address cannot have been reused and the inequality proves
    // that a new object was made.
    EXPECT_NE(fresh, hand);
    EXPECT_EQ(fresh->index(), 12u);
}

} // namespace
