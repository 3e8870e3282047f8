#include "Brevon.Runtime.ModelImporters/Obj/ObjHashing.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Hash.hpp"

#include <cstring>
#include <random>

namespace Brevon::Runtime {

std::uint64_t objHashSeed()
{
    static const std::uint64_t seed = [] {
        std::random_device source;
        return std::uint64_t(source()) << 32 ^ source();
    }();
    return seed;
}

std::uint64_t ObjNameKeys::hash(const Basl::String& key)
{
    // Eight bytes at a time, each word mixed into the state; the length goes in first, so that
    // names that differ only in trailing zero bytes differ.
    const char* bytes = key.data();
    std::uint64_t remaining = key.size();
    std::uint64_t state = Basl::hashMix64(objHashSeed() ^ remaining);
    for (; remaining >= 8; bytes += 8, remaining -= 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes, 8);
        state = Basl::hashMix64(state ^ word);
    }
    std::uint64_t last = 0;
    if (remaining > 0)
        std::memcpy(&last, bytes, remaining);
    return Basl::hashMix64(state ^ last);
}

} // namespace Brevon::Runtime
