// The parsing cases of the third-party JSON test suite, read in place from the shared corpora.
// Names starting with y_ must parse and n_ must fail; where this reader's own rules decide a
// case otherwise, and for every implementation-defined i_ case, the table below gives the
// outcome and the rule that decides it.
#include "Korvel.Serialization.JSON/testing/JsonOutcome.hpp"

#include "Korvel.Core/testing/CorpusFiles.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

using namespace Korvel::Serialization::JSON::Testing;

// ParseError stands for one exact message only; ParsingSuite checks for other error messages
// separately.
enum class Outcome { Parsed, ParseError, Unsupported };

// The expectation for one corpus file. outcome replaces what the name's prefix would demand; rule
// points at one of the shared sentences below, so files decided by the same rule carry the same
// wording.
struct Ruling {
    Outcome outcome;
    const char* rule;
};

const char* const leadingPlus = "a number may start with \"+\"";
const char* const hexadecimal = "integers may be written in hexadecimal after 0x";
// This lets n_ files parse when a complete value comes before the unwanted bytes: [1]x gives [u1].
// Unwanted bytes inside a still open array or object are not covered, so such files keep the n_
// default of a parse error.
const char* const firstValueOnly = "nothing after the first complete value is examined";
// Applies between tokens: a zero byte or form feed inside otherwise empty brackets is skipped like
// a blank.
const char* const controlBytesAreSpace = "bytes 0 to 32 count as white space";
// describe shows such bytes as escapes: the transform table below expects \xed\xa0\x80, a
// surrogate in UTF-8 form, to come through unchanged.
const char* const rawBytes = "bytes inside strings stand for themselves (no control or UTF-8 checks)";
// The first complete escape decides the outcome, so n_ files with a broken second escape after a
// complete first one are listed as unsupported, not as parse errors.
const char* const noUnicodeEscapes = "a backslash-u escape with four hexadecimal digits is unsupported";
// An integer out of range takes the nearest limit: -9223372036854775809 reads as
// -9223372036854775808. A float too small for a double, such as 1e-999, reads as 0. Neither
// raises, so these files count as parsed.
const char* const saturation = "integers saturate; floats read with the C library's conversion";
const char* const nesting = "nesting up to 512 levels parses; deeper is a parse error";
// A byte order mark is neither white space nor the start of a value, hence the parse errors.
// UTF-16 text without a mark can still parse: for ASCII characters every second byte is zero,
// which counts as white space between tokens and as plain content inside strings.
const char* const encodings = "the text is bytes: byte order marks and UTF-16 are not recognised";

