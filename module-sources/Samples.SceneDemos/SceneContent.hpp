// The content of the scene demos, built into the scene of Application::createDefaultScene before
// the main view opens. Every engine object comes from the scene's engine.
#pragma once
#include "Brevon.Runtime.Core/Camera.hpp"
#include "Brevon.Runtime.Core/Scene.hpp"

namespace Samples::SceneDemos {

namespace Runtime = Brevon::Runtime;
class SampleApplication;

// A tiled deck around a sunken pool with animated water, one box, a shadow-casting sun and a sky
// box. Missing texture files give the resource cache's defaults for their roles.
void buildPoolScene(const Korvel::Core::SharedPointer<Runtime::Scene>& scene);
// Filmic tone mapping with automatic exposure, the camera one unit up and four back.
void setUpPoolSceneCamera(Runtime::Camera& camera);

enum class CubeMaterial {
    Plain,   // the builder's default material
    Checker, // the resource cache's generated checker texture
};

// One unit cube lit by a yellow point light, the camera three units in front of it.
void buildCubeScene(
    const Korvel::Core::SharedPointer<Runtime::Scene>& scene, Runtime::Camera& camera, CubeMaterial material);

// Each program's whole content, camera included, in the form the demo road takes.
void poolSceneContent(SampleApplication& application, const Korvel::Core::SharedPointer<Runtime::Scene>& scene);
void cubeSceneContent(SampleApplication& application, const Korvel::Core::SharedPointer<Runtime::Scene>& scene);
void texturedCubeSceneContent(SampleApplication& application, const Korvel::Core::SharedPointer<Runtime::Scene>& scene);

} // namespace Samples::SceneDemos
