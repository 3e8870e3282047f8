// The base of programs built on the engine. The frame road calls it once per tick: every live
// registered application gets the tick, the active ones then prepare, record and present their
// views.
#pragma once
#include "Brevon.Runtime.Core/RuntimeNamespaces.hpp"

#include "Korvel.Graphics.WindowSystem/TickEvent.hpp"

#include "Korvel.Core/Shareable.hpp"

namespace Brevon::Runtime {

class Application : public Core::Shareable {
    KORVEL_CLASS(Application, Core::Shareable)

public:
    // Inactive applications get their ticks but render nothing.
    virtual bool isActive() { return true; }
    virtual void onTick(const WindowSystem::TickEvent&) { }
    virtual void prepareViews() { }
    virtual void recordViewCommandLists() { }
    virtual void presentViews() { }
};

} // namespace Brevon::Runtime
