// The driver library as a loader sees it: loaded with dlopen, reached through its exports
// and the dispatch table behind its handles.
#include "testing/ElfDynamicSymbols.hpp"
#include "testing/GoldenExports.hpp"

#include "orix/orix_icd.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

// This program exports a function of the interface itself, as a loader does; the driver's
// table must not be bound to it.
extern "C" const char* orixGetPlatformName(orix_platform)
{
    // The text differs from the driver's own answer, so calling the wrong function also shows in a
    // string comparison.
    return "the program's own function";
}

namespace {

using OrixTest::GoldenExport;

// Loads the library once for the suite. Before each test it fetches the platform through the one
// entry looked up by name and takes the dispatch table from behind that handle, and most calls in
// the tests then go through the table.
class OrixDriverLibrary : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // RTLD_NOW resolves the library's undefined functions here, so a missing one fails the
        // load instead of a later call. RTLD_LOCAL keeps the driver's symbols from being used to
        // resolve those of libraries loaded later.
        library = dlopen(ORIX_DRIVER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        golden = OrixTest::readGoldenExports(ORIX_GOLDEN_EXPORTS);
    }

    void SetUp() override
    {
        // With glibc a null handle means RTLD_DEFAULT, so dlsym would search the program itself
        // and could find its symbols instead of failing.
        ASSERT_NE(library, nullptr);
        getPlatforms = reinterpret_cast<decltype(&orixGetPlatforms)>(symbol("orixGetPlatforms"));
        ASSERT_NE(getPlatforms, nullptr);
        uint32_t count = 0;
        ASSERT_EQ(getPlatforms(1, &platform, &count), ORIX_OK);
        ASSERT_EQ(count, 1u);
        ASSERT_NE(platform, nullptr);
        table = ORIX_ICD_DISPATCH_OF(platform);
    }

    static void* symbol(const std::string& name) { return dlsym(library, name.c_str()); }

    // The library is never unloaded: its platform lives until the process exits.
    static inline void* library = nullptr;
    // The order matters: entry k - 1 here belongs to word k of the dispatch table.
    static inline std::vector<GoldenExport> golden;

    decltype(&orixGetPlatforms) getPlatforms = nullptr;
    orix_platform platform = nullptr;
    const orix_icd_dispatch_table* table = nullptr;
};

TEST_F(OrixDriverLibrary, ExportsExactlyTheInterface)
{
    // A list that failed to load or was cut short stops here, before it is used as the reference.
    ASSERT_EQ(golden.size(), 366u);
    std::set<std::string> expected;
    for (const GoldenExport& entry : golden)
        expected.insert(entry.name);
    ASSERT_EQ(expected.size(), 366u) << "the reference list repeats a name";

    // Comparing whole sets catches a missing export as well as an extra one.
    EXPECT_EQ(OrixTest::definedDynamicSymbols(ORIX_DRIVER_LIBRARY), expected);
}

TEST_F(OrixDriverLibrary, DispatchTableHoldsTheExportsInDispatchOrder)
{
    // The table is read as 64-bit words: word 0 holds 10, words 1 to 366 hold the function
    // addresses and word 367 is a closing zero. The comparison needs 64-bit pointers.
    const auto* words = reinterpret_cast<const uint64_t*>(table);
    EXPECT_EQ(words[0], 10u);
    EXPECT_EQ(words[367], 0u);
    for (size_t k = 1; k <= golden.size(); ++k) {
        const std::string& name = golden[k - 1].name;
        void* exported = symbol(name);
        // Without this check a missing export and an empty table word would both be 0 and compare
        // equal.
        EXPECT_NE(exported, nullptr) << name;
        EXPECT_EQ(words[k], reinterpret_cast<uint64_t>(exported)) << "word " << k << " is not " << name;
    }
}

