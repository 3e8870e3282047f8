// A driver library for tests of the GPU driver, loaded by the loader through ORIX_DRIVER_PATH
// like a real one. It offers one platform; every function of the master list records its call
// (name, arguments as text and as bytes, the records its pointer arguments point at) and
// answers: creating functions a new recording object, the others 0, unless the test chose an
// answer for the function. orixGetLimitValue answers 100 + the limit number.
#pragma once

#include "orix/orix.h"

#include <cstddef>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace RecordingOrix {

using Bytes = std::vector<std::byte>;

struct Call {
    int word = 0;
    std::string name;
    // The name and the arguments: handles as #<object number>, null pointers as null, texts
    // quoted, other pointers as ptr, numbers in decimal.
    std::string text;
    std::vector<Bytes> arguments;
    // Per argument: the bytes of the record a pointer argument points at (one element; arrays
    // of handles and records whole), else empty.
    std::vector<Bytes> pointees;
    Bytes result;
};

struct DriverState {
    std::vector<Call> calls;
    // By dispatch word: the bytes every later call of that function answers.
    std::map<int, Bytes> answers;
};

// The object behind a handle of this driver.
struct RecordingObject {
    const void* dispatch;
    int number;
};

template <typename T>
Bytes bytesOf(const T& value)
{
    Bytes bytes(sizeof(T));
    std::memcpy(bytes.data(), &value, sizeof(T));
    return bytes;
}

template <typename T>
T valueOf(const Bytes& bytes)
{
    T value{};
    std::memcpy(&value, bytes.data(), bytes.size() < sizeof(T) ? bytes.size() : sizeof(T));
    return value;
}

} // namespace RecordingOrix

// The one entry besides orixGetPlatforms.
extern "C" __attribute__((visibility("default"))) RecordingOrix::DriverState* orixRecordingDriverState();
