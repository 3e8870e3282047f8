// The process-wide list of model importers, filled by the importer modules' initialisers before
// main and released at exit. The registry only keeps them: each importer says by itself which
// extensions it reads.
#pragma once
#include "Brevon.Runtime.Core/ModelImporter.hpp"

#include "Korvel.Core/Registry.hpp"

namespace Brevon::Runtime {

class ModelImporterRegistry : public Core::Registry<ModelImporterRegistry, Core::SharedPointer<ModelImporter>> { };

} // namespace Brevon::Runtime
