// The memory that command lists record into.
#pragma once

#include "Korvel.Graphics.Driver.Interface/CommandListType.hpp"

#include "Korvel.Core/Shareable.hpp"

namespace Korvel::Graphics::Driver {

class CommandAllocator : public Core::Shareable {
    KORVEL_CLASS(CommandAllocator, Core::Shareable)

public:
    virtual void reset() = 0;
};

} // namespace Korvel::Graphics::Driver
