// A cube map drawn as the scene's far backdrop.
#pragma once
#include "Brevon.Runtime.Core/Material.hpp"

#include "Korvel.Graphics.Driver.Interface/ShaderResourceBinding.hpp"
#include "Korvel.Graphics.Driver.Interface/TextureImage.hpp"

namespace Brevon::Runtime {

class SkyboxMaterial : public Material {
    KORVEL_CLASS(SkyboxMaterial, Material)

public:
    static Core::SharedPointer<SkyboxMaterial> createAndBind(const Core::SharedPointer<Engine>& engine);

    bool accept(MaterialVisitor& visitor) override { return visitor.visitSkyboxMaterial(*this); }

    // skyTexture, else the resource cache's white cube; empty without an engine with a cache.
    Core::SharedPointer<Driver::TextureImage> getTexture() const;

    Core::SharedPointer<Driver::ShaderResourceBinding> stateBinding;
    Core::SharedPointer<Driver::TextureImage> skyTexture;
};

} // namespace Brevon::Runtime
