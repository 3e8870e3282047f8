// Scene content for the forward renderer's tests: boxes of the engine's mesh builder and lights,
// placed and added to a layer of a scene.
#pragma once
#include "Brevon.Runtime.Core/Engine.hpp"
#include "Brevon.Runtime.Core/LightSource.hpp"
#include "Brevon.Runtime.Core/MeshBuilder.hpp"
#include "Brevon.Runtime.Core/MetallicRoughnessMaterial.hpp"
#include "Brevon.Runtime.Core/Renderable.hpp"
#include "Brevon.Runtime.Core/SceneLayer.hpp"
#include "Brevon.Runtime.Core/SceneNode.hpp"

namespace Brevon::Forward::Testing {

// Builds a new mesh on each call, so boxes share no renderable and one can be changed alone. The
// category is set before the node joins the layer. The returned node is the one in the layer, for
// further changes by the test.
inline Core::SharedPointer<Runtime::SceneNode> addBox(const Core::SharedPointer<Runtime::Engine>& engine,
    Runtime::SceneLayer& layer, Math::Float3 position, float size = 1.0f, std::uint8_t renderCategory = 0)
{
    const auto builder = Runtime::MeshBuilder::createAndBind(engine);
    builder->addBox(size, size, size);
    const Core::SharedPointer<Runtime::Renderable> renderable = builder->finish();
    renderable->renderCategory = renderCategory;
    const auto node = Runtime::SceneNode::create();
    node->setRenderable(renderable);
    node->setPosition(position.x, position.y, position.z);
    layer.addNode(node);
    return node;
}

// The defaults give a point light without shadows. The returned light can still be adjusted after
// it has joined the layer, as the cube scene does with radius and colour.
inline Core::SharedPointer<Runtime::LightSource> addLight(Runtime::SceneLayer& layer, Math::Float3 position,
    Runtime::LightType type = Runtime::LightType::Point, bool castShadows = false)
{
    const auto light = Runtime::LightSource::create();
    if (type == Runtime::LightType::Directional)
        light->makeDirectional();
    // Set for every type, and after makeDirectional, so the requested type is the one that stands.
    light->renderState->lightType = type;
    light->setCastShadows(castShadows);
    light->setPosition(position.x, position.y, position.z);
    layer.addNode(light);
    return light;
}

} // namespace Brevon::Forward::Testing
