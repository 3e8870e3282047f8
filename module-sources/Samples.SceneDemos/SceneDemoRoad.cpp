/*
 * Takes one demo from start to exit code: a failed start or a view that doesn't open gives 1,
 * otherwise the main loop's own result is returned as an int.
 */
#include "SceneDemoRoad.hpp"

#include "Brevon.Runtime.Core/Scene.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Samples::SceneDemos {

int runSceneDemo(SceneBuilder buildContent)
{
    auto application = Korvel::Core::makeSharedObject<SampleApplication>();
    if (!application->run(0, nullptr))
        return 1;
    const Korvel::Core::SharedPointer<Runtime::Scene> scene = application->createDefaultScene();
    buildContent(*application, scene);
    if (!application->openMainView())
        return 1;
    return static_cast<int>(application->runAndShutdown());
}

} // namespace Samples::SceneDemos
