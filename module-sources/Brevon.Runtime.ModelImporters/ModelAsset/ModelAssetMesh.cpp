/*
 * Makes primitives through the object factory, so that callers hold them by shared pointer from
 * the start.
 */
#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAssetMesh.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Brevon::Runtime {

Korvel::Core::SharedPointer<ModelAssetMeshPrimitive> ModelAssetMeshPrimitive::create()
{
    return Korvel::Core::makeSharedObject<ModelAssetMeshPrimitive>();
}

} // namespace Brevon::Runtime
