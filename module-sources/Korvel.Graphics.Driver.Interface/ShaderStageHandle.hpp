// One compiled entry point, ready to be put into a pipeline. A handle without operations.
#pragma once

#include "Korvel.Core/Shareable.hpp"

namespace Korvel::Graphics::Driver {

class ShaderStageHandle : public Core::Shareable {
    KORVEL_CLASS(ShaderStageHandle, Core::Shareable)
};

} // namespace Korvel::Graphics::Driver