// Keyed by exact file name. A y_ or n_ file that behaves as its prefix says needs no entry, while
// an i_ file without one fails ParsingSuite. Keys must be unique, as the map keeps just one of two
// equal names without complaint.
const std::map<std::string, Ruling> rulings = {
    {"i_number_double_huge_neg_exp.json", {Outcome::Parsed, saturation}},
    {"i_number_huge_exp.json", {Outcome::Parsed, saturation}},
    {"i_number_neg_int_huge_exp.json", {Outcome::Parsed, saturation}},
    {"i_number_pos_double_huge_exp.json", {Outcome::Parsed, saturation}},
    {"i_number_real_neg_overflow.json", {Outcome::Parsed, saturation}},
    {"i_number_real_pos_overflow.json", {Outcome::Parsed, saturation}},
    {"i_number_real_underflow.json", {Outcome::Parsed, saturation}},
    {"i_number_too_big_neg_int.json", {Outcome::Parsed, saturation}},
    {"i_number_too_big_pos_int.json", {Outcome::Parsed, saturation}},
    {"i_number_very_big_negative_int.json", {Outcome::Parsed, saturation}},
    {"i_object_key_lone_2nd_surrogate.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"i_string_1st_surrogate_but_2nd_missing.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"i_string_1st_valid_surrogate_2nd_invalid.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"i_string_UTF-16LE_with_BOM.json", {Outcome::ParseError, encodings}},
    {"i_string_UTF-8_invalid_sequence.json", {Outcome::Parsed, rawBytes}},
    {"i_string_UTF8_surrogate_U+D800.json", {Outcome::Parsed, rawBytes}},
    {"i_string_incomplete_surrogate_and_escape_valid.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"i_string_incomplete_surrogate_pair.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"i_string_incomplete_surrogates_escape_valid.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"i_string_invalid_lonely_surrogate.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"i_string_invalid_surrogate.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"i_string_invalid_utf-8.json", {Outcome::Parsed, rawBytes}},
    {"i_string_inverted_surrogates_U+1D11E.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"i_string_iso_latin_1.json", {Outcome::Parsed, rawBytes}},
    {"i_string_lone_second_surrogate.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"i_string_lone_utf8_continuation_byte.json", {Outcome::Parsed, rawBytes}},
    {"i_string_not_in_unicode_range.json", {Outcome::Parsed, rawBytes}},
    {"i_string_overlong_sequence_2_bytes.json", {Outcome::Parsed, rawBytes}},
    {"i_string_overlong_sequence_6_bytes.json", {Outcome::Parsed, rawBytes}},
    {"i_string_overlong_sequence_6_bytes_null.json", {Outcome::Parsed, rawBytes}},
    {"i_string_truncated-utf-8.json", {Outcome::Parsed, rawBytes}},
    {"i_string_utf16BE_no_BOM.json", {Outcome::Parsed, encodings}},
    {"i_string_utf16LE_no_BOM.json", {Outcome::Parsed, encodings}},
    {"i_structure_500_nested_arrays.json", {Outcome::Parsed, nesting}},
    {"i_structure_UTF-8_BOM_empty_object.json", {Outcome::ParseError, encodings}},
    {"n_array_comma_after_close.json", {Outcome::Parsed, firstValueOnly}},
    {"n_array_extra_close.json", {Outcome::Parsed, firstValueOnly}},
    {"n_multidigit_number_then_00.json", {Outcome::Parsed, firstValueOnly}},
    {"n_number_+1.json", {Outcome::Parsed, leadingPlus}},
    {"n_number_hex_1_digit.json", {Outcome::Parsed, hexadecimal}},
    {"n_number_hex_2_digits.json", {Outcome::Parsed, hexadecimal}},
    {"n_object_trailing_comment.json", {Outcome::Parsed, firstValueOnly}},
    {"n_object_trailing_comment_open.json", {Outcome::Parsed, firstValueOnly}},
    {"n_object_trailing_comment_slash_open.json", {Outcome::Parsed, firstValueOnly}},
    {"n_object_trailing_comment_slash_open_incomplete.json", {Outcome::Parsed, firstValueOnly}},
    {"n_object_with_trailing_garbage.json", {Outcome::Parsed, firstValueOnly}},
    {"n_string_1_surrogate_then_escape.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"n_string_1_surrogate_then_escape_u.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"n_string_1_surrogate_then_escape_u1.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"n_string_1_surrogate_then_escape_u1x.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"n_string_incomplete_surrogate.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"n_string_incomplete_surrogate_escape_invalid.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"n_string_unescaped_ctrl_char.json", {Outcome::Parsed, rawBytes}},
    {"n_string_unescaped_newline.json", {Outcome::Parsed, rawBytes}},
    {"n_string_unescaped_tab.json", {Outcome::Parsed, rawBytes}},
    {"n_string_with_trailing_garbage.json", {Outcome::Parsed, firstValueOnly}},
    {"n_structure_array_trailing_garbage.json", {Outcome::Parsed, firstValueOnly}},
    {"n_structure_array_with_extra_array_close.json", {Outcome::Parsed, firstValueOnly}},
    {"n_structure_close_unopened_array.json", {Outcome::Parsed, firstValueOnly}},
    {"n_structure_double_array.json", {Outcome::Parsed, firstValueOnly}},
    {"n_structure_null-byte-outside-string.json", {Outcome::Parsed, controlBytesAreSpace}},
    {"n_structure_number_with_trailing_garbage.json", {Outcome::Parsed, firstValueOnly}},
    {"n_structure_object_followed_by_closing_object.json", {Outcome::Parsed, firstValueOnly}},
    {"n_structure_object_with_trailing_garbage.json", {Outcome::Parsed, firstValueOnly}},
    {"n_structure_trailing_#.json", {Outcome::Parsed, firstValueOnly}},
    {"n_structure_whitespace_formfeed.json", {Outcome::Parsed, controlBytesAreSpace}},
    {"y_object_escaped_null_in_key.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"y_object_string_unicode.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"y_string_1_2_3_bytes_UTF-8_sequences.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"y_string_accepted_surrogate_pair.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"y_string_accepted_surrogate_pairs.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"y_string_escaped_control_character.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"y_string_escaped_noncharacter.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"y_string_last_surrogates_1_and_2.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"y_string_nbsp_uescaped.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"y_string_null_escape.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"y_string_one-byte-utf-8.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"y_string_surrogates_U+1D11E_MUSICAL_SYMBOL_G_CLEF.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"y_string_three-byte-utf-8.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"y_string_two-byte-utf-8.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"y_string_uEscape.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"y_string_uescaped_newline.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"y_string_unicode.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"y_string_unicodeEscapedBackslash.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"y_string_unicode_U+10FFFE_nonchar.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"y_string_unicode_U+1FFFE_nonchar.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"y_string_unicode_U+200B_ZERO_WIDTH_SPACE.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"y_string_unicode_U+2064_invisible_plus.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"y_string_unicode_U+FDD0_nonchar.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"y_string_unicode_U+FFFE_nonchar.json", {Outcome::Unsupported, noUnicodeEscapes}},
    {"y_string_unicode_escaped_double_quote.json", {Outcome::Unsupported, noUnicodeEscapes}},
};

// Sorts a rendering by its text alone. This works because a rendered value cannot begin like
// either message: an Unsigned, for example, starts with u and a digit. In this namespace the name
// hides the outcomeOf template of the testing header, which the using directive makes visible only
// as if at global scope.
Outcome outcomeOf(const std::string& rendered)
{
    if (rendered.starts_with("unsupported: ")) {
        return Outcome::Unsupported;
    }
    if (rendered == "error: JSON parse error") {
        return Outcome::ParseError;
    }
    return Outcome::Parsed;
}

// Gives words for failure messages, where the scoped enum itself would not print as a name.
const char* nameOf(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Parsed: return "parsed";
    case Outcome::ParseError: return "parse error";
    case Outcome::Unsupported: return "unsupported";
    }
    return "?";
}

TEST(JsonConformance, ParsingSuite)
{
    const std::filesystem::path folder = corporaDirectory / "json" / "test_parsing";
    // Without the corpus the test is skipped, not failed, and GTEST_SKIP returns before
    // directory_iterator could throw on the absent folder.
    if (!std::filesystem::is_directory(folder)) {
        GTEST_SKIP() << "corpus folder " << folder << " not found";
    }
    std::size_t cases = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const std::string text = fileText(entry.path());

        const std::string fromBuffer = outcomeFromBuffer(text);
        // The whole rendering is compared, so a differing value or message fails even when both
        // parses have the same outcome. The later checks can then look at the buffer result alone.
        // EXPECT lets the loop go on to the remaining files.
        EXPECT_EQ(outcomeFromStream(text), fromBuffer) << name;
        // outcomeOf sorts an error with any other message as Parsed, which could satisfy a y_
        // file, so the message is checked here.
        if (fromBuffer.rfind("error", 0) == 0) {
            EXPECT_EQ(fromBuffer, "error: JSON parse error") << name;
        }

        Outcome expected = Outcome::Parsed;
        // The table is asked before the prefix, since its rulings can contradict it:
        // n_number_+1.json is found here and expected to parse, though n_ alone would demand a
        // parse error.
        const auto ruling = rulings.find(name);
        if (ruling != rulings.end()) {
            expected = ruling->second.outcome;
        } else if (name.rfind("n_", 0) == 0) {
            expected = Outcome::ParseError;
        } else if (name.rfind("y_", 0) != 0) {
            // Reports the actual outcome, to be judged and entered in the table. expected is still
            // Parsed, so a file with another outcome also fails the comparison below.
            ADD_FAILURE() << name << " needs a ruling: " << nameOf(outcomeOf(fromBuffer));
        }
        // One side is a std::string so that characters are compared; with two const char*
        // arguments EXPECT_EQ would compare addresses.
        EXPECT_EQ(nameOf(outcomeOf(fromBuffer)), std::string(nameOf(expected))) << name;
        ++cases;
    }
    // Catches a partial or grown corpus; an empty folder would otherwise pass with nothing
    // checked. The number has to change together with the files in the folder.
    EXPECT_EQ(cases, 318u);
}

// The transform cases have no label; the table holds this reader's exact result for each.
TEST(JsonConformance, TransformSuite)
{
    const std::filesystem::path folder = corporaDirectory / "json" / "test_transform";
    if (!std::filesystem::is_directory(folder)) {
        GTEST_SKIP() << "corpus folder " << folder << " not found";
    }
    // Raw literals keep the backslashes, matching describeBytes, which writes \xc3 as four
    // characters. Members appear in slot order, not file order, so both nfc/nfd files expect the
    // same text, and a change to hashing or slot layout may alter it. 1.000000000000000005 rounds
    // to the double 1, and %.17g drops trailing zeros, giving f1. 10000000000000000999 is below
    // 2^64 and so stays exact as Unsigned.
    const std::map<std::string, std::string> expected = {
        {"number_-9223372036854775808.json", R"([i-9223372036854775808])"},
        {"number_-9223372036854775809.json", R"([i-9223372036854775808])"},
        {"number_1.0.json", R"([f1])"},
        {"number_1.000000000000000005.json", R"([f1])"},
        {"number_1000000000000000.json", R"([u1000000000000000])"},
        {"number_10000000000000000999.json", R"([u10000000000000000999])"},
        {"number_1e-999.json", R"([f0])"},
        {"number_1e6.json", R"([f1000000])"},
        {"number_9223372036854775807.json", R"([u9223372036854775807])"},
        {"number_9223372036854775808.json", R"([u9223372036854775808])"},
        {"object_key_nfc_nfd.json", R"({"\xc3\xa9":"NFC","e\xcc\x81":"NFD"})"},
        {"object_key_nfd_nfc.json", R"({"\xc3\xa9":"NFC","e\xcc\x81":"NFD"})"},
        {"object_same_key_different_values.json", R"({"a":u2})"},
        {"object_same_key_same_value.json", R"({"a":u1})"},
        {"object_same_key_unclear_values.json", R"({"a":i0})"},
        {"string_1_escaped_invalid_codepoint.json",
            R"(unsupported: Unsupported JSON escape \uD800 in a string at [0])"},
        {"string_1_invalid_codepoint.json", R"(["\xed\xa0\x80"])"},
        {"string_2_escaped_invalid_codepoints.json",
            R"(unsupported: Unsupported JSON escape \uD800 in a string at [0])"},
        {"string_2_invalid_codepoints.json", R"(["\xed\xa0\x80\xed\xa0\x80"])"},
        {"string_3_escaped_invalid_codepoints.json",
            R"(unsupported: Unsupported JSON escape \uD800 in a string at [0])"},
        {"string_3_invalid_codepoints.json", R"(["\xed\xa0\x80\xed\xa0\x80\xed\xa0\x80"])"},
        {"string_with_escaped_NULL.json", R"(unsupported: Unsupported JSON escape \u0000 in a string at [0])"},

    };
    std::size_t cases = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const std::string text = fileText(entry.path());
        const auto result = expected.find(name);
        // ASSERT ends the whole test at an unlisted file, because the lines below read through
        // result, which must not be the end iterator.
        ASSERT_NE(result, expected.end()) << name;
        // For an unsupported escape the comparison covers the full message, including the escape
        // and the path [0] of the string.
        EXPECT_EQ(outcomeFromBuffer(text), result->second) << name;
        EXPECT_EQ(outcomeFromStream(text), result->second) << name;
        ++cases;
    }
    // Each counted file had its own entry in the table, so equal totals mean that no entry lacks
    // its file.
    EXPECT_EQ(cases, expected.size());
}

} // namespace