TEST_F(OrixDriverLibrary, TableIsBoundToTheLibrarysOwnFunctions)
{
    // Dynamic symbol lookup searches the executable first, so a table filled through ordinary
    // binding could hold the function defined at the top of this program. The address taken on the
    // right is that one.
    EXPECT_NE(reinterpret_cast<void*>(table->orixGetPlatformName), reinterpret_cast<void*>(&orixGetPlatformName));
    EXPECT_STREQ(table->orixGetPlatformName(platform), "Direct3D12");
}

TEST_F(OrixDriverLibrary, PlatformDescribesTheDirect3D12Driver)
{
    EXPECT_STREQ(table->orixGetPlatformName(platform), "Direct3D12");
    EXPECT_EQ(table->orixGetPlatformGpuCount(platform), 1u);
    EXPECT_STREQ(table->orixGetPlatformGpuName(platform, 0), "Default");
    // Index 5 lies beyond the single GPU and still gets the name, so the index is not refused.
    EXPECT_STREQ(table->orixGetPlatformGpuName(platform, 5), "Default");
    EXPECT_EQ(table->orixGetPlatformVersion(platform), 1200);
    EXPECT_EQ(table->orixGetPlatformImplementationVersion(platform), 1200);
    EXPECT_EQ(table->orixPlatformHasRealMultithreading(platform), 1);
    EXPECT_EQ(table->orixIsNativePlatform(platform), 1);
    EXPECT_EQ(table->orixIsCrossPlatform(platform), 0);
}

TEST_F(OrixDriverLibrary, PlatformCompilesGLSLToSPIRV)
{
    orix_offline_shader_compiler compiler = table->orixCreateOfflineShaderCompiler(platform);
    ASSERT_NE(compiler, nullptr);
    const char* source = "#version 450\nvoid main() { gl_Position = vec4(0.0); }\n";
    // The source is null-terminated and goes in with -1 in place of a length.
    ASSERT_EQ(table->orixSetOfflineShaderCompilerSource(
                  compiler, ORIX_SHADER_LANGUAGE_GLSL, ORIX_SHADER_TYPE_VERTEX, source, -1),
        ORIX_OK);
    ASSERT_EQ(table->orixCompileOfflineShader(compiler, ORIX_SHADER_LANGUAGE_SPIRV, nullptr), ORIX_OK);
    const uint32_t length = table->orixGetOfflineShaderCompilationResultLength(compiler);
    // A SPIR-V module begins with a header of five 32-bit words, which is 20 bytes.
    ASSERT_GE(length, 20u);
    // The length is in bytes while the vector counts words, so 20 bytes need 5 elements.
    std::vector<uint32_t> words(length / 4);
    EXPECT_EQ(table->orixGetOfflineShaderCompilationResult(compiler, length, words.data()), ORIX_OK);
    // This is the SPIR-V magic number. Reading it as a whole word also shows that the module is in
    // the host's byte order.
    EXPECT_EQ(words[0], 0x07230203u);
    EXPECT_EQ(table->orixReleaseOfflineShaderCompiler(compiler), ORIX_OK);
}

TEST_F(OrixDriverLibrary, OpensADeviceWhoseHandlesShareTheTable)
{
    const orix_device_open_info openInfo{};
    orix_device device = table->orixOpenDevice(platform, &openInfo);
    ASSERT_NE(device, nullptr);
    // Calls on a device or a queue can be dispatched from the handle itself, without going back to
    // the platform.
    EXPECT_EQ(ORIX_ICD_DISPATCH_OF(device), table);
    orix_command_queue queue = table->orixGetDefaultCommandQueue(device);
    ASSERT_NE(queue, nullptr);
    EXPECT_EQ(ORIX_ICD_DISPATCH_OF(queue), table);
    // The queue getter hands out a reference that the caller must release, separately from the
    // device's.
    EXPECT_EQ(table->orixReleaseCommandQueue(queue), ORIX_OK);
    EXPECT_EQ(table->orixReleaseDevice(device), ORIX_OK);
}

