// Start-up of the model importers: one importer of each kind joins the engine's registry.
#include "Brevon.Runtime.ModelImporters/Gltf/GltfModelImporter.hpp"
#include "Brevon.Runtime.ModelImporters/Obj/ObjModelImporter.hpp"

#include "Brevon.Runtime.Core/ModelImporterRegistry.hpp"

extern "C" void korvelInitializeModule_Brevon_Runtime_ModelImporters()
{
    Brevon::Runtime::ModelImporterRegistry::instance().add(Brevon::Runtime::GltfModelImporter::create());
    Brevon::Runtime::ModelImporterRegistry::instance().add(Brevon::Runtime::ObjModelImporter::create());
}
