// Drives a Dictionary with operations decoded from the input and checks it against a model.
#include "Korvel.Core/Basl-Nofreestanding-Collections/Dictionary.hpp"
#include "Korvel.Core/Error.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>

namespace {

// Few distinct hashes, so probe runs collide, wrap and get cut by removals.
struct CrowdedKey {
    static std::uint64_t hash(std::uint32_t key) { return key % 7; }
    static bool equals(std::uint32_t a, std::uint32_t b) { return a == b; }
};

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

// Each pair of bytes is one step: the first picks the operation, the second one of 64 keys, and
// the index serves as the value. An odd last byte is ignored.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Basl::Dictionary<std::uint32_t, std::uint32_t, CrowdedKey> dictionary;
    std::map<std::uint32_t, std::uint32_t> model;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const std::uint32_t key = data[i + 1] % 64;
        switch (data[i] % 3) {
        case 0:
            dictionary.put(key, i);
            model[key] = static_cast<std::uint32_t>(i);
            break;
        case 1:
            // Like emplace, this keeps the value of a key that is already present.
            dictionary.atIfAbsentPut(key, [&] { return static_cast<std::uint32_t>(i); });
            model.emplace(key, static_cast<std::uint32_t>(i));
            break;
        default:
            try {
                dictionary.removeKey(key);
                // Reached only if the removal did not raise, so the model must have held the key;
                // the handler checks the opposite case.
                check(model.erase(key) == 1);
            } catch (const Korvel::Core::Error&) {
                check(model.count(key) == 0);
            }
        }
        check(dictionary.count() == model.size());
        // A quarter of the slots stays free, so 16 slots hold at most 12 entries. With no slots, 0
        // >= 0 holds.
        check(dictionary.slotCount() - dictionary.count() >= dictionary.slotCount() / 4);
    }
    for (const auto& [key, value] : model) {
        const std::uint32_t* found = dictionary.find(key);
        check(found != nullptr && *found == value);
    }
    return 0;
}
