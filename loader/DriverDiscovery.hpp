#pragma once

#include "PlatformEntry.hpp"

#include <memory>
#include <vector>

namespace OrixLoader {

using PlatformEntries = std::vector<std::unique_ptr<PlatformEntry>>;

// Finds the driver libraries (ORIX_DRIVER_PATH alone, else the ORIX_DRIVERS_PATH folder and
// then the OrixIcd folder beside the loader) and appends their platforms to entries, best
// first. Drivers that cannot be used are left out without a word.
void discoverOrixDrivers(PlatformEntries& entries);

} // namespace OrixLoader
