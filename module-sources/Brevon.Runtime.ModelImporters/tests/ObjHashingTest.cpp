// The hashes of the OBJ reader's tables: keys that a file can choose to collide under a fixed
// hash spread over a table as far as chance has them, so that no file fills one probe run.
#include "Brevon.Runtime.ModelImporters/Obj/ObjHashing.hpp"
#include "Brevon.Runtime.ModelImporters/Obj/ObjCornerKey.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Hash.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Brevon::Runtime;

constexpr std::uint64_t tableSize = 4096;

// Chance fills about 63 % of the slots; keys gathered by their hash fill far fewer.
template <class Keys, class Hash>
std::uint64_t slotsReached(const Keys& keys, Hash hash)
{
    std::set<std::uint64_t> starts;
    for (const auto& key : keys)
        starts.insert(hash(key) % tableSize);
    return starts.size();
}

// Corners like "1/1/1 2/2/1 3/3/1 ...", whose indices repeat one another.
TEST(ObjHashing, CornersWithRepeatedIndicesSpread)
{
    // Which of position, texture coordinate and normal take the running number; the rest are 0.
    constexpr bool shapes[][3] = {{true, true, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    for (const std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{0x9e3779b97f4a7c15}, objHashSeed()}) {
        for (const auto& shape : shapes) {
            std::vector<ObjCornerKey> keys;
            for (std::uint32_t i = 0; i < tableSize; ++i)
                keys.push_back({shape[0] ? i : 0, shape[1] ? i : 0, shape[2] ? i : 0});
            EXPECT_GT(slotsReached(keys, [&](const ObjCornerKey& key) { return key.hash(seed); }), tableSize / 2)
                << shape[0] << shape[1] << shape[2] << ", seed " << seed;
        }
    }
}

// Material and texture names made of four pieces whose terms in the string hash agree in their
// low 20 bits: every name of six pieces has the same string hash modulo the table size.
TEST(ObjHashing, NamesThatCollideUnderTheStringHashSpread)
{
    const char* const pieces[] = {"aoeS", "br0t", "bA_j", "cfw0"};
    std::vector<Basl::String> names;
    for (std::uint32_t n = 0; n < tableSize; ++n) {
        std::string name;
        for (std::uint32_t digits = n, k = 0; k < 6; ++k, digits /= 4)
            name += pieces[digits % 4];
        names.push_back(Basl::String::fromBytes(name.data(), name.size()));
    }
    ASSERT_EQ(slotsReached(names, [](const Basl::String& name) { return Basl::stringHash(name); }), 1u);
    EXPECT_GT(slotsReached(names, ObjNameKeys::hash), tableSize / 2);
    EXPECT_TRUE(ObjNameKeys::equals(names[5], names[5]));
    EXPECT_NE(ObjNameKeys::hash(Basl::String("a")), ObjNameKeys::hash(Basl::String::fromBytes("a\0", 2)));
}

} // namespace
