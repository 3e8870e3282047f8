// Feeds arbitrary bytes to both entry points. Either may only return a value or raise
// "JSON parse error" / UnsupportedFeature (anything else escapes and is reported), both must
// agree exactly on the outcome, and every object of a parsed document must find each of its
// own keys in the slot that iteration gave. An input that is one float token must read as the
// core conversion reads it.
#include "Korvel.Serialization.JSON/testing/JsonOutcome.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Core/Error.hpp"
#include "Korvel.Core/NumberParsing.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonArray.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonDictionary.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonBufferBytes.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonFloatText.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonParse.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonTokenizer.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using namespace Korvel::Serialization::JSON;

[[noreturn]] void fail(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "%s\n%s\n", what, detail.c_str());
    std::abort();
}

void checkLookups(const JsonValue& value)
{
    if (value.kind() == JsonValueKind::Array) {
        for (const JsonValue& element : value.asArray()->elements()) {
            checkLookups(element);
        }
    } else if (value.kind() == JsonValueKind::Object) {
        const JsonDictionary& dictionary = *value.asObject();
        std::uint64_t visited = 0;
        dictionary.keysAndValuesDo([&](const Basl::String& key, const JsonValue& member) {
            if (dictionary.find(key) != &member) {
                fail("a key does not find its own slot", Testing::describe(value));
            }
            ++visited;
            checkLookups(member);
        });
        if (visited != dictionary.count() || dictionary.count() * 4 > dictionary.slotCount() * 3) {
            fail("dictionary count and slots disagree", Testing::describe(value));
        }
    }
}

void checkFloatConversion(std::string_view text)
{
    // Only number texts: a string token may raise.
    if (text.empty() || !(text[0] == '+' || text[0] == '-' || (text[0] >= '0' && text[0] <= '9'))) {
        return;
    }
    JsonTokenizer<JsonBufferBytes> tokenizer(JsonBufferBytes(text.data(), text.size()));
    if (tokenizer.nextToken() != JsonTokenKind::Float || tokenizer.textLength() != text.size()) {
        return;
    }
    const double fast = jsonFloatFromText(text.data(), text.size());
    const double core = Korvel::Core::parseDouble(text.data(), text.size());
    if (std::memcmp(&fast, &core, sizeof fast) != 0) {
        fail("float conversions disagree", std::string(text));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkFloatConversion(text);
    const std::string fromBuffer = Testing::outcomeFromBuffer(text);
    const std::string fromStream = Testing::outcomeFromStream(text);
    if (fromBuffer != fromStream) {
        fail("buffer and stream disagree", "buffer: " + fromBuffer + "\nstream: " + fromStream);
    }
    if (fromBuffer.rfind("error: ", 0) == 0) {
        if (fromBuffer != "error: JSON parse error") {
            fail("unexpected error", fromBuffer);
        }
    } else if (fromBuffer.rfind("unsupported: ", 0) != 0) {
        checkLookups(parseJsonFromBuffer(Basl::String::fromBytes(text.data(), text.size())));
    }
    return 0;
}
