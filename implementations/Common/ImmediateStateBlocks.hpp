// The CPU images of the immediate renderer's five uniform blocks (std140, as the shader
// library declares them), each padded to the size of its block in the GPU buffer. Equality
// and hashes cover the fields, never the padding; floats compare as floats (a NaN never
// equals, so a state holding one is never shared).
#pragma once

#include "Common/Matrix4x4.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace OrixCommon {

inline constexpr uint32_t immediateLightCount = 8;
inline constexpr uint32_t immediateBoneCount = 128;

struct LightState {
    Vector4 ambientColor;
    Vector4 diffuseColor;
    Vector4 specularColor;
    Vector4 position;      // eye space
    Vector3 spotDirection; // eye space
    float spotCosCutoff;
    float spotExponent;
    float constantAttenuation;
    float linearAttenuation;
    float quadraticAttenuation;

    // Black, shining along -z from the viewer, no spot, no attenuation; light 0 is white.
    static LightState defaults(uint32_t index);
    friend bool operator==(const LightState&, const LightState&) = default;
};

struct LightingStateBlock {
    static constexpr uint32_t blockSize = 1024;
    static constexpr uint32_t bank = 1;

    Vector4 ambientLighting;
    uint32_t enabledLightMask; // bit i: light i
    uint32_t padding1, padding2, padding3;
    LightState lights[immediateLightCount];
    std::byte padding[blockSize - 800];

    static LightingStateBlock defaults();
    friend bool operator==(const LightingStateBlock& a, const LightingStateBlock& b);
};

struct FogState {
    uint32_t mode; // orix_immediate_renderer_fog_mode
    float startDistance;
    float endDistance;
    float density;
    Vector4 color;
    friend bool operator==(const FogState&, const FogState&) = default;
};

struct ExtraRenderingStateBlock {
    static constexpr uint32_t blockSize = 256;
    static constexpr uint32_t bank = 2;

    Vector4 userClipPlane;
    FogState fogState;
    std::byte padding[blockSize - 48];

    static ExtraRenderingStateBlock defaults();
    friend bool operator==(const ExtraRenderingStateBlock& a, const ExtraRenderingStateBlock& b);
};

struct MaterialStateBlock {
    static constexpr uint32_t blockSize = 256;
    static constexpr uint32_t bank = 3;

    Vector4 emission;
    Vector4 ambient;
    Vector4 diffuse;
    Vector4 specular;
    float shininess;
    uint32_t padding1, padding2, padding3;
    std::byte padding[blockSize - 80];

    static MaterialStateBlock defaults();
    friend bool operator==(const MaterialStateBlock& a, const MaterialStateBlock& b);
};

struct TransformationStateBlock {
    static constexpr uint32_t blockSize = 256;
    static constexpr uint32_t bank = 4;

    Matrix4x4 projectionMatrix;
    Matrix4x4 modelViewMatrix;
    Matrix4x4 inverseModelViewMatrix; // not written: stays identity
    Matrix4x4 textureMatrix;

    static TransformationStateBlock defaults();
    friend bool operator==(const TransformationStateBlock&, const TransformationStateBlock&) = default;
};

struct SkinningStateBlock {
    static constexpr uint32_t blockSize = 8192;
    static constexpr uint32_t bank = 5;

    Matrix4x4 boneMatrices[immediateBoneCount];

    static SkinningStateBlock defaults();
    // Bytewise: a bone holding a NaN equals a bone with the same bits.
    friend bool operator==(const SkinningStateBlock& a, const SkinningStateBlock& b);
};

static_assert(sizeof(LightState) == 96 && offsetof(LightState, spotDirection) == 64 &&
              offsetof(LightState, spotCosCutoff) == 76 && offsetof(LightState, spotExponent) == 80 &&
              offsetof(LightState, quadraticAttenuation) == 92);
static_assert(sizeof(LightingStateBlock) == LightingStateBlock::blockSize &&
              offsetof(LightingStateBlock, enabledLightMask) == 16 && offsetof(LightingStateBlock, lights) == 32 &&
              offsetof(LightingStateBlock, padding) == 800);
static_assert(sizeof(ExtraRenderingStateBlock) == ExtraRenderingStateBlock::blockSize &&
              offsetof(ExtraRenderingStateBlock, fogState) == 16 && offsetof(FogState, color) == 16);
static_assert(sizeof(MaterialStateBlock) == MaterialStateBlock::blockSize &&
              offsetof(MaterialStateBlock, shininess) == 64 && offsetof(MaterialStateBlock, padding) == 80);
static_assert(sizeof(TransformationStateBlock) == TransformationStateBlock::blockSize &&
              offsetof(TransformationStateBlock, textureMatrix) == 192);
static_assert(sizeof(SkinningStateBlock) == SkinningStateBlock::blockSize);

} // namespace OrixCommon

// Hashes over the same fields as the equality.
template <>
struct std::hash<OrixCommon::LightingStateBlock> {
    size_t operator()(const OrixCommon::LightingStateBlock& block) const;
};
template <>
struct std::hash<OrixCommon::ExtraRenderingStateBlock> {
    size_t operator()(const OrixCommon::ExtraRenderingStateBlock& block) const;
};
template <>
struct std::hash<OrixCommon::MaterialStateBlock> {
    size_t operator()(const OrixCommon::MaterialStateBlock& block) const;
};
template <>
struct std::hash<OrixCommon::TransformationStateBlock> {
    size_t operator()(const OrixCommon::TransformationStateBlock& block) const;
};
template <>
struct std::hash<OrixCommon::SkinningStateBlock> {
    size_t operator()(const OrixCommon::SkinningStateBlock& block) const;
};
