// The process's resident memory, for tests that hold it against a bound over many rounds or
// frames of work.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace KorvelTest {

// VmRSS of /proc/self/status in bytes; 0 where it cannot be read.
inline std::int64_t residentBytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stoll(line.substr(6)) * 1024;
    }
    return 0;
}

} // namespace KorvelTest
