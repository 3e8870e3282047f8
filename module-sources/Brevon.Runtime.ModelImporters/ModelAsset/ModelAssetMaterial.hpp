// The materials of a model. Every material is a metallic-roughness material; the base part
// holds what any shading model would share. Colour factors are linear.
#pragma once

#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAssetTexture.hpp"

#include "Korvel.Graphics.Core.Math/Float3.hpp"
#include "Korvel.Graphics.Core.Math/Float4.hpp"

#include <cstdint>

namespace Brevon::Runtime {

class MetallicRoughnessMaterial;

enum class ModelAssetAlphaMode : std::uint8_t {
    Opaque = 0,
    Mask = 1,
    Blend = 2,
};

class ModelAssetMaterial : public ModelAssetElement {
    KORVEL_CLASS(ModelAssetMaterial, ModelAssetElement)

public:
    Korvel::Graphics::Math::Float3 emissiveFactor{0.0f, 0.0f, 0.0f};
    Korvel::Core::SharedPointer<ModelAssetTexture> emissiveTexture;
    Korvel::Core::SharedPointer<ModelAssetTexture> normalTexture;
    Korvel::Core::SharedPointer<ModelAssetTexture> occlusionTexture;
    bool doubleSided = false;
    ModelAssetAlphaMode alphaMode = ModelAssetAlphaMode::Opaque;
    // 0 at creation; the glTF reader sets it (0.5 by default). Used only in Mask mode.
    float alphaCutoff = 0.0f;
};

class ModelAssetMetallicRoughnessMaterial : public ModelAssetMaterial {
    KORVEL_CLASS(ModelAssetMetallicRoughnessMaterial, ModelAssetMaterial)

public:
    // The engine's material for this one, made on the first call with the factors, flags and
    // the five textures converted; later calls give the same material, whatever changed since.
    Korvel::Core::SharedPointer<MetallicRoughnessMaterial> toEngine(const Korvel::Core::SharedPointer<Engine>& engine);

    Korvel::Graphics::Math::Float4 baseColorFactor{1.0f, 1.0f, 1.0f, 1.0f};
    Korvel::Core::SharedPointer<ModelAssetTexture> baseColorTexture;
    float metallicFactor = 0.0f;
    float roughnessFactor = 0.55f;
    Korvel::Core::SharedPointer<ModelAssetTexture> metallicRoughnessTexture;
    // Empty until the first toEngine.
    Korvel::Core::SharedPointer<MetallicRoughnessMaterial> engineMaterial;
};

} // namespace Brevon::Runtime
