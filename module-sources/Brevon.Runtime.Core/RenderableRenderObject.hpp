// The render object of a mesh or water renderable: it keeps the renderable alive as long as a
// layer lists it.
#pragma once
#include "Brevon.Runtime.Core/RenderObject.hpp"

namespace Brevon::Runtime {

class Renderable;

class RenderableRenderObject : public RenderObject {
    KORVEL_CLASS(RenderableRenderObject, RenderObject)

public:
    bool isLightSource() const override { return false; }
    bool isRenderable() const override { return true; }

    Core::SharedPointer<Renderable> renderable;
};

} // namespace Brevon::Runtime
