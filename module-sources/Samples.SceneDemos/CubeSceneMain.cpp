// The cube scene demo: a white unit cube lit by a yellow point light; the camera flies as in
// the pool scene demo.
#include "SceneContent.hpp"
#include "SceneDemoRoad.hpp"

#include "Korvel.Core/StandardStreams.hpp"

int korvelMain(int, char**)
{
    Korvel::Core::redirectStandardStreamsToDebugger();
    return Samples::SceneDemos::runSceneDemo(Samples::SceneDemos::cubeSceneContent);
}
