#pragma once

#include "PlatformEntry.hpp"

#include <memory>
#include <string>
#include <vector>

namespace OrixLoader {

using PlatformEntries = std::vector<std::unique_ptr<PlatformEntry>>;

// Finds the driver libraries (ORIX_DRIVER_PATH alone, else the ORIX_DRIVERS_PATH folder and
// then the OrixIcd folder beside the loader) and appends their platforms to entries, best
// first. Drivers that cannot be used are left out without a word.
void discoverOrixDrivers(PlatformEntries& entries);

// Loads one driver file when its extension is exactly "so" and records its platforms; a
// library that offers none is unloaded again.
void loadOrixDriverFile(const std::string& path, PlatformEntries& entries);

// Tries every file of a folder, in listing order; a missing folder is no error.
void scanOrixDriverFolder(const std::string& folder, PlatformEntries& entries);

// Tries one folder entry, skipping directories and entries that cannot be examined.
void tryOrixDriverEntry(const std::string& folder, const std::string& name, PlatformEntries& entries);

// folder + name, with a separator between them unless the folder already ends in one.
std::string joinDriverPath(const std::string& folder, const std::string& name);

} // namespace OrixLoader
