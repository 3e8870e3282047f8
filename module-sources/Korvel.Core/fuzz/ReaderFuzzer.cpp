// Hostile bytes through every reader of the core library: none may crash, read out of bounds or
// allocate beyond what the input holds.
#include "Korvel.Core/BinaryReader.hpp"
#include "Korvel.Core/MemoryStream.hpp"
#include "Korvel.Core/NumberParsing.hpp"
#include "Korvel.Core/TextReader.hpp"
#include "Korvel.Core/Utf8Decoder.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace Korvel::Core;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* text = reinterpret_cast<const char*>(data);
    parseUnsignedInteger(text, size);
    parseInteger(text, size);
    parseDouble(text, size);

    Utf8Decoder decoder = Utf8Decoder::make(data, size);
    std::size_t codePoints = 0;
    while (!decoder.atEnd()) {
        decoder.next();
        if (++codePoints > size)
            std::abort(); // every code point consumes at least one byte
    }

    {
        MemoryStream stream = MemoryStream::onBytes(data, size);
        TextReader reader = TextReader::make(stream);
        std::uint64_t lineBytes = 0;
        reader.linesDo([&](Basl::String& line) { lineBytes += line.size(); });
        if (lineBytes > size)
            std::abort();
    }
    {
        MemoryStream stream = MemoryStream::onBytes(data, size);
        TextReader reader = TextReader::make(stream);
        for (int i = 0; i < 4; ++i) {
            reader.readFloat();
            reader.readToken();
        }
    }
    {
        // Counts come from the data itself, as in a file format.
        MemoryStream stream = MemoryStream::onBytes(data, size);
        BinaryReader reader = BinaryReader::make(stream);
        while (reader.ok()) {
            const std::uint32_t count = reader.readUInt32();
            const Basl::String bytes = reader.readString(count);
            if (bytes.size() > size)
                std::abort();
        }
    }
    return 0;
}
