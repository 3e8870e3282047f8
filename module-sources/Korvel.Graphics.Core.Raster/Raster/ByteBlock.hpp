#pragma once
// An owned block of bytes: the pixels of a Form, the data of a TextureData.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace Korvel::Graphics::Raster {

class ByteBlock {
public:
    ByteBlock() = default;

    static ByteBlock zeroed(std::size_t size) { return ByteBlock(new std::uint8_t[size](), size); }
    // For blocks that are overwritten completely right away.
    static ByteBlock uninitialized(std::size_t size) { return ByteBlock(new std::uint8_t[size], size); }

    std::uint8_t* data() { return bytes.get(); }
    const std::uint8_t* data() const { return bytes.get(); }
    std::size_t size() const { return byteCount; }

private:
    ByteBlock(std::uint8_t* bytes, std::size_t size) : bytes(bytes), byteCount(size) {}

    std::unique_ptr<std::uint8_t[]> bytes;
    std::size_t byteCount = 0;
};

} // namespace Korvel::Graphics::Raster
