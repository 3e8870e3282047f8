// What draws materials: a material's accept calls the operation of its class, so a renderer
// chooses shaders, textures and blending per class without testing types. Each operation
// answers whether the material is drawn in the current pass.
#pragma once

namespace Brevon::Runtime {

class MetallicRoughnessMaterial;
class SkyboxMaterial;
class WaterMaterial;

class MaterialVisitor {
public:
    virtual ~MaterialVisitor() = default;

    virtual bool visitMetallicRoughnessMaterial(MetallicRoughnessMaterial& material) = 0;
    virtual bool visitSkyboxMaterial(SkyboxMaterial& material) = 0;
    virtual bool visitWaterMaterial(WaterMaterial& material) = 0;
};

} // namespace Brevon::Runtime
