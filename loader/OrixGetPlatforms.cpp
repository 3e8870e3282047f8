#include "DriverDiscovery.hpp"

#include <algorithm>

namespace {

// Built by the first call and only read afterwards; the first call must not overlap another.
OrixLoader::PlatformEntries platformEntries;
bool driversDiscovered = false;

void discoverOnce()
{
    if (driversDiscovered)
        return;
    // Nothing may leave a C entry point: a discovery that runs out of memory keeps what it
    // found so far.
    try {
        OrixLoader::discoverOrixDrivers(platformEntries);
    } catch (...) {
    }
    driversDiscovered = true;
}

} // namespace

extern "C" orix_error orixGetPlatforms(uint32_t count, orix_platform* platforms, uint32_t* ret_count)
{
    discoverOnce();
    const auto total = static_cast<uint32_t>(platformEntries.size());
    if (platforms == nullptr && count == 0) {
        if (ret_count == nullptr)
            return ORIX_NULL_POINTER;
        *ret_count = total;
        return ORIX_OK;
    }
    if (platforms == nullptr)
        return ORIX_NULL_POINTER;
    const uint32_t written = std::min(count, total);
    for (uint32_t i = 0; i < count; ++i)
        platforms[i] = i < written ? platformEntries[i]->platform : nullptr;
    if (ret_count != nullptr)
        *ret_count = written;
    return ORIX_OK;
}
