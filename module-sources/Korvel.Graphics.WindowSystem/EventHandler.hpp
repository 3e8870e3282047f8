// The receiver of events. dispatch asks the event to accept the handler, and the event calls the
// operation of its kind; every operation does nothing unless a subclass overrides it. Override
// dispatch to see every kind in one place (to forward events, for instance).
#pragma once

#include "Korvel.Graphics.WindowSystem/Event.hpp"
#include "Korvel.Graphics.WindowSystem/EventKinds.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Korvel::Graphics::WindowSystem {

#define KORVEL_DECLARE_EVENT_TYPE(Type, operation) struct Type;
KORVEL_EVENT_KINDS(KORVEL_DECLARE_EVENT_TYPE)
#undef KORVEL_DECLARE_EVENT_TYPE

class EventHandler : public Core::Shareable {
    KORVEL_CLASS(EventHandler, Core::Shareable)

public:
    virtual void dispatch(const Event& event);

#define KORVEL_DECLARE_EVENT_OPERATION(Type, operation) \
    virtual void operation(const Type&)                 \
    {                                                   \
    }
    KORVEL_EVENT_KINDS(KORVEL_DECLARE_EVENT_OPERATION)
#undef KORVEL_DECLARE_EVENT_OPERATION
};

} // namespace Korvel::Graphics::WindowSystem
