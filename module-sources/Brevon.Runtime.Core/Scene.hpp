// The 3D scene an engine renders: three layers (background, main, foreground, drawn in that
// order) and the scene-wide lighting the scene renderer reads every frame.
#pragma once
#include "Brevon.Runtime.Core/SceneLayer.hpp"

#include "Korvel.Graphics.Core.Math/Float3.hpp"
#include "Korvel.Graphics.Core.Math/Float4.hpp"

namespace Brevon::Runtime {

class Engine;

class Scene : public Core::Shareable {
    KORVEL_CLASS(Scene, Core::Shareable)

public:
    static Core::SharedPointer<Scene> create();

    // Makes the three layers and attaches them to the scene.
    void initialize() override;

    // Adds the node to the main layer.
    void add(const Core::SharedPointer<AbstractSceneNode>& node) { mainLayer->addNode(node); }
    const Core::SharedPointer<SceneLayer>& getBackgroundLayer() const { return backgroundLayer; }
    const Core::SharedPointer<SceneLayer>& getMainLayer() const { return mainLayer; }
    const Core::SharedPointer<SceneLayer>& getForegroundLayer() const { return foregroundLayer; }

    Core::SharedPointer<Engine> engine;
    Math::Float4 backgroundColor{0.0f, 0.0f, 0.0f, 1.0f}; // clear colour of the main pass
    Math::Float3 groundLighting{0.05f, 0.05f, 0.05f};
    Math::Float3 skyLighting{0.1f, 0.1f, 0.1f};
    Math::Float3 sunDirection{0.0f, 1.0f, 0.0f};
    float currentTime = 0.0f;                        // seconds since the application started
    Core::SharedPointer<SceneLayer> backgroundLayer; // the sky box lives here
    Core::SharedPointer<SceneLayer> mainLayer;
    Core::SharedPointer<SceneLayer> foregroundLayer;
};

} // namespace Brevon::Runtime
