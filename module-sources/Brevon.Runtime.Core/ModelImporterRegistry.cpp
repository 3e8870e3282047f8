/*
 * Creates the single registry on first use, guards its list with a lock for adding and counting,
 * and deletes it on request at exit.
 */
#include "Brevon.Runtime.Core/ModelImporterRegistry.hpp"

#include "Korvel.Core/OnceFlag.hpp"

namespace Brevon::Runtime {
namespace {

// Constant-initialised, so importer modules may register from their own static initialisers in any
// order.
constinit Core::OnceFlag registryOnce;
ModelImporterRegistry* theRegistry = nullptr;

} // namespace

ModelImporterRegistry& modelImporterRegistry()
{
    Core::onceInitialize(registryOnce, [] { theRegistry = new ModelImporterRegistry(); });
    return *theRegistry;
}

void ModelImporterRegistry::destroyAtExit()
{
    delete std::exchange(theRegistry, nullptr);
}

void ModelImporterRegistry::add(Core::SharedPointer<ModelImporter> importer)
{
    Core::MutexLock guard(lock_);
    importers_.add(std::move(importer));
}

std::uint64_t ModelImporterRegistry::size()
{
    Core::MutexLock guard(lock_);
    return importers_.size();
}

} // namespace Brevon::Runtime
