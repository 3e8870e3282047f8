#include "testing/GoldenExports.hpp"

#include <fstream>
#include <stdexcept>

namespace OrixTest {

std::vector<GoldenExport> readGoldenExports(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::vector<GoldenExport> exports;
    const std::string valueMark = " (v)";
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        GoldenExport entry;
        if (line.size() > valueMark.size() && line.ends_with(valueMark)) {
            entry.returnsValue = true;
            line.resize(line.size() - valueMark.size());
        }
        entry.name = line;
        exports.push_back(entry);
    }
    return exports;
}

} // namespace OrixTest
