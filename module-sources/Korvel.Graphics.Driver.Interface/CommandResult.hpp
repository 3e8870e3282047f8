// What a command-list operation answers: 0 when the command was taken, otherwise the GPU layer's
// error code (negative). Lists that cannot fail, the software renderer's among them, answer 0.
#pragma once

#include <cstdint>

namespace Korvel::Graphics::Driver {

using CommandResult = std::int32_t;

inline constexpr CommandResult commandSucceeded = 0;

} // namespace Korvel::Graphics::Driver
