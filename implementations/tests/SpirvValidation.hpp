// Checking SPIR-V modules with the validator of the SPIR-V tools.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace OrixTest {

// Runs the validator on the words; an empty text means the module is valid. The name makes
// the temporary files unique.
inline std::string validatorComplaints(const std::vector<uint32_t>& words, const std::string& name)
{
    const auto folder = std::filesystem::temp_directory_path();
    const auto module = folder / (name + ".spv");
    const auto report = folder / (name + ".txt");
    std::ofstream(module, std::ios::binary)
        .write(reinterpret_cast<const char*>(words.data()), static_cast<std::streamsize>(words.size() * 4));
    const std::string command =
        std::string(ORIX_SPIRV_VALIDATOR) + " " + module.string() + " > " + report.string() + " 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream reportStream(report);
    std::string text((std::istreambuf_iterator<char>(reportStream)), std::istreambuf_iterator<char>());
    std::filesystem::remove(module);
    std::filesystem::remove(report);
    return status == 0 ? std::string() : "exit status " + std::to_string(status) + ": " + text;
}

} // namespace OrixTest
