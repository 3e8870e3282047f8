#pragma once

#include "orix/orix.h"

#include <cstdint>

namespace OrixLoader {

// One platform a driver library reported, with its capability answers asked once when it was
// recorded, so that sorting and later calls never enter the driver.
struct PlatformEntry {
    orix_platform platform;
    void* module;
    int32_t hasRealMultithreading;
    int32_t isNative;
    int32_t isCrossPlatform;
};

// True when a goes before b: the greater (real multithreading, native, cross-platform) triple.
bool comparePlatformEntries(const PlatformEntry& a, const PlatformEntry& b);

} // namespace OrixLoader
