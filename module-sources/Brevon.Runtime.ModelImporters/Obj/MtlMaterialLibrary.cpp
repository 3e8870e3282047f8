// MTL material libraries: each "newmtl" block becomes a metallic-roughness material of the
// asset, found by name from "usemtl"; textures are made once per file name and shared.
#include "Brevon.Runtime.ModelImporters/Obj/LineReader.hpp"
#include "Brevon.Runtime.ModelImporters/Obj/ObjModelBuilder.hpp"
#include "Brevon.Runtime.ModelImporters/Obj/TextTokens.hpp"

#include "Korvel.Core/BufferedFileStream.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace Brevon::Runtime {

using Korvel::Core::SharedPointer;

// Runs in the middle of reading the OBJ lines, with a stream and line reader of its own. Its
// materials can be found only by "usemtl" lines that follow the "mtllib" line.
void ObjModelBuilder::loadMaterialLibrary(const Korvel::Core::FileReference& file)
{
    Korvel::Core::OwnedPointer<Korvel::Core::BufferedFileStream> stream = file.openBufferedForRead();
    // A library that cannot be opened is passed over and the model still loads.
    if (!stream)
        return;
    // Each library starts without a material: keys before its first "newmtl" change nothing.
    SharedPointer<ModelAssetMetallicRoughnessMaterial> current;
    LineReader lines(*stream);
    // The current material is handed over by reference, so that a "newmtl" line stays in force for
    // the lines after it.
    lines.linesDo([&](const char* bytes, std::uint64_t length) { parseMtlLine(bytes, length, current); });
    lines.reportStop("MTL", file.path().view());
    stream->close();
}

void ObjModelBuilder::parseMtlLine(
    const char* bytes, std::uint64_t length, SharedPointer<ModelAssetMetallicRoughnessMaterial>& current)
{
    // The cut comes before the split into tokens, so a "#" inside a name ends it too: "map_Kd
    // a#1.png" names "a".
    if (const void* comment = std::memchr(bytes, '#', length))
        length = static_cast<std::uint64_t>(static_cast<const char*>(comment) - bytes);
    TextTokens tokens(bytes, length);
    const std::string_view key = tokens.next().view();
    if (key == "newmtl") {
        const Basl::ByteSlice name = tokens.next();
        current = modelAsset_->createMetallicRoughnessMaterial();
        current->name = Basl::String::fromBytes(name.bytes, name.length);
        // The table gets the material before its factors are read; the lines that follow fill the
        // same shared object.
        materialTable_.put(current->name, current);
        return;
    }
    if (!current)
        return;
    if (key == "Ns") {
        // The specular exponent is the only source of roughness: 0 gives 1, 1000 and above 0.
        const float exponent = tokens.nextFloat();
        // An exponent of 250 gives 1 - 0.25 = 0.75; negative ones are clamped to 0 and so give 1.
        current->roughnessFactor = 1.0f - std::min(1.0f, std::max(0.0f, exponent / 1000.0f));
    } else if (key == "Kd") {
        const float r = tokens.nextFloat();
        const float g = tokens.nextFloat();
        const float b = tokens.nextFloat();
        current->baseColorFactor = {r, g, b, 1.0f};
    } else if (key == "map_Kd") {
        if (const Basl::ByteSlice name = tokens.next(); !name.isEmpty()) {
            current->baseColorTexture = textureFor(name);
            current->baseColorTexture->useAsColor();
        }
    } else if (key == "bump") {
        if (const Basl::ByteSlice name = tokens.next(); !name.isEmpty()) {
            current->normalTexture = textureFor(name);
            current->normalTexture->useAsNormalMap();
        }
    }
}

SharedPointer<ModelAssetTexture> ObjModelBuilder::textureFor(Basl::ByteSlice name)
{
    // Names are compared as written: "a.png" and "./a.png" make two textures.
    const Basl::String key = Basl::String::fromBytes(name.bytes, name.length);
    return textureTable_.atIfAbsentPut(key, [&] { return makeTexture(key); });
}

SharedPointer<ModelAssetTexture> ObjModelBuilder::makeTexture(const Basl::String& name)
{
    SharedPointer<ModelAssetImage> image = modelAsset_->createImage();
    // Only the name is recorded; no image file is opened here.
    image->uri = name;
    SharedPointer<ModelAssetTexture> texture = modelAsset_->createTexture();
    texture->image = std::move(image);
    return texture;
}

} // namespace Brevon::Runtime
