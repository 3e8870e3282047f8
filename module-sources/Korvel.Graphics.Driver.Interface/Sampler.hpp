#pragma once
// How shaders sample textures. A handle without operations.
#include "Korvel.Core/Shareable.hpp"

namespace Korvel::Graphics::Driver {

class Sampler : public Core::Shareable {
    KORVEL_CLASS(Sampler, Core::Shareable)
};

} // namespace Korvel::Graphics::Driver
