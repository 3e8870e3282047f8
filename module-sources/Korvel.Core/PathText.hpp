// Byte-level path arithmetic behind FileReference. "/" and "\" are both separators; nothing is
// normalised.
#pragma once

#include <cstdint>
#include <string_view>

namespace Korvel::Core::PathText {

inline constexpr std::uint64_t none = ~std::uint64_t(0);

inline bool isSeparator(char byte)
{
    return byte == '/' || byte == '\\';
}

// Index where the last component starts (just after the last separator).
std::uint64_t lastComponentStart(std::string_view path);

// Index of the "." that starts the extension of the last component, or none.
std::uint64_t extensionDot(std::string_view path);

// Length of the parent: up to the last separator that is not the final byte, or none.
std::uint64_t parentLength(std::string_view path);

// Whether joining a relative path needs a "/" in between (also for the empty path).
bool needsSeparatorBeforeChild(std::string_view path);

} // namespace Korvel::Core::PathText
