#include "PlatformEntry.hpp"

#include <tuple>

namespace OrixLoader {

bool comparePlatformEntries(const PlatformEntry& a, const PlatformEntry& b)
{
    return std::tie(a.hasRealMultithreading, a.isNative, a.isCrossPlatform) >
           std::tie(b.hasRealMultithreading, b.isNative, b.isCrossPlatform);
}

} // namespace OrixLoader
