// The views that a render pass draws into. A handle without operations.
#pragma once

#include "Korvel.Core/Shareable.hpp"

namespace Korvel::Graphics::Driver {

class Framebuffer : public Core::Shareable {
    KORVEL_CLASS(Framebuffer, Core::Shareable)
};

} // namespace Korvel::Graphics::Driver
