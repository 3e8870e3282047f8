// How shaders sample textures. A handle without operations.
#pragma once

#include "Korvel.Core/Shareable.hpp"

namespace Korvel::Graphics::Driver {

class Sampler : public Core::Shareable {
    KORVEL_CLASS(Sampler, Core::Shareable)
};

} // namespace Korvel::Graphics::Driver
