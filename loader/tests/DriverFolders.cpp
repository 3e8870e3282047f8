#include "DriverFolders.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

namespace {

const std::map<std::string, std::string> fakeDriverFiles = {
    {"strong", FAKE_DRIVER_FILE_strong},
    {"cross", FAKE_DRIVER_FILE_cross},
    {"twin1", FAKE_DRIVER_FILE_twin1},
    {"twin2", FAKE_DRIVER_FILE_twin2},
    {"trio", FAKE_DRIVER_FILE_trio},
    {"vanishing", FAKE_DRIVER_FILE_vanishing},
    {"empty", FAKE_DRIVER_FILE_empty},
    {"noentry", FAKE_DRIVER_FILE_noentry},
    {"linksloader", FAKE_DRIVER_FILE_linksloader},
};

} // namespace

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "orix-loader-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

LoaderLayout::LoaderLayout()
    : loaderFile(root.path() + "/lib/libOrix.so"), icdFolder(root.path() + "/lib/OrixIcd"),
      extraFolder(root.path() + "/extra")
{
    makeFolder(icdFolder);
    makeFolder(extraFolder);
    std::filesystem::copy_file(ORIX_LOADER_FILE, loaderFile);
}

void copyFakeDriver(const std::string& driver, const std::string& target)
{
    std::filesystem::copy_file(fakeDriverFiles.at(driver), target);
}

void writeTextFile(const std::string& path, const std::string& text)
{
    std::ofstream(path) << text;
}

void makeFolder(const std::string& path)
{
    std::filesystem::create_directories(path);
}
