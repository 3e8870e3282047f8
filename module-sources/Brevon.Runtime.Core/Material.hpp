// How a surface is shaded. The engine core defines the material objects and their data; the
// scene renderer draws them by visiting them (MaterialVisitor). Every material is bound to an
// engine, through whose resource cache it reaches the default textures.
#pragma once
#include "Brevon.Runtime.Core/MaterialVisitor.hpp"
#include "Brevon.Runtime.Core/RuntimeNamespaces.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Brevon::Runtime {

class Engine;
class ResourceCache;

class Material : public Core::Shareable {
    KORVEL_CLASS(Material, Core::Shareable)

public:
    virtual void bindToEngine(const Core::SharedPointer<Engine>& owner) { engine = owner; }
    // The visitor's operation for this material's class, and its answer.
    virtual bool accept(MaterialVisitor& visitor) = 0;

    Core::SharedPointer<Engine> engine;

protected:
    // The bound engine's resource cache; null without one.
    ResourceCache* resourceCache() const;
};

// The recipe of every material's createAndBind: a new material of the class, bound to the engine.
template <class M>
Core::SharedPointer<M> createBoundMaterial(const Core::SharedPointer<Engine>& engine)
{
    Core::SharedPointer<M> material = Core::makeSharedObject<M>();
    material->bindToEngine(engine);
    return material;
}

} // namespace Brevon::Runtime
