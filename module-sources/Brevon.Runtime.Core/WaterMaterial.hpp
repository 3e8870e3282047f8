// The animated water surface: the metallic-roughness fields, black and perfectly smooth until
// set, drawn by the renderer's water operation.
#pragma once
#include "Brevon.Runtime.Core/MetallicRoughnessMaterial.hpp"

namespace Brevon::Runtime {

class WaterMaterial : public MetallicRoughnessMaterial {
    KORVEL_CLASS(WaterMaterial, MetallicRoughnessMaterial)

public:
    static Core::SharedPointer<WaterMaterial> createAndBind(const Core::SharedPointer<Engine>& engine);

    WaterMaterial();

    bool accept(MaterialVisitor& visitor) override { return visitor.visitWaterMaterial(*this); }
};

} // namespace Brevon::Runtime
