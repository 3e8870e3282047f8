// Corner keys to vertex indices: open addressing with linear probing, 16 slots at the first
// insertion and twice as many whenever fewer than a quarter would stay free. A slot of 16 bytes
// holds the key and its vertex index together, so a lookup touches one place in memory. Keys
// are hashed under the reader's seed (see ObjHashing.hpp).
#pragma once

#include "Brevon.Runtime.ModelImporters/Obj/ObjCornerKey.hpp"
#include "Brevon.Runtime.ModelImporters/Obj/ObjHashing.hpp"

#include <cstdint>
#include <vector>

namespace Brevon::Runtime {

class ObjVertexMap {
public:
    std::uint64_t count() const { return count_; }

    // The vertex index of the key; make() gives the index of a new vertex.
    template <class Make>
    std::uint32_t indexFor(const ObjCornerKey& key, Make&& make)
    {
        if (slots_.empty())
            grow();
        Slot& slot = slots_[findSlot(key)];
        if (slot.vertex != 0)
            return slot.vertex - 1;
        const std::uint32_t index = make();
        slot = {key, index + 1};
        ++count_;
        if (slots_.size() - count_ < slots_.size() / 4)
            grow();
        return index;
    }

    // Starts fetching the slot where the key's search begins.
    void prefetch(const ObjCornerKey& key) const
    {
        if (!slots_.empty())
            __builtin_prefetch(&slots_[key.hash(seed_) & (slots_.size() - 1)]);
    }

private:
    struct Slot {
        ObjCornerKey key;
        // 0: free; otherwise one more than the vertex index.
        std::uint32_t vertex = 0;
    };
    static_assert(sizeof(Slot) == 16);

    // The key's slot or the free slot where it would go; the table always has a free slot.
    std::uint64_t findSlot(const ObjCornerKey& key) const
    {
        const std::uint64_t mask = slots_.size() - 1;
        for (std::uint64_t slot = key.hash(seed_) & mask;; slot = (slot + 1) & mask) {
            if (slots_[slot].vertex == 0 || slots_[slot].key == key)
                return slot;
        }
    }

    void grow()
    {
        std::vector<Slot> old(slots_.size() * 2 > 16 ? slots_.size() * 2 : 16);
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (slot.vertex != 0)
                slots_[findSlot(slot.key)] = slot;
        }
    }

    std::vector<Slot> slots_;
    std::uint64_t count_ = 0;
    std::uint64_t seed_ = objHashSeed();
};

} // namespace Brevon::Runtime
