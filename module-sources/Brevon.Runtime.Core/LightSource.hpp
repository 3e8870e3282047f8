// A point, directional or spot light in the scene tree. It is listed in its layer through its
// render object, whose refresh rewrites the shader record from the light's world transform.
#pragma once
#include "Brevon.Runtime.Core/AbstractSceneNode.hpp"
#include "Brevon.Runtime.Core/LightRenderObject.hpp"

namespace Brevon::Runtime {

class LightSource : public AbstractSceneNode {
    KORVEL_CLASS(LightSource, AbstractSceneNode)

public:
    // A white point light of radius 3 that casts no shadow.
    static Core::SharedPointer<LightSource> create();

    void initialize() override;

    void invalidateWorldTransform() override;
    void registerRenderObjects(SceneLayer& layer) override;
    void unregisterRenderObjects(SceneLayer& layer) override;
    bool ownsRenderObjects() const override { return true; }
    bool isLightSource() const override { return true; }

    void makePoint();
    void makeDirectional();
    // The colour without its alpha: (r, g, b, 0).
    void setColor(Math::Float4 color);
    void setCastShadows(bool flag) { renderState->castShadows = flag; }
    // Also the render object's bounds: a cube of that edge around the light.
    void setRadius(float radius);

    Core::SharedPointer<LightSourceRenderState> renderState;
    Core::SharedPointer<LightRenderObject> renderObject;
    float outerConeAngle = 45.0f; // degrees
    float innerConeAngle = 40.0f; // degrees; kept, read by nothing
    float intensityFactor = 1.0f; // kept, read by nothing (the colour is the record's intensity)

private:
    void setType(LightType type);
};

} // namespace Brevon::Runtime
