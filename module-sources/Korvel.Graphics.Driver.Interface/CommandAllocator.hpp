#pragma once
// The memory that command lists record into.
#include "Korvel.Core/Shareable.hpp"

#include <cstdint>

namespace Korvel::Graphics::Driver {

namespace CommandListType {
inline constexpr std::uint32_t Direct = 1;
inline constexpr std::uint32_t Bundle = 2;
inline constexpr std::uint32_t Compute = 3;
inline constexpr std::uint32_t Copy = 4;
} // namespace CommandListType

class CommandAllocator : public Core::Shareable {
    KORVEL_CLASS(CommandAllocator, Core::Shareable)

    virtual void reset() = 0;
};

} // namespace Korvel::Graphics::Driver
