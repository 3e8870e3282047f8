/*
 * Supplies the starting values, equality and hashes of the uniform blocks, so that equal states
 * can be found by value in hashed containers. Equality and hash of a block have to agree: blocks
 * that compare equal must hash alike. Four blocks work field by field through HashMixer, while the
 * skinning block treats its matrices as raw bytes in both operations.
 */
#include "Common/ImmediateStateBlocks.hpp"

#include <cstring>
#include <string_view>

namespace OrixCommon {
namespace {

// Mixes each field's hash into the seed, so that equal fields in different places do not
// cancel out as they would under an exclusive-or.
class HashMixer {
public:
    // The end point for single values. The other overloads break arrays, matrices, lights and fog
    // down until they arrive here, and each returns the mixer so that calls can be chained.
    // Because the old seed enters every step, the order of the calls is part of the result.
    template <class T>
    HashMixer& add(const T& value)
    {
        seed ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
        return *this;
    }
    template <class T, size_t N>
    HashMixer& add(const std::array<T, N>& values)
    {
        for (const T& value : values)
            add(value);
        return *this;
    }
    HashMixer& add(const Matrix4x4& m) { return add(m.elements); }
    // LightState's equality is defaulted and picks up a new field by itself, but this list does
    // not. A field left out here would still give valid hashes, only with more collisions between
    // lights that differ in it.
    HashMixer& add(const LightState& light)
    {
        return add(light.ambientColor)
            .add(light.diffuseColor)
            .add(light.specularColor)
            .add(light.position)
            .add(light.spotDirection)
            .add(light.spotCosCutoff)
            .add(light.spotExponent)
            .add(light.constantAttenuation)
            .add(light.linearAttenuation)
            .add(light.quadraticAttenuation);
    }
    // Kept in step with FogState by hand, as with the light above.
    HashMixer& add(const FogState& fog)
    {
        return add(fog.mode).add(fog.startDistance).add(fog.endDistance).add(fog.density).add(fog.color);
    }

