/*
 * Advances timed objects by rebuilding their list from those that answer true.
 */
#include "Brevon.Runtime.Core/TimedObjectList.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Brevon::Runtime {

Core::SharedPointer<TimedObjectList> TimedObjectList::create()
{
    return Core::makeSharedObject<TimedObjectList>();
}

void updateTimedObjects(TimedObjectList& list, float seconds)
{
    // Moved aside so that an update may add to the list without disturbing this walk; such an
    // addition lands ahead of the object that made it.
    Basl::Vector<Core::SharedPointer<TimedObject>> detached = std::move(list.entries);
    list.entries.reserve(detached.size());
    for (std::uint64_t i = 0; i < detached.size(); ++i)
        if (detached[i]->update(seconds))
            list.entries.add(detached[i]);
}

} // namespace Brevon::Runtime
