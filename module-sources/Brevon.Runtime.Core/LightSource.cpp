/*
 * Keeps a light node, its render state and its render object in step. Initialization creates the
 * two objects and links them, so it has to run before the setters and the layer registration,
 * which go through them. A change of type, radius or transform clears the render object's upToDate
 * flag, so that its next refresh rewrites the shader record. A colour needs no refresh, as it goes
 * straight into the record.
 */
#include "Brevon.Runtime.Core/LightSource.hpp"

#include "Brevon.Runtime.Core/SceneLayer.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Brevon::Runtime {
namespace {

constexpr float defaultRadius = 3.0f;

// An edge of 3 gives corners at -1.5 and 1.5 on each axis.
Math::Box cubeAroundOrigin(float edge)
{
    const float half = edge / 2.0f;
    return Math::Box::minMax({-half, -half, -half}, {half, half, half});
}

} // namespace

Core::SharedPointer<LightSource> LightSource::create()
{
    return Core::makeSharedObject<LightSource>();
}

void LightSource::initialize()
{
    renderState = LightSourceRenderState::create();
    renderState->shadowConeAngle = outerConeAngle;
    renderObject = Core::makeSharedObject<LightRenderObject>();
    renderObject->localBoundingBox = cubeAroundOrigin(defaultRadius);
    renderObject->renderState = renderState;
    // The node holds the render object strongly, so the way back is weak; two strong pointers
    // would form a cycle that keeps both alive.
    renderObject->owner = Core::WeakPointer<AbstractSceneNode>(Core::strongFromSelf<AbstractSceneNode>(this));
}

void LightSource::invalidateWorldTransform()
{
    AbstractSceneNode::invalidateWorldTransform();
    renderObject->upToDate = false;
}

void LightSource::registerRenderObjects(SceneLayer& layer)
{
    layer.renderObjects.add(renderObject);
}

void LightSource::unregisterRenderObjects(SceneLayer& layer)
{
    removeRenderObject(layer, renderObject);
}

void LightSource::setType(LightType type)
{
    renderState->lightType = type;
    LightSourceData& data = renderState->lightSourceData;
    // -1 is the cosine of 180 degrees; cone values do not carry over from one type to the next.
    data.innerCosCutoff = -1.0f;
    data.outerCosCutoff = -1.0f;
    data.spotExponent = 1.0f;
    // The type decides what the record's position means, so it must be rewritten even if the light
    // has not moved.
    renderObject->upToDate = false;
}

void LightSource::makePoint()
{
    setType(LightType::Point);
}

void LightSource::makeDirectional()
{
    setType(LightType::Directional);
}

void LightSource::setColor(Math::Float4 color)
{
    renderState->lightSourceData.intensity = {color.x, color.y, color.z, 0.0f};
}

void LightSource::setRadius(float radius)
{
    renderState->lightSourceData.radius = radius;
    renderObject->localBoundingBox = cubeAroundOrigin(radius);
    renderObject->upToDate = false;
}

} // namespace Brevon::Runtime
