// The process-wide list of graphics drivers in registration order, and the choice of the
// default one. The registry does not own the drivers (they are static objects).
#pragma once

#include "Korvel.Core/Registry.hpp"

namespace Korvel::Graphics::Driver {

class GraphicsDriver;

class GraphicsDriverRegistry : public Core::Registry<GraphicsDriverRegistry, GraphicsDriver*> { };

// The first explicitly selected driver, else the first preferred, else the first fallback,
// else null. Opens no device: a chosen driver whose device fails to open is not replaced.
GraphicsDriver* selectDefaultGraphicsDriver(const GraphicsDriverRegistry& registry);
GraphicsDriver* getDefaultGraphicsDriver();

} // namespace Korvel::Graphics::Driver
