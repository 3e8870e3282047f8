// The road every scene demo's program takes: the application started with an empty command
// line, the default scene filled by the demo, the main view opened, the main loop run until the
// view closes, the engine shut down. The result is the process exit code.
#pragma once
#include "SampleApplication.hpp"

namespace Samples::SceneDemos {

using SceneBuilder = void (*)(SampleApplication& application, const Korvel::Core::SharedPointer<Runtime::Scene>& scene);

int runSceneDemo(SceneBuilder buildContent);

} // namespace Samples::SceneDemos
