/*
 * Builds a scene whose three layers are made first and then attached through one shared strong
 * pointer to the scene; add needs the main layer made here.
 */
#include "Brevon.Runtime.Core/Scene.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Brevon::Runtime {

Core::SharedPointer<Scene> Scene::create()
{
    return Core::makeSharedObject<Scene>();
}

void Scene::initialize()
{
    backgroundLayer = SceneLayer::create();
    mainLayer = SceneLayer::create();
    foregroundLayer = SceneLayer::create();
    const Core::SharedPointer<Scene> self = Core::strongFromSelf(this);
    backgroundLayer->attachToScene(self);
    mainLayer->attachToScene(self);
    foregroundLayer->attachToScene(self);
}

} // namespace Brevon::Runtime
