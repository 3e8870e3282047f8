// Module start-up: every executable's generated start-up table lists the initialisers of the
// modules it links, in module order; main runs them before the program's own entry.
#pragma once

#include <cstddef>

namespace Korvel::Core {

using ModuleInitializer = void (*)();

// Runs table[0..count) in order. Called once, from the generated main, before korvelMain.
void runModuleInitializers(const ModuleInitializer* table, std::size_t count);

} // namespace Korvel::Core
