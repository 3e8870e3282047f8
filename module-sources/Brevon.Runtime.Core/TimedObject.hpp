// Something that an application advances once per tick (an animation, a camera path).
#pragma once
#include "Brevon.Runtime.Core/RuntimeNamespaces.hpp"

#include "Korvel.Core/Shareable.hpp"

namespace Brevon::Runtime {

class TimedObject : public Core::Shareable {
    KORVEL_CLASS(TimedObject, Core::Shareable)

public:
    // Advances by the given time; false when the object is done and leaves its list.
    virtual bool update(float seconds) = 0;
};

} // namespace Brevon::Runtime
