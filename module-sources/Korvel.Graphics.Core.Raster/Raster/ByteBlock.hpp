// An owned block of bytes from the runtime heap: the pixels of a Form, the data of a
// TextureData. A block the heap cannot supply comes back empty (size 0), so that a reader can
// give up on an image instead of stopping the process.
#pragma once

#include "Korvel.Core/Allocation.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Korvel::Graphics::Raster {

class ByteBlock {
public:
    ByteBlock() = default;

    // Zero-filled (by the heap, so untouched pages cost nothing until written).
    static ByteBlock zeroed(std::size_t size) { return ByteBlock(Core::allocateZeroed(size), size); }

    // Not filled: for a writer that provably stores every byte before the block is handed on.
    static ByteBlock uninitialized(std::size_t size) { return ByteBlock(Core::allocateUninitialized(size), size); }

    std::uint8_t* data() { return bytes.get(); }
    const std::uint8_t* data() const { return bytes.get(); }
    std::size_t size() const { return byteCount; }
    // Whether the heap supplied what was asked.
    bool holds(std::size_t size) const { return byteCount == size && (size == 0 || bytes); }

private:
    struct Free {
        void operator()(std::uint8_t* block) const { Core::freeAllocation(block); }
    };

    ByteBlock(void* block, std::size_t size) : bytes(static_cast<std::uint8_t*>(block)), byteCount(block ? size : 0) { }

    std::unique_ptr<std::uint8_t[], Free> bytes;
    std::size_t byteCount = 0;
};

} // namespace Korvel::Graphics::Raster
