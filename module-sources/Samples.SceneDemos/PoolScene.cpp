/*
 * Builds a pool set into a deck, with a box beside it, waves on the water, a sun and a sky, and
 * prepares the camera for it. Each mesh helper binds a new builder to the scene's engine, sets the
 * material where it needs one, adds geometry, finishes the mesh and hangs it on a node. The
 * helpers share no state but the scene and the engine, whose resource cache supplies the textures.
 * The sky goes to the background layer, everything else into the scene itself.
 */
#include "SceneContent.hpp"

#include "SampleApplication.hpp"

#include "Brevon.Runtime.Core/Engine.hpp"
#include "Brevon.Runtime.Core/LightSource.hpp"
#include "Brevon.Runtime.Core/MeshBuilder.hpp"
#include "Brevon.Runtime.Core/MeshRenderable.hpp"
#include "Brevon.Runtime.Core/MetallicRoughnessMaterial.hpp"
#include "Brevon.Runtime.Core/ResourceCache.hpp"
#include "Brevon.Runtime.Core/SceneLayer.hpp"
#include "Brevon.Runtime.Core/SceneNode.hpp"
#include "Brevon.Runtime.Core/SkyboxMaterial.hpp"
#include "Brevon.Runtime.Core/WaterMaterial.hpp"
#include "Brevon.Runtime.Core/WaterRenderable.hpp"

#include "Korvel.Core/NativeFileSystem.hpp"

#include <cstring>

