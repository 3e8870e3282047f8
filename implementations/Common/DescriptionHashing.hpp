// Field hashes of the pipeline-state descriptions, combined by exclusive-or.
#pragma once

#include "CInterface/Ref.hpp"

#include <bit>
#include <cstdint>
#include <functional>

namespace OrixCommon {

template <class T>
uint64_t fieldHash(const T& value)
{
    return std::hash<T>{}(value);
}

// References are keyed by the object's counter record, never by the object's contents.
template <class I>
uint64_t fieldHash(const orix::ref<I>& reference)
{
    return std::hash<const void*>{}(reference.counter());
}

// Floats are keyed by their bits: a NaN equals itself, so a key holding one finds its entry.
inline uint32_t floatBits(float value)
{
    return std::bit_cast<uint32_t>(value);
}

template <class... Fields>
uint64_t combinedHash(const Fields&... fields)
{
    return (fieldHash(fields) ^ ...);
}

} // namespace OrixCommon
