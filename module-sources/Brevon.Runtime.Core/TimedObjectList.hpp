// The timed objects of an application, advanced together in insertion order.
#pragma once
#include "Brevon.Runtime.Core/TimedObject.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"

namespace Brevon::Runtime {

class TimedObjectList : public Core::Shareable {
    KORVEL_CLASS(TimedObjectList, Core::Shareable)

public:
    static Core::SharedPointer<TimedObjectList> create();

    void add(Core::SharedPointer<TimedObject> object) { entries.add(std::move(object)); }

    Basl::Vector<Core::SharedPointer<TimedObject>> entries;
};

// Updates every entry once; those that answer false are released, the others keep their order.
// Objects added during the walk wait for the next one.
void updateTimedObjects(TimedObjectList& list, float seconds);

} // namespace Brevon::Runtime
