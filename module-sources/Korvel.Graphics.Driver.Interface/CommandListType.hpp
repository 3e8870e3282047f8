// The kinds of command list and of the allocators they record into.
#pragma once

#include <cstdint>

namespace Korvel::Graphics::Driver {

enum class CommandListType : std::uint32_t {
    Direct = 1,
    Bundle = 2,
    Compute = 3,
    Copy = 4,
};

} // namespace Korvel::Graphics::Driver
