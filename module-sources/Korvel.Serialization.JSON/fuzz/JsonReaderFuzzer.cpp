// Feeds arbitrary bytes to both entry points. Either may only return a value or raise
// "JSON parse error" / UnsupportedFeature (anything else escapes and is reported), and both
// must agree exactly on the outcome.
#include "../tests/JsonOutcome.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    using namespace Korvel::Serialization::JSON::Testing;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string fromBuffer = outcomeFromBuffer(text);
    const std::string fromStream = outcomeFromStream(text);
    if (fromBuffer != fromStream) {
        std::fprintf(stderr, "buffer and stream disagree:\n  buffer: %s\n  stream: %s\n", fromBuffer.c_str(),
                     fromStream.c_str());
        std::abort();
    }
    if (fromBuffer.rfind("error: ", 0) == 0 && fromBuffer != "error: JSON parse error") {
        std::fprintf(stderr, "unexpected error: %s\n", fromBuffer.c_str());
        std::abort();
    }
    return 0;
}
