/*
 * Fills a scene with a unit cube and a yellow point light, for two demos that differ only in the
 * cube's material.
 */
#include "SceneContent.hpp"

#include "SampleApplication.hpp"

#include "Brevon.Runtime.Core/Engine.hpp"
#include "Brevon.Runtime.Core/LightSource.hpp"
#include "Brevon.Runtime.Core/MeshBuilder.hpp"
#include "Brevon.Runtime.Core/MetallicRoughnessMaterial.hpp"
#include "Brevon.Runtime.Core/ResourceCache.hpp"
#include "Brevon.Runtime.Core/SceneNode.hpp"

namespace Samples::SceneDemos {

// The camera is moved relative to where it stands, so a second call on the same camera would move
// it another 3 units away.
void buildCubeScene(
    const Korvel::Core::SharedPointer<Runtime::Scene>& scene, Runtime::Camera& camera, CubeMaterial material)
{
    // Tone mapping and exposure keep the camera's defaults.
    camera.translateByZ(3.0f);

    auto builder = Runtime::MeshBuilder::createAndBind(scene->engine);
    // Chosen before the box is added; otherwise the builder keeps the material it started with.
    if (material == CubeMaterial::Checker)
        builder->currentMaterial = scene->engine->getResourceCache()->checkerMaterial();
    builder->addBox(1.0f, 1.0f, 1.0f);
    auto cube = Runtime::SceneNode::create();
    cube->setRenderable(builder->finish());
    scene->add(cube);

    auto light = Runtime::LightSource::create();
    light->makePoint();
    light->setRadius(4.0f);
    light->setColor({5.0f, 5.0f, 0.0f, 0.0f});
    // About 2.66 units from the cube's centre at the origin, well within the light's radius of 4.
    light->translate(-1.5f, 1.5f, 1.6f);
    scene->add(light);
}

void cubeSceneContent(SampleApplication& application, const Korvel::Core::SharedPointer<Runtime::Scene>& scene)
{
    buildCubeScene(scene, *application.getCamera(), CubeMaterial::Plain);
}

void texturedCubeSceneContent(SampleApplication& application, const Korvel::Core::SharedPointer<Runtime::Scene>& scene)
{
    buildCubeScene(scene, *application.getCamera(), CubeMaterial::Checker);
}

} // namespace Samples::SceneDemos
