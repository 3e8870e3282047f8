// The base of the event records. Records are plain values made on the stack by their producer
// and lent to the handler for the call; a handler copies what it keeps.
#pragma once

namespace Korvel::Graphics::WindowSystem {

class EventHandler;

struct Event {
    virtual ~Event() = default;
    // Calls the one operation of the handler that belongs to this event's kind.
    virtual void accept(EventHandler& handler) const = 0;

protected:
    Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
};

// Declares a record's accept; the definitions come from the list of event kinds.
#define KORVEL_EVENT_ACCEPT void accept(EventHandler& handler) const override

} // namespace Korvel::Graphics::WindowSystem
