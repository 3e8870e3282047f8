// The node the scene is seen from: its world transform places the view, its lens settings give
// the projection, and its exposure settings drive tone mapping.
#pragma once
#include "Brevon.Runtime.Core/AbstractSceneNode.hpp"

#include <cstdint>

namespace Brevon::Runtime {

// The scene renderer's final pass.
enum class ToneMappingOperator : std::uint8_t {
    Linear = 0,
    Reinhard = 1,
    Exponential = 2,
    Filmic = 3,
};

class Camera : public AbstractSceneNode {
    KORVEL_CLASS(Camera, AbstractSceneNode)

public:
    static Core::SharedPointer<Camera> create();

    bool isCamera() const override { return true; }

    void enableAutoExposure() { autoExposureInfluenceFactor = 1.0f; }
    // A factor not greater than 0 (NaN included) switches automatic exposure off.
    bool isAutoExposureDisabled() const { return !(autoExposureInfluenceFactor > 0.0f); }

    ToneMappingOperator toneMappingOperator = ToneMappingOperator::Linear;
    float exposure = 1.0f;
    float autoExposureInfluenceFactor = 0.0f;
    float fieldOfView = 60.0f; // vertical, degrees
    float nearDistance = 0.1f;
    float farDistance = 100.0f;
    // How the scene renderer splits the view depth among a directional light's shadow cascades:
    // 1 evenly, 0 logarithmically, in between a blend of the two.
    float cascadeSplitWeight = 0.5f;
};

} // namespace Brevon::Runtime
