// A view of bytes owned elsewhere.
#pragma once

#include <cstdint>
#include <string_view>

namespace Basl {

struct ByteSlice {
    const char* bytes = nullptr;
    std::uint64_t length = 0;

    bool isEmpty() const { return length == 0; }
    std::string_view view() const { return bytes ? std::string_view(bytes, length) : std::string_view(); }
};

static_assert(sizeof(ByteSlice) == 16);

} // namespace Basl
