// The importer of glTF 2.0 models, in their JSON text form (extension "gltf") and in the GLB
// binary container (extension "glb"), both exactly as written.
#pragma once

#include "Brevon.Runtime.Core/ModelImporter.hpp"

namespace Brevon::Runtime {

class GltfModelImporter : public ModelImporter {
    KORVEL_CLASS(GltfModelImporter, ModelImporter)

public:
    static Korvel::Core::SharedPointer<GltfModelImporter> create();

    bool canImportExtension(const char* bytes, std::uint64_t length) const override;
    // Only the extension "glb" selects the container; anything else is read as JSON text. An
    // empty reference when the file does not open, when a GLB's first chunk is not JSON or when
    // its binary chunk is longer than the file. Errors in the document reach the caller.
    Korvel::Core::SharedPointer<ModelAsset> importFile(const Korvel::Core::FileReference& file) override;
};

} // namespace Brevon::Runtime
