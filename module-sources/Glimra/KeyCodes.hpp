// The key codes the widgets react to, as the window system delivers them (SDL keycodes).
#pragma once

#include <cstdint>

namespace Glimra::KeyCodes {

inline constexpr std::uint32_t backspace = 8;
inline constexpr std::uint32_t returnKey = 13;
inline constexpr std::uint32_t deleteKey = 127;
inline constexpr std::uint32_t right = 0x4000004F;
inline constexpr std::uint32_t left = 0x40000050;
inline constexpr std::uint32_t down = 0x40000051;
inline constexpr std::uint32_t up = 0x40000052;
inline constexpr std::uint32_t keypadEnter = 0x40000058;

} // namespace Glimra::KeyCodes
