// The physically based surface of imported content: a state block for the shaders, five
// optional textures and two flags. Content fills the fields directly; the scene renderer makes
// the GPU state (stateBinding, stateBuffer) on the first draw. Textures that are not set are
// replaced by the resource cache's defaults when they are read.
#pragma once
#include "Brevon.Runtime.Core/Material.hpp"
#include "Brevon.Runtime.Core/MetallicRoughnessMaterialStateData.hpp"

#include "Korvel.Graphics.Driver.Interface/Buffer.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderResourceBinding.hpp"
#include "Korvel.Graphics.Driver.Interface/TextureImage.hpp"

namespace Brevon::Runtime {

class MetallicRoughnessMaterial : public Material {
    KORVEL_CLASS(MetallicRoughnessMaterial, Material)

public:
    static Core::SharedPointer<MetallicRoughnessMaterial> createAndBind(const Core::SharedPointer<Engine>& engine);

    bool accept(MaterialVisitor& visitor) override { return visitor.visitMetallicRoughnessMaterial(*this); }

    void setBaseColor(Math::Float4 color) { stateData.albedo = color; }
    void setRoughnessFactor(float factor) { stateData.roughnessFactor = factor; }
    bool usesAlphaTesting() const { return stateData.alphaCutoff > 0.0f; }

    // The material's own texture, else the resource cache's default for the role (white, flat
    // normal, white, white, white); empty when the material is bound to no engine with a cache.
    Core::SharedPointer<Driver::TextureImage> getBaseColorTexture() const;
    Core::SharedPointer<Driver::TextureImage> getNormalTexture() const;
    Core::SharedPointer<Driver::TextureImage> getEmissiveTexture() const;
    Core::SharedPointer<Driver::TextureImage> getOcclusionTexture() const;
    Core::SharedPointer<Driver::TextureImage> getMetallicRoughnessTexture() const;

    MetallicRoughnessMaterialStateData stateData;
    Core::SharedPointer<Driver::ShaderResourceBinding> stateBinding;
    Core::SharedPointer<Driver::Buffer> stateBuffer;
    Core::SharedPointer<Driver::TextureImage> baseColorTexture;
    Core::SharedPointer<Driver::TextureImage> normalTexture;
    Core::SharedPointer<Driver::TextureImage> emissiveTexture;
    Core::SharedPointer<Driver::TextureImage> occlusionTexture;
    Core::SharedPointer<Driver::TextureImage> metallicRoughnessTexture;
    bool doubleSided = false;
    // Drawn with blending, and left out of the depth-only and surface-normal passes.
    bool hasAlphaBlending = false;
};

} // namespace Brevon::Runtime
