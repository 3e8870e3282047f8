// What the 3D sample's frame must show, worked out apart from any device: a ray from the camera
// through a pixel's centre meets the floor, the cube or nothing, and the checkerboard shader's
// grey at that point, as the sRGB target stores it. Points close to a cell's border, to a cube
// edge or far away, where a pixel covers more than one value, answer nothing to compare.
#pragma once

#include "CheckboardShader.hpp"
#include "Sample3DScene.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Render3DSample::Testing {

inline int srgbByte(float linear)
{
    const float c = std::clamp(linear, 0.0f, 1.0f);
    const float encoded = c <= 0.0031308f ? 12.92f * c : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
    return int(std::lround(encoded * 255.0f));
}

struct ExpectedPixel {
    bool sky = false;
    int grey = 0; // sRGB byte of every colour channel
};

// What the ray through the point (x, y) of the target (pixels, y down) meets.
inline ExpectedPixel surfaceAt(const SampleCamera& camera, float x, float y, float* distance = nullptr)
{
    const float tanHalf = std::tan(30.0f * 3.14159265f / 180.0f);
    const float ndcX = x / (0.5f * float(sceneWidth)) - 1.0f;
    const float ndcY = 1.0f - y / (0.5f * float(sceneHeight));
    const Math::Float3 direction =
        normalized(camera.orientation * Math::Float3{ndcX * tanHalf * 4.0f / 3.0f, ndcY * tanHalf, -1.0f});
    const Math::Float3 origin = camera.position;

    float nearest = INFINITY;
    Math::Float3 normal;
    // The cube from (-1, 0, -1) to (1, 2, 1) by the slab test, with its entering face's normal.
    float tNear = -INFINITY, tFar = INFINITY;
    Math::Float3 enteringNormal;
    const float lows[3] = {-1.0f, 0.0f, -1.0f}, highs[3] = {1.0f, 2.0f, 1.0f};
    const float o[3] = {origin.x, origin.y, origin.z}, d[3] = {direction.x, direction.y, direction.z};
    for (int axis = 0; axis < 3; ++axis) {
        const float t1 = (lows[axis] - o[axis]) / d[axis], t2 = (highs[axis] - o[axis]) / d[axis];
        if (std::min(t1, t2) > tNear) {
            tNear = std::min(t1, t2);
            float n[3] = {0.0f, 0.0f, 0.0f};
            n[axis] = t1 < t2 ? -1.0f : 1.0f;
            enteringNormal = {n[0], n[1], n[2]};
        }
        tFar = std::min(tFar, std::max(t1, t2));
    }
    if (tNear <= tFar && tNear > 0.0f) {
        nearest = tNear;
        normal = enteringNormal;
    }
    if (direction.y < 0.0f && -origin.y / direction.y < nearest) {
        nearest = -origin.y / direction.y;
        normal = {0.0f, 1.0f, 0.0f};
    }
    if (distance != nullptr)
        *distance = nearest;
    if (nearest == INFINITY)
        return {true, 0};
    const Math::Float3 p = origin + direction * nearest;
    return {false, srgbByte(CheckboardShader::shade({p.x, p.y, p.z, 1.0f}, normal))};
}

// The pixel's expected value when its centre and its four corners agree (within 2 of 255) and
// it is not the far floor, which the far plane cuts at 100 units; nothing otherwise.
inline std::optional<ExpectedPixel> expectedPixel(const SampleCamera& camera, int x, int y)
{
    float distance = 0.0f;
    const ExpectedPixel centre = surfaceAt(camera, float(x) + 0.5f, float(y) + 0.5f, &distance);
    if (!centre.sky && distance > 60.0f)
        return std::nullopt;
    for (const float dx : {0.0f, 1.0f})
        for (const float dy : {0.0f, 1.0f}) {
            const ExpectedPixel corner = surfaceAt(camera, float(x) + dx, float(y) + dy);
            if (corner.sky != centre.sky || std::abs(corner.grey - centre.grey) > 2)
                return std::nullopt;
        }
    return centre;
}

} // namespace Render3DSample::Testing
