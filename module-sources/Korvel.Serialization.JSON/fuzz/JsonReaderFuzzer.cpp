// Feeds arbitrary bytes to both entry points. Either may only return a value or raise
// "JSON parse error" / UnsupportedFeature (anything else escapes and is reported), both must
// agree exactly on the outcome, and every object of a parsed document must find each of its
// own keys in the slot that iteration gave.
#include "../tests/JsonOutcome.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Core/Error.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonArray.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonDictionary.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonParse.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string fromBuffer = Testing::outcomeFromBuffer(text);
    const std::string fromStream = Testing::outcomeFromStream(text);
    if (fromBuffer != fromStream) {
        fail("buffer and stream disagree", "buffer: " + fromBuffer + "\nstream: " + fromStream);
    }
    if (fromBuffer.rfind("error: ", 0) == 0) {
        if (fromBuffer != "error: JSON parse error") {
            fail("unexpected error", fromBuffer);
        }
    } else if (fromBuffer != "unsupported") {
        checkLookups(parseJsonFromBuffer(Basl::String::fromBytes(text.data(), text.size())));
    }
    return 0;
}
