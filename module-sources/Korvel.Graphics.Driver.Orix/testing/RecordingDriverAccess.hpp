// The tests' side of the recording driver: the loader is pointed at it before any test runs,
// and the test reaches the driver's state through the same loaded library.
#pragma once

#include "RecordingOrixDriver.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace RecordingOrix {

// The state of the driver library the loader loads (the library is loaded here first when the
// loader has not loaded it yet).
DriverState& driver();

// The dispatch word of an export, from the master list; -1 for an unknown name.
int wordOf(std::string_view exportName);

// Calls and answers forgotten.
void clearDriver();
// Every later call of the export answers value.
template <typename T>
void answer(std::string_view exportName, const T& value)
{
    driver().answers[wordOf(exportName)] = bytesOf(value);
}

// The texts of the calls so far, in order; only the exports named, when names are given.
std::vector<std::string> callTexts(std::initializer_list<std::string_view> names = {});
// The calls of one export.
std::vector<Call> callsOf(std::string_view exportName);
std::size_t countOf(std::string_view exportName);

// The number a handle of this driver carries, 0 for the platform, -1 for null.
int objectNumber(const void* handle);

} // namespace RecordingOrix
