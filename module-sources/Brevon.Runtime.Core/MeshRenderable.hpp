// Geometry split into submeshes, each drawn with its own material. Set once by the mesh builder
// (or an importer); only the two depth modes change afterwards.
#pragma once
#include "Brevon.Runtime.Core/MeshRenderableSubmesh.hpp"
#include "Brevon.Runtime.Core/Renderable.hpp"

namespace Brevon::Runtime {

class MeshRenderable : public Renderable {
    KORVEL_CLASS(MeshRenderable, Renderable)

public:
    static Core::SharedPointer<MeshRenderable> create();

    // One render object.
    Basl::Vector<Core::SharedPointer<RenderObject>> createRenderObjects(
        const Core::SharedPointer<RenderState>& renderState) override;
    // The depth modes, then every submesh that has a material, vertices and a count and whose
    // material the context draws in this pass.
    void render(RenderStateOverrides& context) override;

    void disableDepthWrite() { depthWriteMode = DepthMode::Off; }
    // For sky boxes.
    void disableDepthTestAndWrite()
    {
        depthWriteMode = DepthMode::Off;
        depthTestMode = DepthMode::Off;
    }

    Basl::Vector<MeshRenderableSubmesh> submeshes;
};

// The one render object of a renderable that draws.
Basl::Vector<Core::SharedPointer<RenderObject>> createRenderableRenderObject(
    Renderable& renderable, const Core::SharedPointer<RenderState>& renderState);

} // namespace Brevon::Runtime
