/*
 * Creates water materials through the shared create-and-bind helper and starts them with zero
 * albedo, alpha included, and zero roughness.
 */
#include "Brevon.Runtime.Core/WaterMaterial.hpp"

namespace Brevon::Runtime {

Core::SharedPointer<WaterMaterial> WaterMaterial::createAndBind(const Core::SharedPointer<Engine>& engine)
{
    return createBoundMaterial<WaterMaterial>(engine);
}

WaterMaterial::WaterMaterial()
{
    stateData.albedo = {0.0f, 0.0f, 0.0f, 0.0f};
    stateData.roughnessFactor = 0.0f;
}

} // namespace Brevon::Runtime
