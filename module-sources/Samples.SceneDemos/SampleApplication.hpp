// The application of the three scene demos: the engine's whole road, an empty scene at set-up
// with a list of timed objects advanced every tick, and a main view that flies the camera.
#pragma once
#include "Brevon.Runtime.Core/Application.hpp"
#include "Brevon.Runtime.Core/TimedObjectList.hpp"

namespace Samples::SceneDemos {

namespace Runtime = Brevon::Runtime;

class SampleApplication : public Runtime::Application {
    KORVEL_CLASS(SampleApplication, Runtime::Application)

public:
    // The scene's time and the views' tick updates, then the timed objects by the tick's delta.
    void onTick(const Korvel::Graphics::WindowSystem::TickEvent& tick) override;
    // An empty scene and a new timed-object list.
    bool setUpScene() override;
    Korvel::Core::SharedPointer<Runtime::ApplicationView> createMainView() override;

    Korvel::Core::SharedPointer<Runtime::TimedObjectList> timedObjects;
};

} // namespace Samples::SceneDemos