namespace Samples::SceneDemos {

namespace {

namespace Core = Korvel::Core;
namespace Math = Korvel::Graphics::Math;

struct PlacedBox {
    Math::Float3 centre;
    Math::Float3 size;
};

// Tops at y = 0, spanning x from -6.5 to 6.5 and z from -7 to 7 around a 5 x 5 basin.
constexpr PlacedBox deckBoxes[] = {
    {{-4.75f, -1.0f, 0.0f}, {3.5f, 2.0f, 6.0f}},
    {{4.75f, -1.0f, 0.0f}, {3.5f, 2.0f, 6.0f}},
    {{0.0f, -1.0f, 5.0f}, {13.0f, 2.0f, 4.0f}},
    {{0.0f, -1.0f, -5.0f}, {13.0f, 2.0f, 4.0f}},
};
// The basin's floor and its four walls, which stand 0.1 above the deck.
constexpr PlacedBox basinBoxes[] = {
    {{0.0f, -2.05f, 0.0f}, {5.0f, 0.1f, 5.0f}},
    {{-2.75f, -1.0f, 0.0f}, {0.5f, 2.2f, 6.0f}},
    {{2.75f, -1.0f, 0.0f}, {0.5f, 2.2f, 6.0f}},
    {{0.0f, -1.0f, 2.75f}, {5.0f, 2.2f, 0.5f}},
    {{0.0f, -1.0f, -2.75f}, {5.0f, 2.2f, 0.5f}},
};

// The name must end in a null character, as its length is measured here.
Core::FileReference textureName(const char* name)
{
    return Core::FileReference::make(*Core::nativeFileSystem(), name, std::strlen(name));
}

// Each box sets its own absolute translation. The last one stays set in the builder, so geometry
// added afterwards without a new translation would land there.
void addBoxes(Runtime::MeshBuilder& builder, const PlacedBox* boxes, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        builder.setCurrentTranslation(boxes[i].centre.x, boxes[i].centre.y, boxes[i].centre.z);
        builder.addBox(boxes[i].size.x, boxes[i].size.y, boxes[i].size.z);
    }
}

// The node is not yet in a scene and has no translation of its own; the caller places and adds it.
Core::SharedPointer<Runtime::SceneNode> nodeWith(const Core::SharedPointer<Runtime::Renderable>& renderable)
{
    auto node = Runtime::SceneNode::create();
    node->setRenderable(renderable);
    return node;
}

// Deck and basin become one mesh with two materials, hung on a single node.
void addPool(const Core::SharedPointer<Runtime::Scene>& scene, const Core::SharedPointer<Runtime::Engine>& engine)
{
    Runtime::ResourceCache& cache = *engine->getResourceCache();
    auto tile = Runtime::MetallicRoughnessMaterial::createAndBind(engine);
    tile->baseColorTexture = cache.loadColorTexture(textureName("textures/tile-albedo"));
    tile->normalTexture = cache.loadNormalTexture(textureName("textures/tile-normal"));
    tile->setRoughnessFactor(0.45f);
    auto floor = Runtime::MetallicRoughnessMaterial::createAndBind(engine);
    floor->baseColorTexture = cache.loadColorTexture(textureName("textures/vexa-floor"));
    floor->setRoughnessFactor(0.7f);

    auto builder = Runtime::MeshBuilder::createAndBind(engine);
    builder->currentMaterial = tile;
    addBoxes(*builder, deckBoxes, std::size(deckBoxes));
    // The current material applies to boxes added from here on, so the switch must stand between
    // the two calls.
    builder->currentMaterial = floor;
    addBoxes(*builder, basinBoxes, std::size(basinBoxes));
    // Needs all boxes in place, and must come before the tangent frames, which follow the
    // direction of the texture coordinates and which the tile's normal map relies on.
    builder->generateBoxProjectedTexcoords({2.0f, 2.0f}, {0.0f, 0.0f});
    builder->computeTangentFrames();
    scene->add(nodeWith(builder->finish()));
}

void addBox(const Core::SharedPointer<Runtime::Scene>& scene, const Core::SharedPointer<Runtime::Engine>& engine)
{
    auto builder = Runtime::MeshBuilder::createAndBind(engine);
    builder->addBox(1.0f, 1.0f, 1.0f);
    auto node = nodeWith(builder->finish());
    // Half the box's height above y = 0, so that it rests on the deck; in x it covers 4 to 5,
    // within the deck's right-hand box from 3 to 6.5.
    node->translate(4.5f, 0.5f, 0.0f);
    scene->add(node);
}

void addWater(const Core::SharedPointer<Runtime::Scene>& scene, const Core::SharedPointer<Runtime::Engine>& engine)
{
    auto material = Runtime::WaterMaterial::createAndBind(engine);
    material->setBaseColor({0.01f, 0.01f, 0.01f, 0.04f});
    material->setRoughnessFactor(0.02f);
    auto builder = Runtime::MeshBuilder::createAndBind(engine);
    builder->currentMaterial = material;
    // Exactly fills the opening between the basin walls, whose inner faces stand at -2.5 and 2.5.
    builder->addGridPlane({5.0f, 5.0f}, 64);

    auto water = Runtime::WaterRenderable::create();
    // The cast gives null when the builder returns another kind of renderable, hence the check
    // before depth writing is turned off. Without depth writes, the see-through surface does not
    // hide what is drawn after it beneath the water.
    water->setMeshRenderable(Core::dynamicPointerCast<Runtime::MeshRenderable>(builder->finish()));
    if (water->getMeshRenderable())
        water->getMeshRenderable()->disableDepthWrite();
    // The first argument numbers the waves, so each of the three calls uses its own index.
    water->setRadialWave(0, 0.05f, -1.1f, {0.0f, 0.0f});
    water->setDirectionalWave(1, 0.02f, 2.23f, {0.0f, -1.0f});
    water->setDirectionalWave(2, 0.015f, 1.8f, {1.0f, 0.0f});
    auto node = nodeWith(water);
    // Leaves the resting surface 0.3 below the deck, 0.4 below the tops of the walls and 1.7 above
    // the basin floor at y = -2.
    node->setPosition(0.0f, -0.3f, 0.0f);
    scene->add(node);
}

void addSun(const Core::SharedPointer<Runtime::Scene>& scene)
{
    auto light = Runtime::LightSource::create();
    light->makeDirectional();
    light->setCastShadows(true);
    // Blue is 0.8 of red and green, which makes the light slightly warm.
    light->setColor({0.4308202f, 0.4308202f, 0.3446562f, 0.0f});
    light->rotateXDegrees(-35.0f);
    light->rotateYDegrees(-5.0f);
    light->setPosition(0.0f, 1.5f, 2.5f);
    scene->add(light);
}

void addSky(const Core::SharedPointer<Runtime::Scene>& scene, const Core::SharedPointer<Runtime::Engine>& engine)
{
    auto material = Runtime::SkyboxMaterial::createAndBind(engine);
    material->skyTexture = engine->getResourceCache()->loadCubeTexture(textureName("textures/skybox"));
    auto builder = Runtime::MeshBuilder::createAndBind(engine);
    builder->currentMaterial = material;
    // The faces are turned inward, so they are seen from inside the box.
    builder->addInvertedBox(1.0f, 1.0f, 1.0f);
    auto sky = builder->finish();
    // The pointer only borrows the mesh, which sky still owns. With depth testing and writing off,
    // the small box can neither be hidden by the scene's depth nor hide the scene behind its own.
    if (auto* mesh = dynamic_cast<Runtime::MeshRenderable*>(sky.get()))
        mesh->disableDepthTestAndWrite();
    scene->getBackgroundLayer()->addNode(nodeWith(sky));
}

} // namespace

// The scene must already have its engine, as every builder and material is bound to it.
void buildPoolScene(const Core::SharedPointer<Runtime::Scene>& scene)
{
    const Core::SharedPointer<Runtime::Engine> engine = scene->engine;
    addPool(scene, engine);
    addBox(scene, engine);
    addWater(scene, engine);
    addSun(scene);
    addSky(scene, engine);
}

void setUpPoolSceneCamera(Runtime::Camera& camera)
{
    camera.toneMappingOperator = Runtime::ToneMappingOperator::Filmic;
    camera.enableAutoExposure();
    // A relative move: from the origin it ends one unit above the deck box that spans z from -7 to
    // -3.
    camera.translate(0.0f, 1.0f, -4.0f);
}

void poolSceneContent(SampleApplication& application, const Core::SharedPointer<Runtime::Scene>& scene)
{
    buildPoolScene(scene);
    setUpPoolSceneCamera(*application.getCamera());
}

} // namespace Samples::SceneDemos
