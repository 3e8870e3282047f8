#include "Brevon.Runtime.ModelImporters/Gltf/GltfTextDocument.hpp"

#include "Brevon.Runtime.ModelImporters/Gltf/StreamReading.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonParse.hpp"

namespace Brevon::Runtime {

Korvel::Serialization::JSON::JsonValue parseGltfTextDocument(Korvel::Core::Stream& stream)
{
    std::optional<RemainingBytes> bytes = readRemainingBytes(stream);
    if (!bytes)
        return Korvel::Serialization::JSON::parseJsonFromStream(stream);
    // The parser reads the block in place; the string gives it back before the block goes.
    struct BorrowedText {
        Basl::String string;
        ~BorrowedText() { string.forgetBorrowedStorage(); }
    } text{Basl::String::overBorrowedStorage(reinterpret_cast<char*>(bytes->block.data()), bytes->length)};
    return Korvel::Serialization::JSON::parseJsonFromBuffer(text.string);
}

} // namespace Brevon::Runtime
