#pragma once

namespace Korvel::Core {

// True once the core module's initialiser has run (before main).
bool isCoreModuleInitialized();

} // namespace Korvel::Core

extern "C" void korvelInitializeModule_Korvel_Core();
