// Reading the shared conformance corpora in place. Suites skip when their folder is absent.
#pragma once

#include "Korvel.Core/MemoryStream.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline const std::filesystem::path corporaDirectory = KORVEL_CORPORA_DIRECTORY;

inline std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string fileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What reader gives for the file's bytes, read from memory.
template <class Reader, class Read>
auto readFileWith(const std::filesystem::path& path, Read read)
{
    const std::vector<std::uint8_t> bytes = fileBytes(path);
    auto stream = Korvel::Core::MemoryStream::onBytes(static_cast<const void*>(bytes.data()), bytes.size());
    Reader reader;
    return (reader.*read)(stream);
}
