// The core library's module initialiser.
#include "Korvel.Core/CoreModule.hpp"

#include "Korvel.Core/CoreStreamServices.hpp"
#include "Korvel.Core/UnhandledExceptionReport.hpp"

namespace Korvel::Core {
namespace {
bool coreModuleInitialized = false;
}

bool isCoreModuleInitialized()
{
    return coreModuleInitialized;
}

} // namespace Korvel::Core

extern "C" void korvelInitializeModule_Korvel_Core()
{
    Korvel::Core::installUnhandledExceptionHandler();
    Korvel::Core::initializeCoreStreamServices();
    // Set last, so that isCoreModuleInitialized gives true only after both calls above have
    // returned; while they run it still gives false.
    Korvel::Core::coreModuleInitialized = true;
}
