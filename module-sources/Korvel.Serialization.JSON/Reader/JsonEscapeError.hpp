// The reader does not decode backslash-u escapes; the UnsupportedFeature it raises for one
// names the escape and where the document holds it, as the path of members and elements down
// to the value ("buffers[0].uri"). The path is gathered while the error unwinds through the
// parser, at no cost to parses that meet no such escape. State is per thread; the message
// stays valid until the thread's next parse meets such an escape.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Korvel::Serialization::JSON::JsonEscapeError {

// Raised by the tokenizer with the four hexadecimal digits of the escape.
[[noreturn, gnu::cold]] void raise(const char (&digits)[4]);

// While that error unwinds: the member (by its key) or the element (by its index) whose value
// it came from, innermost first.
[[gnu::cold]] void noteMember(const char* key, std::size_t length);
[[gnu::cold]] void noteElement(std::uint64_t index);

// At the entry point, with the error caught: raises it again with its message when it is such
// an escape's, else as it was.
[[noreturn, gnu::cold]] void raiseAgainWithPath();

} // namespace Korvel::Serialization::JSON::JsonEscapeError
