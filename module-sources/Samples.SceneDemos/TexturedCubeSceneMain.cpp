// The textured cube scene demo: the cube scene with the resource cache's checker texture on
// the cube; no texture file is needed.
#include "SceneContent.hpp"
#include "SceneDemoRoad.hpp"

#include "Korvel.Core/StandardStreams.hpp"

int korvelMain(int, char**)
{
    Korvel::Core::redirectStandardStreamsToDebugger();
    return Samples::SceneDemos::runSceneDemo(Samples::SceneDemos::texturedCubeSceneContent);
}
