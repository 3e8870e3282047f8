// How the device-object caches hash and compare their keys: descriptions by their own hash and
// equality, static shader records by address (two records with the same content are two keys).
#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/Hash.hpp"

#include <cstdint>

namespace Korvel::Graphics::Driver {

template <class Description>
struct DescriptionKeyTraits {
    static std::uint64_t hash(const Description& key) { return key.hash(); }
    static bool equals(const Description& a, const Description& b) { return a.equals(b); }
};

template <class Record>
struct RecordAddressKeyTraits {
    static std::uint64_t hash(const Record* key) { return Basl::hashMix64(reinterpret_cast<std::uintptr_t>(key)); }
    static bool equals(const Record* a, const Record* b) { return a == b; }
};

} // namespace Korvel::Graphics::Driver