TEST_F(OrixDriverLibrary, GetPlatformsFollowsTheCountAndCopyProtocol)
{
    // Both markers are values the call would not store, so an untouched output can be told from a
    // written one. The handle marker is only compared, never dereferenced.
    constexpr uint32_t untouched = 77;
    const auto marker = reinterpret_cast<orix_platform>(uintptr_t{0x1234});
    struct Case {
        uint32_t count;
        bool withArray;
        bool withCount;
        orix_error result;
        uint32_t storedCount;
        bool storesHandle;
    };
    // With count 0 the call only reports how many platforms exist, and then it needs the count
    // pointer. A nonzero count needs the array, and a refusal leaves the stored count alone.
    // Asking for 2 still stores one handle and reports 1.
    const Case cases[] = {
        {0, false, true, ORIX_OK, 1, false},
        {0, false, false, ORIX_NULL_POINTER, untouched, false},
        {4, false, true, ORIX_NULL_POINTER, untouched, false},
        {1, true, true, ORIX_OK, 1, true},
        {1, true, false, ORIX_OK, untouched, true},
        {0, true, true, ORIX_OK, 1, false},
        {2, true, true, ORIX_OK, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count << ", array " << c.withArray << ", count pointer "
                                        << c.withCount);
        orix_platform platforms[2] = {marker, marker};
        uint32_t count = untouched;
        EXPECT_EQ(getPlatforms(c.count, c.withArray ? platforms : nullptr, c.withCount ? &count : nullptr), c.result);
        EXPECT_EQ(count, c.storedCount);
        EXPECT_EQ(platforms[0], c.storesHandle ? platform : marker);
        EXPECT_EQ(platforms[1], marker) << "only the first entry is written";
    }
}

// Calls an entry with every argument zero: a null handle first.
template <class Result, class... Parameters>
Result callWithNullHandle(Result (*entry)(Parameters...))
{
    // The empty braces give null for pointers, 0 for numbers and zeroed members for structures
    // passed by value.
    return entry(Parameters{}...);
}

TEST_F(OrixDriverLibrary, NullHandlesAnswerMinusTwoOrNothing)
{
    std::set<std::string> valueEntries;
    // The reference list says which entries return a plain value; the others return an error code.
    // The checks below compare this with the kind given in the master list.
    for (const GoldenExport& entry : golden)
        if (entry.returnsValue)
            valueEntries.insert(entry.name);
    ASSERT_EQ(valueEntries.size(), 72u);

    int resultEntries = 0;
    auto checkResult = [&](const char* name, auto entry) {
        ++resultEntries;
        EXPECT_EQ(valueEntries.count(name), 0u) << name << " returns a value";
        EXPECT_EQ(callWithNullHandle(entry), ORIX_NULL_POINTER) << name;
    };
    auto checkValue = [&](const char* name, auto entry) {
        EXPECT_EQ(valueEntries.count(name), 1u) << name << " returns a result code";
        // An entry without an error code has to answer with the zero of its own type: a null
        // handle, 0 or 0.0.
        EXPECT_TRUE(callWithNullHandle(entry) == decltype(callWithNullHandle(entry)){}) << name;
    };
// The included list expands ORIX_FUNCTION once for each entry, and the kind picks one of these
// macros. orixGetPlatforms takes no handle, so its macro expands to nothing. The totals agree: 1
// such entry, 293 with an error code and 72 with a value make 366.
#define ORIX_CHECK_GET_PLATFORMS(name, entry)
#define ORIX_CHECK_ADD_REFERENCE(name, entry) checkResult(name, entry);
#define ORIX_CHECK_RELEASE(name, entry) checkResult(name, entry);
#define ORIX_CHECK_RESULT(name, entry) checkResult(name, entry);
#define ORIX_CHECK_VALUE(name, entry) checkValue(name, entry);
// The address comes from dlsym and only the type from the header. The name inside decltype is not
// evaluated, so the program need not link against the driver.
#define ORIX_FUNCTION(word, kind, interface, name, operation, return_type, parameters, arguments, null_pointer_check) \
    ORIX_CHECK_##kind(#name, reinterpret_cast<decltype(&::name)>(symbol(#name)))
#include "orix/orix_functions.inc"
    EXPECT_EQ(resultEntries, 293);
}

} // namespace
