#pragma once

namespace Korvel::Core {

// Builds the standard streams and registers, at exit, their finalization and then the release
// of the native file system (so the file system goes first). Called by the core module's
// initialiser.
void initializeCoreStreamServices();

} // namespace Korvel::Core
