// The reference list of the Orix exports, kept as a text file beside the tests.
#pragma once

#include <string>
#include <vector>

namespace OrixTest {

struct GoldenExport {
    std::string name;
    bool returnsValue = false; // a handle, pointer or value instead of a result code
};

// In dispatch order: element k - 1 is the export of dispatch word k.
std::vector<GoldenExport> readGoldenExports(const std::string& path);

} // namespace OrixTest
