#pragma once

#include "orix/orix_icd.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <map>
#include <string_view>
#include <vector>

// A driver table whose every word records its call: the dispatch word and the bytes of each
// argument. Handles made by recordingHandle point at it, like objects of a real driver.
namespace RecordingDriver {

using Bytes = std::vector<std::byte>;

struct Call {
    int word;
    std::vector<Bytes> arguments;
};

template <typename T>
Bytes bytesOf(const T& value)
{
    Bytes bytes(sizeof(T));
    std::memcpy(bytes.data(), &value, sizeof(T));
    return bytes;
}

// A value of any trivially copyable type whose bytes depend on seed: every byte lies in 1..127,
// so floating-point samples are finite numbers and no two neighbouring seeds agree.
template <typename T>
T sample(unsigned seed)
{
    std::array<unsigned char, sizeof(T)> bytes;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = static_cast<unsigned char>(1 + (seed * 37 + i * 11) % 127);
    T value;
    std::memcpy(&value, bytes.data(), sizeof(T));
    return value;
}

// The calls since the last clear, in order.
std::vector<Call>& calls();

// Answers a stub gives instead of sample<R>(word), by dispatch word.
std::map<int, Bytes>& answers();

const orix_icd_dispatch_table& table();

// A handle of any kind whose object starts with a pointer to the recording table.
template <typename Handle>
Handle recordingHandle(int object);

struct RecordingObject {
    const orix_icd_dispatch_table* dispatch;
};

RecordingObject* recordingObject(int object);

template <typename Handle>
Handle recordingHandle(int object)
{
    return reinterpret_cast<Handle>(recordingObject(object));
}

// The calls whose dispatch word is word.
std::size_t countCalls(int word);

// The dispatch word of an export, from the master list; -1 for an unknown name.
constexpr int wordOf(std::string_view export_name)
{
#define ORIX_FUNCTION(word, kind, interface, name, ...) \
    if (export_name == #name)                           \
        return word;
#include "orix/orix_functions.inc"
    return -1;
}

} // namespace RecordingDriver
