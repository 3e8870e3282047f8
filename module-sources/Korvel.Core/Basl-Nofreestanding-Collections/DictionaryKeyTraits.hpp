// How a Dictionary hashes and compares its keys: 32-bit integers by hashMix32, strings by
// stringHash and their bytes, shared references by their control block.
#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/Hash.hpp"
#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Core/SharedPointer.hpp"

#include <cstdint>

namespace Basl {

template <typename K>
struct DictionaryKeyTraits;

template <>
struct DictionaryKeyTraits<std::uint32_t> {
    static std::uint64_t hash(std::uint32_t key) { return hashMix32(key); }
    static bool equals(std::uint32_t a, std::uint32_t b) { return a == b; }
};

template <>
struct DictionaryKeyTraits<String> {
    static std::uint64_t hash(const String& key) { return stringHash(key); }
    static bool equals(const String& a, const String& b) { return a == b; }
};

template <typename T>
struct DictionaryKeyTraits<Korvel::Core::SharedPointer<T>> {
    static std::uint64_t hash(const Korvel::Core::SharedPointer<T>& key) { return Korvel::Core::sharedHash(key); }
    static bool equals(const Korvel::Core::SharedPointer<T>& a, const Korvel::Core::SharedPointer<T>& b)
    {
        return a == b;
    }
};

} // namespace Basl
