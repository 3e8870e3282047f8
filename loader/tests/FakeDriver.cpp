// A driver library for discovery tests: it offers the platforms of FAKE_DRIVER_PLATFORMS, a list
// of FAKE_PLATFORM(name, real multithreading, native, cross-platform), and appends every call
// the loader makes to the file named by ORIX_FAKE_DRIVER_LOG.
//   FAKE_DRIVER_WITHOUT_ENTRY      the library has no orixGetPlatforms
//   FAKE_DRIVER_SECOND_CALL_EMPTY  the copy call reports 0 platforms after the count said more
#include "orix/orix_icd.h"

#include <cstdio>
#include <cstdlib>

#define FAKE_STRING(text) FAKE_STRING_(text)
#define FAKE_STRING_(text) #text

#ifndef FAKE_DRIVER_WITHOUT_ENTRY

namespace {

struct FakePlatform {
    const orix_icd_dispatch_table* dispatch;
    const char* name;
    orix_bool hasRealMultithreading;
    orix_bool isNative;
    orix_bool isCrossPlatform;
};

void logCall(const char* subject, const char* call, unsigned value = 0)
{
    const char* path = std::getenv("ORIX_FAKE_DRIVER_LOG");
    if (path == nullptr)
        return;
    if (FILE* log = std::fopen(path, "a")) {
        std::fprintf(log, "%s %s %u\n", subject, call, value);
        std::fclose(log);
    }
}

const FakePlatform* fake(orix_platform platform)
{
    return reinterpret_cast<const FakePlatform*>(platform);
}

const char* getName(orix_platform platform)
{
    return fake(platform)->name;
}

orix_bool hasRealMultithreading(orix_platform platform)
{
    logCall(fake(platform)->name, "multithreading");
    return fake(platform)->hasRealMultithreading;
}

orix_bool isNative(orix_platform platform)
{
    logCall(fake(platform)->name, "native");
    return fake(platform)->isNative;
}

orix_bool isCrossPlatform(orix_platform platform)
{
    logCall(fake(platform)->name, "cross");
    return fake(platform)->isCrossPlatform;
}

constexpr orix_icd_dispatch_table makeDispatch()
{
    orix_icd_dispatch_table table{};
    table.first_word = ORIX_ICD_DISPATCH_FIRST_WORD_VALUE;
    table.orixGetPlatforms = &orixGetPlatforms;
    table.orixGetPlatformName = &getName;
    table.orixPlatformHasRealMultithreading = &hasRealMultithreading;
    table.orixIsNativePlatform = &isNative;
    table.orixIsCrossPlatform = &isCrossPlatform;
    return table;
}

constexpr orix_icd_dispatch_table dispatch = makeDispatch();

#define FAKE_PLATFORM(name, multithreading, native, cross) {&dispatch, #name, multithreading, native, cross},
// The last element only keeps the array from being empty.
const FakePlatform platforms[] = {FAKE_DRIVER_PLATFORMS{}};
constexpr unsigned platformCount = sizeof(platforms) / sizeof(platforms[0]) - 1;

} // namespace

extern "C" orix_error orixGetPlatforms(uint32_t count, orix_platform* out, uint32_t* ret_count)
{
    if (out == nullptr) {
        logCall(FAKE_STRING(FAKE_DRIVER_NAME), "count", count);
        *ret_count = platformCount;
        return ORIX_OK;
    }
    logCall(FAKE_STRING(FAKE_DRIVER_NAME), "copy", count);
#ifdef FAKE_DRIVER_SECOND_CALL_EMPTY
    *ret_count = 0;
#else
    unsigned written = 0;
    for (; written < count && written < platformCount; ++written)
        out[written] = reinterpret_cast<orix_platform>(const_cast<FakePlatform*>(&platforms[written]));
    *ret_count = written;
#endif
    return ORIX_OK;
}

#else

extern "C" __attribute__((visibility("default"))) int fakeDriverWithoutEntry()
{
    return 0;
}

#endif
