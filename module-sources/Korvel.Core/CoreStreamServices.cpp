/*
 * Sets up the standard streams before registering the file system's release, because exit handlers
 * run in reverse order.
 */
#include "Korvel.Core/CoreStreamServices.hpp"

#include "Korvel.Core/NativeFileSystem.hpp"
#include "Korvel.Core/StandardStreams.hpp"

namespace Korvel::Core {

void initializeCoreStreamServices()
{
    initializeStandardStreams();
    registerNativeFileSystemRelease();
}

} // namespace Korvel::Core
