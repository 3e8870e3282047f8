// Walks UTF-8 bytes code point by code point; malformed input gives U+003F. Overlong forms,
// surrogates and values above U+10FFFF are passed through.
#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"

#include <cstdint>

namespace Korvel::Core {

class Utf8Decoder {
public:
    static constexpr std::uint32_t defaultReplacement = 0x3F;

    static Utf8Decoder make(const void* bytes, std::uint64_t length)
    {
        return Utf8Decoder(static_cast<const std::uint8_t*>(bytes), length);
    }
    static Utf8Decoder make(const Basl::String& text) { return make(text.data(), text.size()); }

    bool atEnd() const { return remaining_ == 0; }
    // The bytes not yet decoded: a caller finds each code point's byte offset from it.
    std::uint64_t remaining() const { return remaining_; }
    std::uint32_t next();

private:
    Utf8Decoder(const std::uint8_t* bytes, std::uint64_t length) : cursor_(bytes), remaining_(length) { }

    void consume(std::uint64_t count)
    {
        cursor_ += count;
        remaining_ -= count;
    }
    void consumeContinuationBytes();

    const std::uint8_t* cursor_;
    std::uint64_t remaining_;
    std::uint32_t replacement_ = defaultReplacement;
};

} // namespace Korvel::Core
