// The importer of Wavefront OBJ files with their MTL material libraries, for the extension
// "obj" exactly.
#pragma once

#include "Brevon.Runtime.Core/ModelImporter.hpp"

namespace Brevon::Runtime {

class ObjModelImporter : public ModelImporter {
    KORVEL_CLASS(ObjModelImporter, ModelImporter)

public:
    static Korvel::Core::SharedPointer<ObjModelImporter> create();

    bool canImportExtension(const char* bytes, std::uint64_t length) const override;
    // An empty reference when the file does not open.
    Korvel::Core::SharedPointer<ModelAsset> importFile(const Korvel::Core::FileReference& file) override;
};

} // namespace Brevon::Runtime
