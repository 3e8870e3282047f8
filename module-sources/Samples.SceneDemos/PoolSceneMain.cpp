// The pool scene demo: a tiled pool with animated water under a low sun. Fly with w, a, s, d,
// space and left ctrl (left shift doubles the speed), turn with the arrow keys or the left mouse
// button, pan with the right button, move forward and back with the wheel.
#include "SceneContent.hpp"
#include "SceneDemoRoad.hpp"

#include "Korvel.Core/StandardStreams.hpp"

int korvelMain(int, char**)
{
    Korvel::Core::redirectStandardStreamsToDebugger();
    return Samples::SceneDemos::runSceneDemo(Samples::SceneDemos::poolSceneContent);
}
