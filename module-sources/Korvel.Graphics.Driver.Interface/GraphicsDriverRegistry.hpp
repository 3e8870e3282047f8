#pragma once
// The process-wide list of graphics drivers in registration order, and the choice of the
// default one. The registry does not own the drivers (they are static objects). Changes and
// selections happen on the main thread during start-up and shut-down and take no lock.
#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"

namespace Korvel::Graphics::Driver {

class GraphicsDriver;

class GraphicsDriverRegistry {
public:
    void add(GraphicsDriver* driver) { drivers_.add(driver); }
    // Raises "Failed to find element in Vector" when the driver is not registered.
    void remove(GraphicsDriver* driver) { drivers_.remove(driver); }
    const Basl::Vector<GraphicsDriver*>& drivers() const { return drivers_; }

    // Frees the registry made by graphicsDriverRegistry; run at exit.
    static void destroyAtExit();

private:
    Basl::Vector<GraphicsDriver*> drivers_;
};

// Made on first use.
GraphicsDriverRegistry& graphicsDriverRegistry();

// The first explicitly selected driver, else the first preferred, else the first fallback,
// else null. Opens no device: a chosen driver whose device fails to open is not replaced.
GraphicsDriver* selectDefaultGraphicsDriver(const GraphicsDriverRegistry& registry);
GraphicsDriver* getDefaultGraphicsDriver();

} // namespace Korvel::Graphics::Driver
