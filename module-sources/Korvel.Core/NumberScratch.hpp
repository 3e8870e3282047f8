// A fixed stack buffer that number text is formatted into; text beyond its capacity is dropped.
#pragma once

#include <cstdint>
#include <string_view>

namespace Korvel::Core {

struct NumberScratch {
    static constexpr std::uint64_t capacity = 513;

    std::uint64_t length = 0;
    char bytes[capacity] = {};

    // Appends one byte while there is room; later bytes are dropped without notice.
    void add(char byte)
    {
        if (length < capacity)
            bytes[length++] = byte;
    }

    void clear()
    {
        for (std::uint64_t i = 0; i < length; ++i)
            bytes[i] = 0;
        length = 0;
    }

    std::string_view text() const { return {bytes, static_cast<std::size_t>(length)}; }
};

} // namespace Korvel::Core
