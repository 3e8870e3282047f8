// The core library's module initialiser.
#include "Korvel.Core/CoreModule.hpp"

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
    Korvel::Core::coreModuleInitialized = true;
}
