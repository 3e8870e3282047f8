/*
 * Checks what a JSON value does when it is copied, moved, replaced and read as a given kind. Most
 * values come from parsing short texts. Results are compared through a text rendering, in which
 * unsigned numbers carry a u, or through the text of the error that a refused read raises.
 */
#include "JsonErrorText.hpp"
#include "Korvel.Serialization.JSON/testing/JsonOutcome.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonArray.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonValue.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonParse.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace {

using namespace Korvel::Serialization::JSON;
using Basl::String;
using Testing::describe;
using Testing::raisedBy;

JsonValue parse(const char* text)
{
    return parseJsonFromBuffer(String::fromCString(text));
}

TEST(JsonValue, CopiesOwnStringsAndShareContainers)
{
    const JsonValue text = JsonValue::string(String::fromCString("abc"));
    const JsonValue textCopy = text;
    // Different addresses with equal contents show that the copy has its own characters.
    EXPECT_NE(textCopy.asString().data(), text.asString().data());
    EXPECT_TRUE(textCopy.asString() == text.asString());

    const JsonValue array = parse("[1]");
    JsonValue arrayCopy = array;
    // Both values refer to one array object, so the append through arrayCopy also shows in the
    // const original.
    EXPECT_EQ(arrayCopy.asArray().get(), array.asArray().get());
    arrayCopy.asArray()->append(JsonValue::boolean(false));
    EXPECT_EQ(describe(array), "[u1,false]");

    // Assigning across kinds drops the old payload; assigning to itself changes nothing.
    arrayCopy = text;
    EXPECT_EQ(describe(arrayCopy), "\"abc\"");
    // Source and target are one object here; an assignment that dropped the old payload before
    // taking the new one would lose the string.
    arrayCopy = *&arrayCopy;
    EXPECT_EQ(describe(arrayCopy), "\"abc\"");
    arrayCopy = JsonValue::unsignedInteger(4);
    EXPECT_EQ(describe(arrayCopy), "u4");
}

TEST(JsonValue, MovingLeavesTheSourceNil)
{
    JsonValue source = parse("[\"a\", {}]");
    JsonValue moved = std::move(source);
    EXPECT_EQ(source.kind(), JsonValueKind::Nil);
    EXPECT_EQ(describe(moved), "[\"a\",{}]");
    JsonValue target = JsonValue::string(String::fromCString("old"));
    target = std::move(moved);
    EXPECT_EQ(moved.kind(), JsonValueKind::Nil);
    EXPECT_EQ(describe(target), "[\"a\",{}]");

    // A value may be replaced by a part of the container it holds the last reference to.
    target = std::move(target.asArray()->at(0));
    EXPECT_EQ(describe(target), "\"a\"");
    JsonValue nested = parse("[[1, [2]]]");
    // The right side refers to [2], two arrays deep in storage that only nested keeps alive, so
    // the new payload must be secured before the old one is released.
    nested = nested.asArray()->at(0).asArray()->at(1);
    EXPECT_EQ(describe(nested), "[u2]");
}

TEST(JsonValue, KindCheckedReads)
{
    const JsonValue document = parse(R"([-1, 2.5, "s", 3, true])");
    // The reference borrows the array held by document, which has to outlive it.
    const JsonArray& a = *document.asArray();
    EXPECT_EQ(a.unsignedAt(3), 3u);
    EXPECT_EQ(a.at(0).asFloat32(), -1.0f);
    EXPECT_EQ(a.at(0).asInteger(), -1);
    EXPECT_EQ(a.at(1).asFloat64(), 2.5);
    // Index 5 is one past the last of the five elements.
    EXPECT_EQ(raisedBy([&] { a.at(5); }), "AssertionFailure: Assertion  FAILED in generated:0:0");
    EXPECT_EQ(raisedBy([&] { a.unsignedAt(5); }), "AssertionFailure: Assertion  FAILED in generated:0:0");
    // A signed element is converted only when it is not negative, so -1 fails the check, while the
    // fraction in the next line has no unsigned reading at all.
    EXPECT_EQ(raisedBy([&] { a.unsignedAt(0); }), "AssertionFailure: Assertion x >= 0 FAILED in JSON-DOM\\Value:17:22");
    EXPECT_EQ(raisedBy([&] { a.unsignedAt(1); }), "UnreachableCase");
    EXPECT_EQ(raisedBy([&] { a.at(2).asFloat32(); }), "UnreachableCase");
    EXPECT_EQ(raisedBy([&] { a.at(2).asBoolean(); }), "BadVariantAccess");
    // The parser keeps 3 as unsigned, and asInteger takes only the signed kind, so even a small
    // positive number is refused.
    EXPECT_EQ(raisedBy([&] { a.at(3).asInteger(); }), "BadVariantAccess");
    EXPECT_EQ(raisedBy([&] { a.at(4).asString(); }), "BadVariantAccess");
    EXPECT_EQ(raisedBy([&] { a.at(4).asArray(); }), "BadVariantAccess");
    EXPECT_EQ(raisedBy([&] { a.at(4).asObject(); }), "BadVariantAccess");
}

// The array lists the matrix column after column; missing elements keep the default's.
TEST(JsonValue, MatrixReaderFillsColumnsInOrder)
{
    using Korvel::Graphics::Math::Float4x4;
    const Float4x4 fallback = Float4x4::identity();
    // The list has seventeen elements; the last one has no place in the matrix and is ignored.
    const Float4x4 full = parse("[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17]").asFloat4x4Or(fallback);
    EXPECT_EQ(full.c0, (Korvel::Graphics::Math::Float4{1, 2, 3, 4}));
    EXPECT_EQ(full.c1, (Korvel::Graphics::Math::Float4{5, 6, 7, 8}));
    EXPECT_EQ(full.c2, (Korvel::Graphics::Math::Float4{9, 10, 11, 12}));
    EXPECT_EQ(full.c3, (Korvel::Graphics::Math::Float4{13, 14, 15, 16}));

    const Float4x4 partial = parse("[2, 3, 4, 5, 6]").asFloat4x4Or(fallback);
    EXPECT_EQ(partial.c0, (Korvel::Graphics::Math::Float4{2, 3, 4, 5}));
    // Four of the five elements fill c0 and the fifth, 6, lands in the first place of c1; the 1,
    // 0, 0 after it come from the identity's second column.
    EXPECT_EQ(partial.c1, (Korvel::Graphics::Math::Float4{6, 1, 0, 0}));
    EXPECT_EQ(partial.c3, fallback.c3);

    const Float4x4 empty = parse("[]").asFloat4x4Or(fallback);
    EXPECT_EQ(empty.c0, fallback.c0);
    EXPECT_EQ(empty.c3, fallback.c3);
}

} // namespace
