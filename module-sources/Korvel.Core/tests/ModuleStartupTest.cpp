/*
 * Checks that the core module is already initialised when a test runs, and that
 * runModuleInitializers() calls the entries of a table from first to last.
 */
#include "Korvel.Core/ModuleStartup.hpp"
#include "Korvel.Core/CoreModule.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> calls;

TEST(ModuleStartup, InitialisersRanBeforeMain)
{
    EXPECT_TRUE(Korvel::Core::isCoreModuleInitialized());
}

TEST(ModuleStartup, RunsTableInOrder)
{
    calls.clear();
    const Korvel::Core::ModuleInitializer table[] = {
        [] { calls.push_back(1); },
        [] { calls.push_back(2); },
        [] { calls.push_back(3); },
    };
    Korvel::Core::runModuleInitializers(table, 3);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

} // namespace
