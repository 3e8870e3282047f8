// The interface of the model-file importers (glTF, OBJ), which live in the model importers'
// module and register one object each in the model-importer registry. ModelAsset, the imported
// model, belongs to that module too; here it is only named.
#pragma once
#include "Brevon.Runtime.Core/RuntimeNamespaces.hpp"

#include "Korvel.Core/FileReference.hpp"
#include "Korvel.Core/Object.hpp"
#include "Korvel.Core/SharedPointer.hpp"

#include <cstdint>

namespace Brevon::Runtime {

class ModelAsset;

class ModelImporter : public Core::Object {
    KORVEL_ROOT_CLASS(ModelImporter)

public:
    // Exact, case-sensitive extension bytes without the dot.
    virtual bool canImportExtension(const char* bytes, std::uint64_t length) const = 0;
    // Empty when the file is not usable; errors while reading it reach the caller.
    virtual Core::SharedPointer<ModelAsset> importFile(const Core::FileReference& file) = 0;
};

} // namespace Brevon::Runtime
