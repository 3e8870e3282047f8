/*
 * Brings each event to the handler operation of its kind: dispatch passes the handler to the
 * event, and the event's accept, generated here from the list of kinds, calls back with its own
 * concrete type. Tick times are stored in microseconds and converted to seconds on request.
 */
#include "Korvel.Graphics.WindowSystem/EventHandler.hpp"

#include "Korvel.Graphics.WindowSystem/Events.hpp"

#include "Korvel.Core/MonotonicClock.hpp"

namespace Korvel::Graphics::WindowSystem {

void EventHandler::dispatch(const Event& event)
{
    event.accept(*this);
}

#define KORVEL_DEFINE_ACCEPT(Type, operation)      \
    void Type::accept(EventHandler& handler) const \
    {                                              \
        handler.operation(*this);                  \
    }
// Needs the complete event types from Events.hpp.
KORVEL_EVENT_KINDS(KORVEL_DEFINE_ACCEPT)
#undef KORVEL_DEFINE_ACCEPT

double TickEvent::elapsedSeconds() const
{
    return Core::microsecondsToSeconds(elapsed);
}
double TickEvent::deltaSeconds() const
{
    return Core::microsecondsToSeconds(delta);
}
double TickEvent::totalSeconds() const
{
    return Core::microsecondsToSeconds(total);
}
double TickEvent::stepSeconds() const
{
    return Core::microsecondsToSeconds(step);
}

} // namespace Korvel::Graphics::WindowSystem
