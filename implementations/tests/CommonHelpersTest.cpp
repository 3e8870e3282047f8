// The helpers that the backend's and the common layer's objects share.
#include "CInterface/LogText.hpp"
#include "Common/RenderTargetFormats.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(OrixLogText, TextEndsInsideTheBufferWithNothingStaleAfterIt)
{
    // The log, the size the caller claims for its buffer, and the bytes expected within that size.
    struct Case {
        std::string log;
        uint32_t size;
        std::string expected; // the whole buffer afterwards; '#' never written
    };
    // In the second case four bytes hold "abc" and the terminator, so "def" is cut. In the first
    // the three bytes after "abc" are all zeroed. Size 0 leaves no room even for a terminator, so
    // nothing is written.
    const Case cases[] = {
        {"abc", 6, std::string("abc\0\0\0", 6)},
        {"abcdef", 4, std::string("abc\0", 4)},
        {"abc", 4, std::string("abc\0", 4)},
        {"abc", 1, std::string("\0", 1)},
        {"", 3, std::string("\0\0\0", 3)},
        {"abc", 0, ""},
    };
    for (const Case& c : cases) {
        // The largest size is 6, so at least two '#' remain to reveal a write past the end.
        std::string buffer(8, '#');
        OrixCommon::copyLogText(c.log, c.size, buffer.data());
        EXPECT_EQ(buffer.substr(0, c.size), c.expected) << c.log << " into " << c.size;
        EXPECT_EQ(buffer.substr(c.size), std::string(8 - c.size, '#')) << "nothing written past the buffer";
    }
}

TEST(OrixRenderTargetFormats, CountAndIndexStayInsideTheEightSlots)
{
    OrixCommon::RenderTargetFormats formats;
    EXPECT_EQ(formats.setCount(3), ORIX_OK);
    EXPECT_EQ(formats.setFormat(7, ORIX_TEXTURE_FORMAT_R16_FLOAT), ORIX_OK);
    EXPECT_EQ(formats.count(), 3u);
    // Setting slot 7 works although the count is 3, and it does not raise the count.
    const std::array<orix_texture_format, 8> expected = {28, 28, 28, 0, 0, 0, 0, ORIX_TEXTURE_FORMAT_R16_FLOAT};
    EXPECT_EQ(formats.formats(), expected);

    EXPECT_EQ(formats.setCount(9), ORIX_OUT_OF_BOUNDS);
    EXPECT_EQ(formats.setFormat(8, ORIX_TEXTURE_FORMAT_R16_FLOAT), ORIX_OUT_OF_BOUNDS);
    // A check written as index + 1 <= 8 would wrap to 0 here and let the index through.
    EXPECT_EQ(formats.setFormat(UINT32_MAX, ORIX_TEXTURE_FORMAT_R16_FLOAT), ORIX_OUT_OF_BOUNDS);
    EXPECT_EQ(formats.count(), 3u) << "refused calls change nothing";
    EXPECT_EQ(formats.formats(), expected);

    EXPECT_EQ(formats.setCount(8), ORIX_OK);
    EXPECT_EQ(formats.formats()[7], ORIX_TEXTURE_FORMAT_R8G8B8A8_UNORM) << "the count resets every slot";
}

} // namespace
