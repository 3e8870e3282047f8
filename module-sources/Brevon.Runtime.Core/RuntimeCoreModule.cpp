// Start-up of the engine core: both registries are freed at exit, the importers (registered
// second, so run first) before the scene-renderer registry.
#include "Brevon.Runtime.Core/ModelImporterRegistry.hpp"
#include "Brevon.Runtime.Core/SceneRendererRegistry.hpp"

#include "Korvel.Core/AtExitRegistry.hpp"

extern "C" void korvelInitializeModule_Brevon_Runtime_Core()
{
    Korvel::Core::registerAtExit(&Brevon::Runtime::SceneRendererRegistry::destroyAtExit);
    Korvel::Core::registerAtExit(&Brevon::Runtime::ModelImporterRegistry::destroyAtExit);
}
