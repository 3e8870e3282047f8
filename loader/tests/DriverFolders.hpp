#pragma once

#include <string>
#include <vector>

// A folder of its own for one test, removed with everything in it at the end.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A private copy of the loader with its own OrixIcd folder, and a second folder for
// ORIX_DRIVERS_PATH. A copy is a library of its own, so every layout discovers afresh.
struct LoaderLayout {
    TemporaryFolder root;
    std::string loaderFile;
    std::string icdFolder;
    std::string extraFolder;

    LoaderLayout();
};

// Copies a built fake driver (given by its name in the build, "strong", "cross", ...).
void copyFakeDriver(const std::string& driver, const std::string& target);
void writeTextFile(const std::string& path, const std::string& text);
void makeFolder(const std::string& path);
