// Mode bits of openFileByPath.
#pragma once

#include <cstdint>

namespace Korvel::Core::FileOpenMode {

inline constexpr std::uint32_t read = 0x01;
inline constexpr std::uint32_t write = 0x02;
inline constexpr std::uint32_t append = 0x04;
// Create or truncate; with mustExist, truncate an existing file only.
inline constexpr std::uint32_t truncate = 0x08;
inline constexpr std::uint32_t mustExist = 0x10;

inline constexpr std::uint32_t readExisting = read | mustExist;              // 0x11
inline constexpr std::uint32_t writeCreatingOrTruncating = write | truncate; // 0x0a

} // namespace Korvel::Core::FileOpenMode
