/*
 * Reaches the resource cache through the bound engine, answering null while none is bound.
 */
#include "Brevon.Runtime.Core/Material.hpp"

#include "Brevon.Runtime.Core/Engine.hpp"

namespace Brevon::Runtime {

ResourceCache* Material::resourceCache() const
{
    return engine ? engine->getResourceCache().get() : nullptr;
}

} // namespace Brevon::Runtime
