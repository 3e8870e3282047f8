/*
 * Calls the table's functions in index order; a count of 0 calls none.
 */
#include "Korvel.Core/ModuleStartup.hpp"

namespace Korvel::Core {

void runModuleInitializers(const ModuleInitializer* table, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        table[i]();
}

} // namespace Korvel::Core
