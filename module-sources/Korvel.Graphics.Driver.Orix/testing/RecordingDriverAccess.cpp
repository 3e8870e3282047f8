/*
 * Points the loader at the recording driver through an environment variable, then reads back what
 * that driver recorded. Functions that read or clear calls go through driver(), which loads the
 * library once and works on the state inside it, so calls accumulate across tests until
 * clearDriver runs.
 */
#include "RecordingDriverAccess.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include <dlfcn.h>

namespace RecordingOrix {
namespace {

// Before the first orixGetPlatforms of the process, which finds the drivers once.
class RecordingDriverEnvironment : public ::testing::Environment {
public:
    // The final 1 replaces a value already set in the environment.
    void SetUp() override { setenv("ORIX_DRIVER_PATH", ORIX_RECORDING_DRIVER, 1); }
};

// Registered during static initialisation, before the tests run; GoogleTest takes ownership of the
// object.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new RecordingDriverEnvironment);

} // namespace

DriverState& driver()
{
    static DriverState* const state = [] {
        // Opening a library that is already loaded yields the same copy, so the loader and the
        // tests share one state.
        void* library = dlopen(ORIX_RECORDING_DRIVER, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr)
            std::abort();
        auto* entry = reinterpret_cast<DriverState* (*)()>(dlsym(library, "orixRecordingDriverState"));
        if (entry == nullptr)
            std::abort();
        return entry();
    }();
    return *state;
}

int wordOf(std::string_view exportName)
{
#define ORIX_FUNCTION(word, kind, interface, name, ...) \
    if (exportName == #name)                            \
        return word;
#include "orix/orix_functions.inc"
    return -1;
}

void clearDriver()
{
    driver().calls.clear();
    driver().answers.clear();
}

std::vector<std::string> callTexts(std::initializer_list<std::string_view> names)
{
    std::vector<std::string> texts;
    for (const Call& call : driver().calls) {
        // An empty list selects every call.
        bool wanted = names.size() == 0;
        for (std::string_view name : names)
            wanted = wanted || call.name == name;
        if (wanted)
            texts.push_back(call.text);
    }
    return texts;
}

std::vector<Call> callsOf(std::string_view exportName)
{
    std::vector<Call> found;
    for (const Call& call : driver().calls)
        if (call.name == exportName)
            found.push_back(call);
    return found;
}

std::size_t countOf(std::string_view exportName)
{
    return callsOf(exportName).size();
}

int objectNumber(const void* handle)
{
    return handle == nullptr ? -1 : static_cast<const RecordingObject*>(handle)->number;
}

} // namespace RecordingOrix
