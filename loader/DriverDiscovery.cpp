#include "DriverDiscovery.hpp"

#include "SharedObjectCheck.hpp"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>

#include <dirent.h>
#include <dlfcn.h>
#include <sys/stat.h>

namespace OrixLoader {

namespace {

constexpr char separator = '/';

// The value of an environment variable; an empty value counts as unset.
const char* environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0' ? value : nullptr;
}

// The extension is the text after the last '.' of the whole path, compared exactly.
bool hasDriverExtension(const std::string& path)
{
    const auto dot = path.rfind('.');
    return dot != std::string::npos && path.compare(dot + 1, std::string::npos, "so") == 0;
}

// Drops the message a failed dl call left behind, so that the program's own dlerror() does
// not report a failure of ours.
void forgetDynamicLinkerError()
{
    dlerror();
}

void unloadDriver(void* module)
{
    dlclose(module);
    forgetDynamicLinkerError();
}

// The folder that holds the loader's own file, or nothing when the platform cannot tell.
bool findLoaderFolder(std::string& folder)
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&discoverOrixDrivers), &info) == 0 || info.dli_fname == nullptr ||
        info.dli_fname[0] == '\0')
        return false;
    folder = info.dli_fname;
    const auto cut = folder.rfind(separator);
    if (cut != std::string::npos)
        folder.resize(cut);
    return true;
}

PlatformEntry recordPlatform(orix_platform platform, void* module)
{
    PlatformEntry entry{platform, module, 0, 0, 0};
    // The order of the three questions is part of what drivers see.
    entry.isNative = orixIsNativePlatform(platform);
    entry.hasRealMultithreading = orixPlatformHasRealMultithreading(platform);
    entry.isCrossPlatform = orixIsCrossPlatform(platform);
    return entry;
}

// folder + name, with a separator between them unless the folder already ends in one.
std::string joinDriverPath(const std::string& folder, const std::string& name)
{
    if (!folder.empty() && folder.back() == separator)
        return folder + name;
    return folder + separator + name;
}

// Only regular files (or links to them) are loaded: the dynamic linker would wait for ever in
// its open of a FIFO, and a device or a folder is no library.
bool isRegularFile(const std::string& path)
{
    struct stat attributes { };
    return stat(path.c_str(), &attributes) == 0 && S_ISREG(attributes.st_mode);
}

// Loads one driver file when its extension is exactly "so" and it is a whole shared object,
// and records its platforms; a library that offers none is unloaded again.
void loadOrixDriverFile(const std::string& path, PlatformEntries& entries)
{
    if (!hasDriverExtension(path) || !isRegularFile(path))
        return;
    // A name without a folder would make the dynamic linker search its library path: the
    // variable names a file, relative to the working folder like every other path.
    const std::string file = path.find(separator) == std::string::npos ? std::string(".") + separator + path : path;
    if (!isCompleteSharedObject(file))
        return;
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        forgetDynamicLinkerError();
        return;
    }
    const auto getPlatforms = reinterpret_cast<decltype(&orixGetPlatforms)>(dlsym(module, "orixGetPlatforms"));
    // A library that links the loader would hand back the loader's own entry: asking it would
    // start discovery over again.
    if (getPlatforms == nullptr || getPlatforms == &orixGetPlatforms) {
        unloadDriver(module);
        return;
    }
    uint32_t count = 0;
    getPlatforms(0, nullptr, &count);
    if (count == 0) {
        unloadDriver(module);
        return;
    }
    // The count comes from the driver: an absurd one must not end the process.
    const uint32_t capacity = count;
    std::unique_ptr<orix_platform[]> platforms(new (std::nothrow) orix_platform[capacity]());
    if (platforms == nullptr) {
        unloadDriver(module);
        return;
    }
    getPlatforms(capacity, platforms.get(), &count);
    const uint32_t written = std::min(count, capacity);
    bool recorded = false;
    for (uint32_t i = 0; i < written; ++i) {
        if (platforms[i] == nullptr)
            continue;
        entries.push_back(std::make_unique<PlatformEntry>(recordPlatform(platforms[i], module)));
        recorded = true;
    }
    // A library that gave a platform stays loaded for the life of the process.
    if (!recorded)
        unloadDriver(module);
}

// Tries one folder entry; what is no regular file, or cannot be examined, is skipped.
void tryOrixDriverEntry(const std::string& folder, const std::string& name, PlatformEntries& entries)
{
    loadOrixDriverFile(joinDriverPath(folder, name), entries);
}

// Tries every file of a folder, in listing order; a missing folder is no error.
void scanOrixDriverFolder(const std::string& folder, PlatformEntries& entries)
{
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr)
        return;
    // The names are read first so that loading a driver never runs while the listing is open.
    std::vector<std::string> names;
    while (const dirent* entry = readdir(listing))
        names.emplace_back(entry->d_name);
    closedir(listing);
    for (const std::string& name : names)
        tryOrixDriverEntry(folder, name, entries);
}

} // namespace

void discoverOrixDrivers(PlatformEntries& entries)
{
    if (const char* driverPath = environmentValue("ORIX_DRIVER_PATH")) {
        // One named driver short-circuits everything, in the driver's own platform order.
        loadOrixDriverFile(driverPath, entries);
        return;
    }
    if (const char* driversFolder = environmentValue("ORIX_DRIVERS_PATH"))
        scanOrixDriverFolder(driversFolder, entries);
    std::string loaderFolder;
    if (findLoaderFolder(loaderFolder))
        scanOrixDriverFolder(joinDriverPath(loaderFolder, "OrixIcd/"), entries);
    std::stable_sort(
        entries.begin(), entries.end(), [](const auto& a, const auto& b) { return comparePlatformEntries(*a, *b); });
}

} // namespace OrixLoader
