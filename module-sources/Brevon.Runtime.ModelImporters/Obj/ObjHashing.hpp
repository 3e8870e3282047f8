// Hashing for the tables that the OBJ reader fills from a file. A fixed hash lets a file be
// built whose keys all start their search at one slot, so that every insertion passes all the
// keys before it and reading takes quadratic time. These hashes mix their input under a seed
// drawn once per process, which a file cannot know; the tables are only looked up, never
// walked in slot order, so nothing that the reader gives depends on the seed.
#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"

#include <cstdint>

namespace Brevon::Runtime {

std::uint64_t objHashSeed();

// Dictionary key traits for the names that a file gives: materials and texture files.
struct ObjNameKeys {
    static std::uint64_t hash(const Basl::String& key);
    static bool equals(const Basl::String& a, const Basl::String& b) { return a == b; }
};

} // namespace Brevon::Runtime
