/*
 * Creates an empty scene with its list of timed objects, then on each tick updates the views
 * before it advances that list.
 */
#include "SampleApplication.hpp"

#include "SampleApplicationView.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Samples::SceneDemos {

void SampleApplication::onTick(const Korvel::Graphics::WindowSystem::TickEvent& tick)
{
    updateViews(tick);
    // The list stays null until setUpScene has succeeded; until then a tick updates only the
    // views.
    if (timedObjects)
        Runtime::updateTimedObjects(*timedObjects, static_cast<float>(tick.deltaSeconds()));
}

bool SampleApplication::setUpScene()
{
    if (!createEmptyScene())
        return false;
    timedObjects = Runtime::TimedObjectList::create();
    return true;
}

Korvel::Core::SharedPointer<Runtime::ApplicationView> SampleApplication::createMainView()
{
    return Korvel::Core::makeSharedObject<SampleApplicationView>();
}

} // namespace Samples::SceneDemos
