// A stream over a fixed range of memory that it does not own; it never grows.
#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Core/Stream.hpp"

#include <cstdint>

namespace Korvel::Core {

class MemoryStream : public Stream {
    KORVEL_ROOT_CLASS(MemoryStream)

public:
    // Reading and writing over bytes the caller keeps alive.
    static MemoryStream onBytes(void* bytes, std::uint64_t size) { return MemoryStream(bytes, bytes, size); }
    // Reading only: writes store nothing and give 0.
    static MemoryStream onBytes(const void* bytes, std::uint64_t size) { return MemoryStream(bytes, nullptr, size); }
    // Reading the string's bytes in place: the string must outlive the stream.
    static MemoryStream onString(const Basl::String& text) { return onBytes(text.data(), text.size()); }

    MemoryStream(const MemoryStream&) = default;
    MemoryStream& operator=(const MemoryStream&) = default;

    std::uint64_t size() const { return size_; }

    std::int64_t position() override { return static_cast<std::int64_t>(position_); }
    bool atEnd() override { return position_ >= size_; }
    bool seek(std::int64_t, int) override { return false; }
    // Both copy min(count, size - position) bytes and advance.
    std::int64_t write(const void* bytes, std::uint64_t count) override;
    std::int64_t read(void* destination, std::uint64_t count) override;

private:
    MemoryStream(const void* readable, void* writable, std::uint64_t size)
        : readable_(static_cast<const std::uint8_t*>(readable)), writable_(static_cast<std::uint8_t*>(writable)),
          size_(size)
    {
    }

    std::uint64_t available() const { return position_ < size_ ? size_ - position_ : 0; }

    const std::uint8_t* readable_;
    std::uint8_t* writable_;
    std::uint64_t size_;
    std::uint64_t position_ = 0;
};

} // namespace Korvel::Core
