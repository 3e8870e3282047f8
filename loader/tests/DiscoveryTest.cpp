// Driver discovery through private copies of the loader, each in a fresh child process with its
// own environment, over small fake drivers laid out in folders.
#include "ChildProcess.hpp"
#include "DriverFolders.hpp"
#include "FifoOpenWatch.hpp"

#include "orix/orix.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include <dlfcn.h>
#include <elf.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Environment {
    std::optional<std::string> driverPath;
    std::optional<std::string> driversPath;
};

void setVariable(const char* name, const std::optional<std::string>& value)
{
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

// The loader's exports a test needs, looked up in one loader file.
struct LoaderExports {
    decltype(&orixGetPlatforms) getPlatforms = nullptr;
    decltype(&orixGetPlatformName) getPlatformName = nullptr;
    decltype(&orixOpenDevice) openDevice = nullptr;
    decltype(&orixGetPlatformGpuCount) getPlatformGpuCount = nullptr;
};

std::optional<LoaderExports> openLoader(const std::string& file)
{
    void* loader = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (loader == nullptr)
        return std::nullopt;
    LoaderExports exports;
    exports.getPlatforms = reinterpret_cast<decltype(&orixGetPlatforms)>(dlsym(loader, "orixGetPlatforms"));
    exports.getPlatformName = reinterpret_cast<decltype(&orixGetPlatformName)>(dlsym(loader, "orixGetPlatformName"));
    exports.openDevice = reinterpret_cast<decltype(&orixOpenDevice)>(dlsym(loader, "orixOpenDevice"));
    exports.getPlatformGpuCount =
        reinterpret_cast<decltype(&orixGetPlatformGpuCount)>(dlsym(loader, "orixGetPlatformGpuCount"));
    if (exports.getPlatforms == nullptr || exports.getPlatformName == nullptr || exports.openDevice == nullptr ||
        exports.getPlatformGpuCount == nullptr)
        return std::nullopt;
    return exports;
}

std::string describe(const LoaderExports& loader, const std::vector<orix_platform>& platforms)
{
    std::string text;
    for (orix_platform platform : platforms) {
        if (!text.empty())
            text += ',';
        text += platform == nullptr ? "null" : loader.getPlatformName(platform);
    }
    return text;
}

// The names of all platforms the loader lists, best first.
std::string listPlatforms(const LoaderExports& loader)
{
    uint32_t count = 0;
    loader.getPlatforms(0, nullptr, &count);
    std::vector<orix_platform> platforms(count);
    if (count > 0)
        loader.getPlatforms(count, platforms.data(), &count);
    return describe(loader, platforms);
}

// Runs scenario against a fresh discovery of loaderFile under environment, in a child process;
// the loader and the fake drivers must print nothing.
std::string inFreshProcess(const std::string& loaderFile, const Environment& environment,
    const std::function<std::string(const LoaderExports&)>& scenario, bool mustPrintNothing = true)
{
    const ChildOutcome outcome = runInChildProcess([&] {
        setVariable("ORIX_DRIVER_PATH", environment.driverPath);
        setVariable("ORIX_DRIVERS_PATH", environment.driversPath);
        const auto loader = openLoader(loaderFile);
        return loader ? scenario(*loader) : std::string("loader not loaded: ") + dlerror();
    });
    EXPECT_TRUE(outcome.exitedCleanly);
    if (mustPrintNothing) {
        EXPECT_EQ(outcome.printed, "");
    }
    return outcome.answer;
}

std::string discoveredPlatforms(const LoaderLayout& layout, const Environment& environment)
{
    return inFreshProcess(layout.loaderFile, environment, listPlatforms);
}

struct PlacedDriver {
    const char* driver;
    const char* fileName;
};

struct DiscoveryCase {
    const char* title;
    std::vector<PlacedDriver> icdFolder;
    std::vector<PlacedDriver> extraFolder;
    // "$icd" and "$extra" stand for the two folders of the layout.
    std::optional<std::string> driverPath;
    std::optional<std::string> driversPath;
    const char* expected;
};

std::optional<std::string> inLayout(const std::optional<std::string>& value, const LoaderLayout& layout)
{
    if (!value)
        return value;
    std::string text = *value;
    for (const auto& [token, folder] :
        {std::pair{std::string("$icd"), layout.icdFolder}, std::pair{std::string("$extra"), layout.extraFolder}}) {
        if (const auto at = text.find(token); at != std::string::npos)
            text.replace(at, token.size(), folder);
    }
    return text;
}

const DiscoveryCase discoveryCases[] = {
    {"no driver anywhere", {}, {}, std::nullopt, std::nullopt, ""},
    {"better triple first, drivers folder first", {{"strong", "strong.so"}}, {{"cross", "cross.so"}}, std::nullopt,
        "$extra", "strong,cross"},
    {"better triple first, OrixIcd first", {{"cross", "cross.so"}}, {{"strong", "strong.so"}}, std::nullopt, "$extra",
        "strong,cross"},
    {"equal triples keep discovery order", {{"twin2", "twin2.so"}}, {{"twin1", "twin1.so"}}, std::nullopt, "$extra",
        "twin1,twin2"},
    {"equal triples keep discovery order, swapped", {{"twin1", "twin1.so"}}, {{"twin2", "twin2.so"}}, std::nullopt,
        "$extra", "twin2,twin1"},
    {"platforms of one driver sorted, equal ones in the driver's order", {{"trio", "trio.so"}}, {}, std::nullopt,
        std::nullopt, "strongest,weak,weak2"},
    {"ORIX_DRIVER_PATH alone, in the driver's order", {{"cross", "cross.so"}},
        {{"trio", "trio.so"}, {"strong", "strong.so"}}, "$extra/trio.so", "$extra", "weak,strongest,weak2"},
    {"ORIX_DRIVER_PATH without the extension loads nothing and scans nothing", {{"strong", "strong.so"}},
        {{"trio", "trio"}}, "$extra/trio", std::nullopt, ""},
    {"empty variables count as unset", {{"strong", "strong.so"}}, {{"cross", "cross.so"}}, "", "", "strong"},
    {"drivers folder with a trailing separator", {}, {{"cross", "cross.so"}}, std::nullopt, "$extra/", "cross"},
    {"missing drivers folder", {{"strong", "strong.so"}}, {}, std::nullopt, "$extra/missing", "strong"},
    {"a folder given twice gives its platforms twice", {{"strong", "strong.so"}, {"cross", "cross.so"}}, {},
        std::nullopt, "$icd", "strong,strong,cross,cross"},
};

TEST(OrixLoaderDiscovery, FindsAndSortsPlatforms)
{
    for (const DiscoveryCase& discoveryCase : discoveryCases) {
        SCOPED_TRACE(discoveryCase.title);
        LoaderLayout layout;
        for (const PlacedDriver& placed : discoveryCase.icdFolder)
            copyFakeDriver(placed.driver, layout.icdFolder + "/" + placed.fileName);
        for (const PlacedDriver& placed : discoveryCase.extraFolder)
            copyFakeDriver(placed.driver, layout.extraFolder + "/" + placed.fileName);
        const Environment environment{
            inLayout(discoveryCase.driverPath, layout), inLayout(discoveryCase.driversPath, layout)};
        EXPECT_EQ(discoveredPlatforms(layout, environment), discoveryCase.expected);
    }
}

// True when the library at path is loaded in this process.
bool isLoaded(const std::string& path)
{
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (library == nullptr)
        return false;
    dlclose(library);
    return true;
}

TEST(OrixLoaderDiscovery, SkipsWhatIsNoDriverAndUnloadsDriversWithoutPlatforms)
{
    LoaderLayout layout;
    const std::string& icd = layout.icdFolder;
    copyFakeDriver("strong", icd + "/libX.SO");
    copyFakeDriver("strong", icd + "/nodot");
    copyFakeDriver("strong", icd + "/strong.so.1");
    makeFolder(icd + "/d.so");
    copyFakeDriver("strong", icd + "/d.so/inner.so");
    writeTextFile(icd + "/junk.so", "not a library");
    copyFakeDriver("noentry", icd + "/noentry.so");
    copyFakeDriver("linksloader", icd + "/linksloader.so");
    copyFakeDriver("empty", icd + "/empty.so");
    copyFakeDriver("vanishing", icd + "/vanishing.so");
    copyFakeDriver("cross", icd + "/cross.so");

    const std::string answer = inFreshProcess(layout.loaderFile, {}, [&](const LoaderExports& loader) {
        std::ostringstream text;
        text << listPlatforms(loader);
        for (const char* name : {"noentry.so", "linksloader.so", "empty.so", "vanishing.so", "cross.so"})
            text << ' ' << name << (isLoaded(icd + "/" + name) ? " loaded" : " unloaded");
        text << (dlerror() == nullptr ? " no dl error" : " a dl error left behind");
        return text.str();
    });
    EXPECT_EQ(answer, "cross noentry.so unloaded linksloader.so unloaded empty.so unloaded vanishing.so unloaded "
                      "cross.so loaded no dl error");
}

TEST(OrixLoaderDiscovery, LoadsOnlyRegularFilesAndLinksToThem)
{
    LoaderLayout layout;
    const std::string fifo = layout.icdFolder + "/x.so";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    copyFakeDriver("strong", layout.extraFolder + "/strong.so");
    std::filesystem::create_symlink(layout.extraFolder + "/strong.so", layout.icdFolder + "/link.so");
    const struct {
        Environment environment;
        const char* expected;
    } cases[] = {{{}, "strong"}, {{fifo, std::nullopt}, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.environment.driverPath ? "ORIX_DRIVER_PATH names the FIFO" : "FIFO in OrixIcd");
        KorvelTest::FifoOpenWatch watch(fifo);
        EXPECT_EQ(discoveredPlatforms(layout, c.environment), c.expected);
        EXPECT_FALSE(watch.sawWaitingOpen()) << "the loader waited in an open of the FIFO";
    }
}

TEST(OrixLoaderDiscovery, ReadsADriverPathWithoutFolderInTheWorkingFolder)
{
    LoaderLayout layout;
    copyFakeDriver("strong", layout.extraFolder + "/strong.so");
    const std::string folder = layout.extraFolder;
    EXPECT_EQ(inFreshProcess(layout.loaderFile, {"strong.so", std::nullopt},
                  [&](const LoaderExports& loader) {
                      return chdir(folder.c_str()) == 0 ? listPlatforms(loader) : "no folder";
                  }),
        "strong");
}

std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void writeBinaryFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A copy of a library's bytes with one of its headers changed.
template <class Header, class Change>
std::string withHeader(std::string bytes, uint64_t offset, Change change)
{
    Header header;
    std::memcpy(&header, bytes.data() + offset, sizeof header);
    change(header);
    std::memcpy(bytes.data() + offset, &header, sizeof header);
    return bytes;
}

Elf64_Ehdr elfHeaderOf(const std::string& bytes)
{
    Elf64_Ehdr header;
    std::memcpy(&header, bytes.data(), sizeof header);
    return header;
}

// The file offset of the last loadable segment's program header.
uint64_t lastLoadableSegmentHeader(const std::string& bytes)
{
    const Elf64_Ehdr header = elfHeaderOf(bytes);
    uint64_t found = 0;
    for (uint64_t i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment;
        const uint64_t at = header.e_phoff + i * sizeof segment;
        std::memcpy(&segment, bytes.data() + at, sizeof segment);
        if (segment.p_type == PT_LOAD)
            found = at;
    }
    return found;
}

TEST(OrixLoaderDiscovery, SkipsDriverFilesCutShortOrWhoseHeadersReachPastTheirEnd)
{
    LoaderLayout layout;
    const std::string strong = layout.extraFolder + "/strong.so";
    copyFakeDriver("strong", strong);
    const std::string whole = readFile(strong);
    ASSERT_GT(whole.size(), 8192u);
    const Elf64_Ehdr header = elfHeaderOf(whole);
    const uint64_t segment = lastLoadableSegmentHeader(whole);
    ASSERT_NE(segment, 0u);
    const struct {
        const char* name;
        std::string bytes;
    } broken[] = {
        {"cut-at-4-KiB", whole.substr(0, 4096)},
        {"cut-in-the-elf-header", whole.substr(0, 40)},
        {"cut-in-the-program-headers", whole.substr(0, header.e_phoff + header.e_phentsize / 2)},
        {"program-headers-wrap-around",
            withHeader<Elf64_Ehdr>(whole, 0, [](Elf64_Ehdr& elf) { elf.e_phoff = ~uint64_t{0} - 16; })},
        {"segment-wraps-around", withHeader<Elf64_Phdr>(whole, segment,
                                     [](Elf64_Phdr& load) { load.p_filesz = ~uint64_t{0} - load.p_offset + 4097; })},
        {"segment-past-the-end", withHeader<Elf64_Phdr>(whole, segment,
                                     [&](Elf64_Phdr& load) {
                                         const uint64_t pastTheEnd = whole.size() - load.p_offset + 3 * 4096;
                                         load.p_memsz += pastTheEnd - load.p_filesz;
                                         load.p_filesz = pastTheEnd;
                                     })},
        {"thirty-two-bit-class", withHeader<Elf64_Ehdr>(whole, 0, [](Elf64_Ehdr& elf) { elf.e_ident[EI_CLASS] = 1; })},
    };
    for (const auto& file : broken)
        writeBinaryFile(layout.icdFolder + "/" + file.name + ".so", file.bytes);
    copyFakeDriver("cross", layout.icdFolder + "/cross.so");
    EXPECT_EQ(discoveredPlatforms(layout, {}), "cross");
    for (const auto& file : broken) {
        SCOPED_TRACE(file.name);
        EXPECT_EQ(discoveredPlatforms(layout, {layout.icdFolder + "/" + file.name + ".so", std::nullopt}), "");
    }
}

// The first 4 KiB of the driver library built beside the loader, which the dynamic linker
// would map far past the file's end.
TEST(OrixLoaderDiscovery, ACutCopyOfTheBuiltDriverIsSkippedWhereverItIsNamed)
{
    if (!ORIX_REAL_DRIVER_BUILT)
        GTEST_SKIP() << "the driver library is not part of this build";
    std::string driver;
    for (const auto& entry :
        std::filesystem::directory_iterator(std::filesystem::path(ORIX_LOADER_FILE).parent_path() / "OrixIcd")) {
        if (entry.path().extension() == ".so")
            driver = entry.path().string();
    }
    ASSERT_FALSE(driver.empty());
    LoaderLayout layout;
    writeBinaryFile(layout.extraFolder + "/libOrixDirect3D12.so", readFile(driver).substr(0, 4096));
    EXPECT_EQ(discoveredPlatforms(layout, {layout.extraFolder + "/libOrixDirect3D12.so", std::nullopt}), "");
    EXPECT_EQ(discoveredPlatforms(layout, {std::nullopt, layout.extraFolder}), "");
}

TEST(OrixLoaderDiscovery, CallsADriverLeftOutOfItsTableAreRefused)
{
    LoaderLayout layout;
    copyFakeDriver("strong", layout.icdFolder + "/strong.so");
    EXPECT_EQ(inFreshProcess(layout.loaderFile, {},
                  [](const LoaderExports& loader) {
                      orix_platform platform = nullptr;
                      loader.getPlatforms(1, &platform, nullptr);
                      const orix_device_open_info openInfo{};
                      return std::string(loader.openDevice(platform, &openInfo) == nullptr ? "no device" : "a device") +
                             ", " + std::to_string(loader.getPlatformGpuCount(platform)) + " GPUs";
                  }),
        "no device, 0 GPUs");
}

TEST(OrixLoaderDiscovery, AsksTheNamedDriverOnceWithTheCapabilitiesInOrder)
{
    LoaderLayout layout;
    copyFakeDriver("trio", layout.extraFolder + "/trio.so");
    const std::string log = layout.root.path() + "/calls.log";
    setenv("ORIX_FAKE_DRIVER_LOG", log.c_str(), 1);
    const std::string answer = inFreshProcess(layout.loaderFile, {layout.extraFolder + "/trio.so", std::nullopt},
        [](const LoaderExports& loader) { return listPlatforms(loader) + ";" + listPlatforms(loader); });
    unsetenv("ORIX_FAKE_DRIVER_LOG");
    EXPECT_EQ(answer, "weak,strongest,weak2;weak,strongest,weak2");
    EXPECT_EQ(readFile(log), "trio count 0\n"
                             "trio copy 3\n"
                             "weak native 0\nweak multithreading 0\nweak cross 0\n"
                             "strongest native 0\nstrongest multithreading 0\nstrongest cross 0\n"
                             "weak2 native 0\nweak2 multithreading 0\nweak2 cross 0\n");
}

// Every argument form of orixGetPlatforms over the trio driver's three platforms, or none.
std::string callForms(const LoaderExports& loader)
{
    std::ostringstream text;
    const auto null = static_cast<orix_platform>(nullptr);
    uint32_t written = 77;
    text << "count without ret_count: " << loader.getPlatforms(0, nullptr, nullptr) << '\n';
    text << "count: " << loader.getPlatforms(0, nullptr, &written);
    text << " gives " << written << '\n';
    std::vector<orix_platform> five(5, null);
    written = 77;
    text << "copy 5: " << loader.getPlatforms(5, five.data(), &written);
    text << " gives " << written << ' ' << describe(loader, five) << '\n';
    std::vector<orix_platform> one(1, null);
    text << "copy 1 without ret_count: " << loader.getPlatforms(1, one.data(), nullptr);
    text << ' ' << describe(loader, one) << '\n';
    std::vector<orix_platform> untouched(1, reinterpret_cast<orix_platform>(&written));
    written = 77;
    text << "copy 0: " << loader.getPlatforms(0, untouched.data(), &written);
    text << " gives " << written
         << (untouched[0] == reinterpret_cast<orix_platform>(&written) ? " untouched" : " written") << '\n';
    written = 77;
    text << "copy 3 without array: " << loader.getPlatforms(3, nullptr, &written);
    text << " leaves " << written << '\n';
    return text.str();
}

TEST(OrixLoaderDiscovery, AnswersEveryArgumentForm)
{
    LoaderLayout layout;
    copyFakeDriver("trio", layout.extraFolder + "/trio.so");
    EXPECT_EQ(inFreshProcess(layout.loaderFile, {layout.extraFolder + "/trio.so", std::nullopt}, callForms),
        "count without ret_count: -2\n"
        "count: 0 gives 3\n"
        "copy 5: 0 gives 3 weak,strongest,weak2,null,null\n"
        "copy 1 without ret_count: 0 weak\n"
        "copy 0: 0 gives 0 untouched\n"
        "copy 3 without array: -2 leaves 77\n");
    EXPECT_EQ(inFreshProcess(layout.loaderFile, {}, callForms), "count without ret_count: -2\n"
                                                                "count: 0 gives 0\n"
                                                                "copy 5: 0 gives 0 null,null,null,null,null\n"
                                                                "copy 1 without ret_count: 0 null\n"
                                                                "copy 0: 0 gives 0 untouched\n"
                                                                "copy 3 without array: -2 leaves 77\n");
}

TEST(OrixLoaderDiscovery, FindsTheBuiltDriverInOrixIcd)
{
    if (!ORIX_REAL_DRIVER_BUILT)
        GTEST_SKIP() << "the driver library is not part of this build";
    const std::string answer = inFreshProcess(
        ORIX_LOADER_FILE, {},
        [](const LoaderExports& loader) {
            orix_platform best = nullptr;
            loader.getPlatforms(1, &best, nullptr);
            return best == nullptr ? std::string("no platform") : std::string(loader.getPlatformName(best));
        },
        false);
    EXPECT_EQ(answer, "Direct3D12");
}

} // namespace
