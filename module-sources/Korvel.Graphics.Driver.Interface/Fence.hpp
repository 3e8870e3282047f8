// Marks a point in a queue's work that the client can wait for.
#pragma once

#include "Korvel.Core/Shareable.hpp"

namespace Korvel::Graphics::Driver {

class Fence : public Core::Shareable {
    KORVEL_CLASS(Fence, Core::Shareable)

public:
    // Blocks the calling thread until the fence is signalled.
    virtual void waitOnClient() = 0;
};

} // namespace Korvel::Graphics::Driver