    size_t value() const { return seed; }

private:
    size_t seed = 0;
};

} // namespace

// The index matters only for diffuse and specular, which are white for light 0 and black for the
// rest.
LightState LightState::defaults(uint32_t index)
{
    const Vector4 black{0, 0, 0, 1};
    const Vector4 white{1, 1, 1, 1};
    LightState light{};
    light.ambientColor = black;
    light.diffuseColor = index == 0 ? white : black;
    light.specularColor = index == 0 ? white : black;
    // With w = 0 this is a direction, not a place: the shader takes (0, 0, 1) as the way to the
    // light from any vertex.
    light.position = {0, 0, 1, 0};
    light.spotDirection = {0, 0, -1};
    // The shader applies a cone only above -0.5, so -1 means no spot and leaves the direction and
    // exponent unused.
    light.spotCosCutoff = -1;
    light.spotExponent = 0;
    // Keeps the shader's divisor at 1 at any distance: 1 + d * (0 + d * 0).
    light.constantAttenuation = 1;
    light.linearAttenuation = 0;
    light.quadraticAttenuation = 0;
    return light;
}

LightingStateBlock LightingStateBlock::defaults()
{
    // Empty braces zero the padding too, so the bytes of a default block are fully determined.
    LightingStateBlock block{};
    block.ambientLighting = {0.2f, 0.2f, 0.2f, 1};
    // Bit 0 alone: light 0 is on and the other seven are off.
    block.enabledLightMask = 1;
    for (uint32_t i = 0; i < immediateLightCount; ++i)
        block.lights[i] = LightState::defaults(i);
    return block;
}

// Lights that the mask switches off are compared as well, so two blocks that would draw alike can
// still be unequal.
bool operator==(const LightingStateBlock& a, const LightingStateBlock& b)
{
    if (a.ambientLighting != b.ambientLighting || a.enabledLightMask != b.enabledLightMask)
        return false;
    for (uint32_t i = 0; i < immediateLightCount; ++i) {
        if (a.lights[i] != b.lights[i])
            return false;
    }
    return true;
}

// Mode 0 is the shader's FogMode_None, so the distances and density count only once a mode is set.
// The zero clip plane gives every vertex a clip distance of 0, which clips nothing, as only
// negative distances are cut.
ExtraRenderingStateBlock ExtraRenderingStateBlock::defaults()
{
    ExtraRenderingStateBlock block{};
    block.fogState.endDistance = 1;
    block.fogState.density = 1;
    return block;
}

bool operator==(const ExtraRenderingStateBlock& a, const ExtraRenderingStateBlock& b)
{
    return a.userClipPlane == b.userClipPlane && a.fogState == b.fogState;
}

// Together with the default lighting, a surface facing light 0 gets 0.2 * 0.2 = 0.04 ambient plus
// 0.8 diffuse, or 0.84 per colour channel. Shininess stays 0, with no visible effect while
// specular is black.
MaterialStateBlock MaterialStateBlock::defaults()
{
    MaterialStateBlock block{};
    block.emission = {0, 0, 0, 1};
    block.ambient = {0.2f, 0.2f, 0.2f, 1};
    block.diffuse = {0.8f, 0.8f, 0.8f, 1};
    block.specular = {0, 0, 0, 1};
    return block;
}

bool operator==(const MaterialStateBlock& a, const MaterialStateBlock& b)
{
    return a.emission == b.emission && a.ambient == b.ambient && a.diffuse == b.diffuse && a.specular == b.specular &&
           a.shininess == b.shininess;
}

TransformationStateBlock TransformationStateBlock::defaults()
{
    const Matrix4x4 identity = Matrix4x4::identity();
    // The values follow the member order: projection, model-view, its inverse, texture.
    return {identity, identity, identity, identity};
}

// The block has no padding, as 128 matrices of 64 bytes fill its 8192, so the loop writes every
// byte that equality and hash read.
SkinningStateBlock SkinningStateBlock::defaults()
{
    SkinningStateBlock block;
    for (Matrix4x4& bone : block.boneMatrices)
        bone = Matrix4x4::identity();
    return block;
}

// Unlike the float comparisons of the other blocks, this tells 0.0 from -0.0. That can only split
// states that would draw alike, never merge different ones.
bool operator==(const SkinningStateBlock& a, const SkinningStateBlock& b)
{
    return std::memcmp(a.boneMatrices, b.boneMatrices, sizeof(a.boneMatrices)) == 0;
}

} // namespace OrixCommon

using namespace OrixCommon;

// Skips the padding words after the mask, which equality ignores too; mixing them in could give
// equal blocks different hashes.
size_t std::hash<LightingStateBlock>::operator()(const LightingStateBlock& block) const
{
    HashMixer mixer;
    mixer.add(block.ambientLighting).add(block.enabledLightMask);
    for (const LightState& light : block.lights)
        mixer.add(light);
    return mixer.value();
}

size_t std::hash<ExtraRenderingStateBlock>::operator()(const ExtraRenderingStateBlock& block) const
{
    return HashMixer().add(block.userClipPlane).add(block.fogState).value();
}

size_t std::hash<MaterialStateBlock>::operator()(const MaterialStateBlock& block) const
{
    return HashMixer()
        .add(block.emission)
        .add(block.ambient)
        .add(block.diffuse)
        .add(block.specular)
        .add(block.shininess)
        .value();
}

// The inverse is mixed in although it stays at identity, because the defaulted equality compares
// it as well.
size_t std::hash<TransformationStateBlock>::operator()(const TransformationStateBlock& block) const
{
    return HashMixer()
        .add(block.projectionMatrix)
        .add(block.modelViewMatrix)
        .add(block.inverseModelViewMatrix)
        .add(block.textureMatrix)
        .value();
}

size_t std::hash<SkinningStateBlock>::operator()(const SkinningStateBlock& block) const
{
    // Bytewise, as the equality.
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(block.boneMatrices), sizeof(block.boneMatrices)));
}
