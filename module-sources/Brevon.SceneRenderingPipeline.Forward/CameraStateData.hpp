// The camera block of one view (a scene layer or a shadow map), byte for byte as the shaders
// read it at set 1, binding 0: the view's transforms and projection, the screen size, the time
// and the exposure settings.
#pragma once
#include "Brevon.SceneRenderingPipeline.Forward/ForwardNamespaces.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/ForwardShaderInterface.h"

#include "Korvel.Graphics.Core.Math/Float2.hpp"
#include "Korvel.Graphics.Core.Math/Float4.hpp"
#include "Korvel.Graphics.Core.Math/Float4x4.hpp"

#include <cstddef>

namespace Brevon::Forward {

struct alignas(16) CameraStateData {
    Math::Float4x4 matrix;                  // eye space to world
    Math::Float4x4 inverseMatrix;           // world to eye space
    Math::Float4x4 projectionMatrix;        // eye to clip space, reversed depth
    Math::Float4x4 inverseProjectionMatrix; // zero in shadow views
    Math::Float2 screenSize;
    Math::Float2 inverseScreenSize;
    float currentTime = 0.0f;
    float currentFrameDeltaTime = 0.0f;
    float autoExposureInfluenceFactor = 0.0f;
    float exposure = 0.0f;
    float reserved = 0.0f;
    float fogMode = 0.0f;
    float fogFactor1 = 0.0f;
    float fogFactor2 = 0.0f;
    Math::Float4 fogColor{0.0f, 0.0f, 0.0f, 0.0f};
};
static_assert(sizeof(CameraStateData) == CAMERA_STATE_SIZE);
static_assert(offsetof(CameraStateData, inverseMatrix) == 64 && offsetof(CameraStateData, projectionMatrix) == 128);
static_assert(
    offsetof(CameraStateData, inverseProjectionMatrix) == 192 && offsetof(CameraStateData, screenSize) == 256);
static_assert(offsetof(CameraStateData, inverseScreenSize) == 264 && offsetof(CameraStateData, currentTime) == 272);
static_assert(offsetof(CameraStateData, currentFrameDeltaTime) == 276);
static_assert(
    offsetof(CameraStateData, autoExposureInfluenceFactor) == 280 && offsetof(CameraStateData, exposure) == 284);
static_assert(offsetof(CameraStateData, fogMode) == 292 && offsetof(CameraStateData, fogColor) == 304);

} // namespace Brevon::Forward
