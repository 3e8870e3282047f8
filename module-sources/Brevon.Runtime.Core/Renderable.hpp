// What a scene node draws. It gives the scene graph its render objects and bounds, and the scene
// renderer two entry points: applyRenderState (its depth modes on the render context) and render
// (its draw calls through the context). The plain renderable draws nothing.
#pragma once
#include "Brevon.Runtime.Core/RenderObject.hpp"
#include "Brevon.Runtime.Core/RenderPassKind.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"

#include <cstdint>

namespace Brevon::Runtime {

class RenderStateOverrides;

class Renderable : public Core::Shareable {
    KORVEL_CLASS(Renderable, Core::Shareable)

public:
    static Core::SharedPointer<Renderable> create();

    // The render objects a node carrying the renderable lists in its layer (the node sets their
    // owner); none for the plain renderable.
    virtual Basl::Vector<Core::SharedPointer<RenderObject>> createRenderObjects(
        const Core::SharedPointer<RenderState>& renderState);
    // The renderable's depth write and depth test modes as overrides of the context; they stay
    // until the context's reset or applyDepthState.
    virtual void applyRenderState(RenderStateOverrides& context);
    virtual void render(RenderStateOverrides&) { }
    virtual Core::SharedPointer<Core::Shareable> getAttachment() { return {}; }

    // Renderables of another category than 0 cast no shadow.
    std::uint8_t renderCategory = 0;
    DepthMode depthWriteMode = DepthMode::Default;
    DepthMode depthTestMode = DepthMode::Default;
    Math::Box boundingBox{}; // local space
};

} // namespace Brevon::Runtime
