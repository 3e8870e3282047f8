#include "Korvel.Serialization.JSON/Reader/JsonParse.hpp"

#include "Korvel.Serialization.JSON/Reader/JsonBufferBytes.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonDomBuilder.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonEscapeError.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonParser.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonStreamBytes.hpp"

#include "Korvel.Core/Error.hpp"

namespace Korvel::Serialization::JSON {

namespace {

// Each thread keeps a builder between parses: documents mostly come small and many in a row,
// and a kept builder starts with the stack storage the last parse left, rather than
// allocating and growing its stacks again. A parse that finds the thread's builder taken (a
// stream being read may parse a document of its own) makes a builder of its own.
struct ThreadBuilder {
    JsonDomBuilder builder;
    bool taken = false;
};

thread_local ThreadBuilder threadBuilder;

template <class Bytes>
JsonValue parseWithThreadBuilder(Bytes bytes);

// An unsupported escape's error gets its message, naming where the escape is, once it has
// unwound through the whole parse.
template <class Bytes>
JsonValue parseNamingEscapes(Bytes bytes)
{
    try {
        return parseWithThreadBuilder(bytes);
    } catch (const Core::UnsupportedFeature&) {
        JsonEscapeError::raiseAgainWithPath();
    }
}

template <class Bytes>
JsonValue parseWithThreadBuilder(Bytes bytes)
{
    // Looked up once: each use of a thread-local object checks that it is set up.
    ThreadBuilder& kept = threadBuilder;
    if (kept.taken) {
        JsonDomBuilder builder;
        JsonParser<Bytes, JsonDomBuilder> parser(builder, bytes);
        return parser.parseValue();
    }
    // Given back after the parse, whether it ends with a value or an error.
    struct Lease {
        explicit Lease(ThreadBuilder& kept) : kept(kept) { kept.taken = true; }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease()
        {
            kept.builder.reset();
            kept.taken = false;
        }
        ThreadBuilder& kept;
    } lease(kept);
    JsonParser<Bytes, JsonDomBuilder> parser(kept.builder, bytes);
    return parser.parseValue();
}

} // namespace

// The buffer is read directly rather than through a memory stream over it: same tokens, same
// results, without a call per byte.
JsonValue parseJsonFromBuffer(const Basl::String& bytes)
{
    return parseNamingEscapes(JsonBufferBytes(bytes.data(), bytes.size()));
}

JsonValue parseJsonFromStream(Core::Stream& stream)
{
    return parseNamingEscapes(JsonStreamBytes(stream));
}

} // namespace Korvel::Serialization::JSON
