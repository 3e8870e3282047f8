// Frame preparation of the forward renderer, all on the CPU: the camera blocks of the three layer
// views, the culled and sorted render lists and light lists, the lighting blocks, and the shadow
// views of the main layer's shadow-casting lights with their caster lists. Nothing here touches
// the GPU; recording uploads what is prepared.
#include "Brevon.SceneRenderingPipeline.Forward/ForwardSceneRenderer.hpp"

#include "Brevon.SceneRenderingPipeline.Forward/ForwardSceneRenderingPipeline.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/MatrixInverse.hpp"

#include "Brevon.Runtime.Core/Camera.hpp"
#include "Brevon.Runtime.Core/Engine.hpp"
#include "Brevon.Runtime.Core/LightRenderObject.hpp"
#include "Brevon.Runtime.Core/Renderable.hpp"
#include "Brevon.Runtime.Core/RenderableRenderObject.hpp"
#include "Brevon.Runtime.Core/Scene.hpp"

#include "Korvel.Graphics.Driver.Interface/RenderingDevice.hpp"

#include "Korvel.Graphics.Core.Math/Projection.hpp"

#include <algorithm>
#include <cmath>

namespace Brevon::Forward {
namespace {

using Math::Box;
using Math::Float3;
using Math::Float4;
using Math::Float4x4;
using Math::Frustum;
using Math::ReversibleAffineTransform;
using Runtime::LightRenderObject;
using Runtime::LightType;

// Shadow maps of spot lights start this close to the light; the smallest far plane is derived from
// it as 0.02.
constexpr float spotShadowNear = 0.01f;
// A perspective projection needs a field of view inside (0, 180) degrees and a far plane beyond
// the near one.
constexpr float minimumSpotShadowFieldOfView = 1.0f;
constexpr float maximumSpotShadowFieldOfView = 179.0f;
constexpr float minimumSpotShadowFar = 2.0f * spotShadowNear;
constexpr std::uint32_t cascadeCount = 4;

// Euclidean distance between two points, used for the sort keys of objects and lights.
float distanceBetween(Float3 a, Float3 b)
{
    const Float3 d = a - b;
    return std::sqrt(Math::dot(d, d));
}

// Resets the whole block first, so fields not written here return to their defaults instead of
// keeping last frame's values. Callers must therefore set their extra fields after this call.
void fillCameraState(
    CameraStateData& state, const ReversibleAffineTransform& transform, const Float4x4& projection, float currentTime)
{
    state = CameraStateData{};
    state.matrix = transform.matrix4();
    state.inverseMatrix = transform.inverseMatrix4();
    state.projectionMatrix = projection;
    state.currentTime = currentTime;
}

Float3 float3Of(Float4 v)
{
    return {v.x, v.y, v.z};
}

} // namespace

// Order matters: the layer cameras come first because culling and shadow transforms read them, and
// the main layer's preparation then decides how many shadow views exist. Only those views get
// caster lists. Without a drawable extent or a scene, the state of the last preparation is left as
// it was.
void ForwardSceneRenderer::prepare()
{
    if (!drawable_ || !pipeline->scene)
        return;
    Runtime::Scene& scene = *pipeline->scene;
    shadowViewCount = 0;
    prepareCameraState(scene);
    prepareLayer(*scene.getBackgroundLayer(), backgroundLayerState(), scene);
    prepareLayer(*scene.getMainLayer(), mainLayerState(), scene);
    prepareLayer(*scene.getForegroundLayer(), foregroundLayerState(), scene);
    for (std::uint64_t i = 0; i < shadowViewCount; ++i)
        prepareShadowView(shadowViewState(i), *scene.getMainLayer());
}

// Without a camera the three layer states keep their previous transforms and blocks. The divisions
// by width and height rely on prepare having rejected a zero extent.
void ForwardSceneRenderer::prepareCameraState(Runtime::Scene& scene)
{
    if (!camera)
        return;
    toneMappingOperator = static_cast<std::uint8_t>(camera->toneMappingOperator);
    const ReversibleAffineTransform main = camera->getWorldTransform();
    ReversibleAffineTransform background = main;
    // Dropping the translation leaves only the camera's rotation, so the background turns with the
    // view but never comes nearer. The foreground's identity transform keeps it fixed to the eye.
    background.setTranslation({0.0f, 0.0f, 0.0f});
    const ReversibleAffineTransform foreground = ReversibleAffineTransform::identity();

    const float width = float(extent.width);
    const float height = float(extent.height);
    const float aspect = width / height;
    const Float4x4 projection = Math::perspectiveProjection(
        camera->fieldOfView, aspect, camera->nearDistance, camera->farDistance, sameNdcAndTextureOrigin());
    const Float4x4 inverseProjection = inverseByCofactors(projection);
    const Frustum frustum =
        Frustum::makePerspective(camera->fieldOfView, aspect, camera->nearDistance, camera->farDistance);

    // Same order as layerStates: background, main, foreground. All share one projection, and only
    // the eye transform differs.
    const ReversibleAffineTransform* transforms[layerCount] = {&background, &main, &foreground};
    for (std::uint32_t i = 0; i < layerCount; ++i) {
        LayerRenderState& state = layerStates[i];
        state.transform = *transforms[i];
        // The shared frustum is in eye space; it is moved to world space because objects are
        // culled by their world bounding boxes.
        state.frustum = frustum.transformedBy(state.transform);
        fillCameraState(state.cameraState, state.transform, projection, scene.currentTime);
        CameraStateData& block = state.cameraState;
        block.inverseProjectionMatrix = inverseProjection;
        block.screenSize = {width, height};
        block.inverseScreenSize = {1.0f / width, 1.0f / height};
        block.currentFrameDeltaTime = frameDeltaTime;
        block.autoExposureInfluenceFactor = camera->autoExposureInfluenceFactor;
        block.exposure = camera->exposure;
    }
}

// Lists are sorted before the lighting block is filled, since shadow preparation later pairs
// lightList[i] with lightSources[i]. It writes into those entries, so it has to follow
// prepareLighting. Only the main layer casts shadows.
void ForwardSceneRenderer::prepareLayer(Runtime::SceneLayer& layer, LayerRenderState& state, Runtime::Scene& scene)
{
    collectLayerObjects(layer, state);
    if (state.renderList.size() > 1)
        sortRenderList(state.renderList);
    if (state.lightList.size() > 1)
        sortLightList(state.lightList);
    state.prepareLighting(scene, pipeline->engine->getResourceCache().get());
    if (&state == &mainLayerState())
        prepareShadowCasters(scene);
}

// Both lists are rebuilt from scratch. Lights are added without a frustum test, since one outside
// the view can still light what is inside it. An object that is both a light and renderable enters
// both lists.
void ForwardSceneRenderer::collectLayerObjects(Runtime::SceneLayer& layer, LayerRenderState& state)
{
    state.clearLightList();
    state.clearRenderList();
    const Float3 eye = state.eyePosition();
    layer.forEachRenderObject([&](const Core::SharedPointer<Runtime::RenderObject>& object) {
        const float distance = distanceBetween(eye, object->worldBoundingBox.center());
        if (object->isLightSource())
            state.lightList.add({distance, object, 0});
        if (object->isRenderable() && state.frustum.intersectsBox(object->worldBoundingBox)) {
            const auto& renderable = static_cast<const Runtime::RenderableRenderObject&>(*object);
            // A render object without a renderable is treated as category 0.
            const std::uint8_t priority = renderable.renderable ? renderable.renderable->renderCategory : 0;
            state.renderList.add({priority, distance, object});
        }
    });
}

// Hands out shadow views in the sorted order of the lights until all 8 are taken, so lights
// further down the list may go without. A spot light takes one view and a directional light four;
// other types take none.
void ForwardSceneRenderer::prepareShadowCasters(Runtime::Scene& scene)
{
    if (shadowViewCount >= shadowViewCapacity)
        return;
    LayerRenderState& state = mainLayerState();
    // Lights beyond the maximum have no entry in the lighting block and are not looked at.
    const std::uint64_t count = std::min<std::uint64_t>(state.lightList.size(), MAXIMUM_LIGHT_COUNT);
    for (std::uint64_t i = 0; i < count; ++i) {
        const auto& light = static_cast<const LightRenderObject&>(*state.lightList[i].renderObject);
        if (!light.castsShadows())
            continue;
        Runtime::LightSourceData& entry = state.lightingState.lightSources[i];
        if (light.getLightType() == LightType::Directional)
            prepareDirectionalShadow(light, entry, scene);
        else if (light.getLightType() == LightType::Spot)
            prepareSpotShadow(light, entry, scene);
        // Checked after each light, so prepareSpotShadow can rely on at least one free view.
        if (shadowViewCount >= shadowViewCapacity)
            return;
    }
}

// Read from right to left: a position in the main layer's eye space goes to world space, to the
// shadow view's eye space, to clip space and then to texture space. The view's camera block must
// already be filled.
Float4x4 ForwardSceneRenderer::shadowMapTransform(const ViewRenderState& view, const Float4x4& projection) const
{
    return pipeline->engine->getNdcToTextureMatrix() * projection * view.cameraState.inverseMatrix *
           mainLayerState().cameraState.matrix;
}

// Fills one square perspective view and the light's shadow fields. The caller guarantees a free
// view, and the count rises only once everything is written.
void ForwardSceneRenderer::prepareSpotShadow(
    const LightRenderObject& light, Runtime::LightSourceData& entry, Runtime::Scene& scene)
{
    // The cone angle is doubled to span both sides of the axis: 30 gives a 60 degree field, while
    // 100 would give 200 and is cut to 179.
    const float fieldOfView = std::clamp(
        2.0f * light.lightState().shadowConeAngle, minimumSpotShadowFieldOfView, maximumSpotShadowFieldOfView);
    // A zero, negative or NaN radius fails the comparison and falls back to the minimum, keeping
    // the far plane beyond the near one.
    const float far = entry.radius > minimumSpotShadowFar ? entry.radius : minimumSpotShadowFar;
    const Float4x4 projection =
        Math::perspectiveProjection(fieldOfView, 1.0f, spotShadowNear, far, sameNdcAndTextureOrigin());
    const Frustum frustum = Frustum::makePerspective(fieldOfView, 1.0f, spotShadowNear, far);
    const std::uint64_t layer = shadowViewCount;
    ViewRenderState& view = shadowViewState(layer);
    setShadowViewCamera(view, light.getTransform(), projection, frustum, scene);
    entry.cascadeSplitOffsets = {1.0f, 1.0f, 1.0f, 1.0f};
    entry.cascadeFrustumPlane = {0.0f, 0.0f, 0.0f, 0.0f};
    entry.shadowMapLayer = float(layer);
    entry.shadowMapTransform = shadowMapTransform(view, projection);
    ++shadowViewCount;
}

// Needs four views in a row or does nothing: with five of eight taken, 5 + 4 exceeds 8 and the
// light gets no shadow views, though later spot lights may still use the rest. It also leaves the
// entry alone without a camera or when the main layer is empty.
void ForwardSceneRenderer::prepareDirectionalShadow(
    const LightRenderObject& light, Runtime::LightSourceData& entry, Runtime::Scene& scene)
{
    if (shadowViewCount + cascadeCount > shadowViewCapacity || !camera)
        return;
    const Box bounds = scene.getMainLayer()->getBoundingBoxInParentSpace();
    if (bounds.isEmpty())
        return;
    const std::uint64_t firstLayer = shadowViewCount;
    const float n = camera->nearDistance;
    const float f = camera->farDistance;
    const float w = camera->cascadeSplitWeight;
    const float r = f / n;
    const float powers[cascadeCount] = {std::pow(r, 0.25f), std::sqrt(r), std::pow(r, 0.75f), r};
    float splits[cascadeCount];
    for (std::uint32_t i = 0; i < cascadeCount; ++i) {
        const float fraction = float(i + 1) / float(cascadeCount);
        // Blends even and logarithmic split distances by the weight. With n = 1, f = 16 and w =
        // 0.5, the even splits are 4.75, 8.5, 12.25 and 16, the logarithmic ones 2, 4, 8 and 16,
        // and the results 3.375, 6.25, 10.125 and 16.
        splits[i] = w * (n + fraction * (f - n)) + (1.0f - w) * n * powers[i];
    }
    // Pinned to the far plane so that rounding cannot leave a gap at the end of the range.
    splits[cascadeCount - 1] = f;

    const Frustum& viewFrustum = mainLayerState().frustum;
    Float4x4 transforms[cascadeCount];
    float previous = n;
    for (std::uint32_t i = 0; i < cascadeCount; ++i) {
        // Distances become fractions of the near-to-far range: in the example above, the first
        // cascade runs from 0 to 2.375 / 15, about 0.158. Each cascade starts where the previous
        // one ended.
        const Frustum cascade = viewFrustum.split((previous - n) / (f - n), (splits[i] - n) / (f - n));
        transforms[i] = prepareShadowCascade(light, bounds, cascade, scene);
        previous = splits[i];
    }
    entry.cascadeSplitOffsets = {splits[0], splits[1], splits[2], splits[3]};
    entry.cascadeFrustumPlane = {0.0f, 0.0f, -1.0f, 0.0f};
    // Only the first layer is stored; the four cascades occupy consecutive layers from there, in
    // the order of the transforms below.
    entry.shadowMapLayer = float(firstLayer);
    entry.shadowMapTransform = transforms[0];
    entry.shadowMapTransform2 = transforms[1];
    entry.shadowMapTransform3 = transforms[2];
    entry.shadowMapTransform4 = transforms[3];
}

Float4x4 ForwardSceneRenderer::prepareShadowCascade(
    const LightRenderObject& light, const Box& layerBounds, const Frustum& cascade, Runtime::Scene& scene)
{
    // Each corner of the cascade, and the same corner moved along the light's direction onto the
    // plane through the corner of the scene's box nearest the light: casters between the light
    // and the cascade stay in the map.
    const Float3 d = float3Of(light.getPositionOrDirection());
    // Starts below every possible projection, so the first corner always replaces it.
    float nearest = -INFINITY;
    for (const Float3& corner : layerBounds.corners())
        nearest = std::max(nearest, Math::dot(d, corner));
    Box covered = Box::empty();
    for (const Float3& corner : cascade.corners()) {
        covered = covered.unionWithPoint(corner);
        // With d = (0, 1, 0), a box top at y = 10 and a corner at y = 3, the added point is the
        // same corner at y = 10. This lands on the plane only if d has unit length.
        covered = covered.unionWithPoint(corner + d * (nearest - Math::dot(corner, d)));
    }
    // Cutting to the scene's box avoids spending map resolution on empty space. If the two do not
    // overlap, the uncut box is kept so that the projection still has a volume.
    const Box clipped = covered.intersectionWith(layerBounds);
    if (!clipped.isEmpty())
        covered = clipped;

    // Keeps the light's orientation but moves its origin to the centre of the covered box. The
    // corners are measured in that space next, so the translation has to be set first.
    ReversibleAffineTransform lightTransform = light.getTransform();
    lightTransform.setTranslation(covered.center());
    Box inLight = Box::empty();
    for (const Float3& corner : covered.corners())
        inLight = inLight.unionWithPoint(lightTransform.inverseTransformPosition(corner));
    const Float4x4 projection = Math::frustumOrthographicProjection(inLight, sameNdcAndTextureOrigin());
    ViewRenderState& view = shadowViewState(shadowViewCount);
    setShadowViewCamera(view, lightTransform, projection, Frustum::makeOrthographic(inLight), scene);
    ++shadowViewCount;
    return shadowMapTransform(view, projection);
}

// The frustum arrives in the light's own space and is stored in world space, ready for testing
// casters' world boxes.
void ForwardSceneRenderer::setShadowViewCamera(ViewRenderState& view, const ReversibleAffineTransform& transform,
    const Float4x4& projection, const Frustum& frustum, const Runtime::Scene& scene)
{
    view.transform = transform;
    view.frustum = frustum.transformedBy(transform);
    fillCameraState(view.cameraState, transform, projection, scene.currentTime);
}

// Rebuilds the caster list against the light's frustum rather than the camera's, so objects
// outside the picture can still throw shadows into it. Objects without a renderable count as
// opaque, as in collectLayerObjects.
void ForwardSceneRenderer::prepareShadowView(ViewRenderState& view, Runtime::SceneLayer& mainLayer)
{
    view.clearRenderList();
    const Float3 eye = view.eyePosition();
    mainLayer.forEachRenderObject([&](const Core::SharedPointer<Runtime::RenderObject>& object) {
        if (!object->isRenderable() || !view.frustum.intersectsBox(object->worldBoundingBox))
            return;
        const auto& renderable = static_cast<const Runtime::RenderableRenderObject&>(*object);
        // Only opaque renderables (category 0) cast shadows.
        if (renderable.renderable && renderable.renderable->renderCategory != 0)
            return;
        // Every caster gets the same priority, leaving the distance from the shadow view's eye as
        // the key that differs.
        view.renderList.add({0, distanceBetween(eye, object->worldBoundingBox.center()), object});
    });
    if (view.renderList.size() > 1)
        sortRenderList(view.renderList);
}

} // namespace Brevon::Forward
