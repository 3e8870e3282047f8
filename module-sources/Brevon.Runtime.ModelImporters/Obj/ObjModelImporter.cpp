/*
 * Hands each OBJ file to a temporary ObjModelBuilder, so no vertices, materials or textures carry
 * over from one import to the next.
 */
#include "Brevon.Runtime.ModelImporters/Obj/ObjModelImporter.hpp"

#include "Brevon.Runtime.ModelImporters/Obj/ObjModelBuilder.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include <cstring>

namespace Brevon::Runtime {

Korvel::Core::SharedPointer<ObjModelImporter> ObjModelImporter::create()
{
    return Korvel::Core::makeSharedObject<ObjModelImporter>();
}

bool ObjModelImporter::canImportExtension(const char* bytes, std::uint64_t length) const
{
    // The length test comes first so that memcmp never reads past a shorter extension.
    return length == 3 && std::memcmp(bytes, "obj", 3) == 0;
}

Korvel::Core::SharedPointer<ModelAsset> ObjModelImporter::importFile(const Korvel::Core::FileReference& file)
{
    return ObjModelBuilder().loadFile(file);
}

} // namespace Brevon::Runtime
