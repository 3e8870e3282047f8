// The loader exports the same names as a driver library, and nothing else.
#include "testing/ElfDynamicSymbols.hpp"
#include "testing/GoldenExports.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(OrixLoaderLibrary, ExportsExactlyTheInterface)
{
    std::set<std::string> expected;
    for (const OrixTest::GoldenExport& entry : OrixTest::readGoldenExports(ORIX_GOLDEN_EXPORTS))
        expected.insert(entry.name);
    ASSERT_EQ(expected.size(), 366u);
    EXPECT_EQ(OrixTest::definedDynamicSymbols(ORIX_LOADER_FILE), expected);
}

} // namespace
