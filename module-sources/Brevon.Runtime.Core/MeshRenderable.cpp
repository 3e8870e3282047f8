/*
 * Draws a mesh submesh by submesh and wraps a renderable in a render object for the scene. The
 * depth modes are applied once, then each drawable submesh hands the context its attribute mask
 * and material before its buffers are bound and the draw is issued. The context may turn a
 * material down for the current pass, which skips only that submesh.
 */
#include "Brevon.Runtime.Core/MeshRenderable.hpp"

#include "Brevon.Runtime.Core/Material.hpp"
#include "Brevon.Runtime.Core/RenderStateOverrides.hpp"
#include "Brevon.Runtime.Core/RenderableRenderObject.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Brevon::Runtime {

// Takes the bounding box as it is now, so the bounds have to be set before this call. The
// renderable must already be held by a shared pointer, as strongFromSelf makes another owner from
// it.
Basl::Vector<Core::SharedPointer<RenderObject>> createRenderableRenderObject(
    Renderable& renderable, const Core::SharedPointer<RenderState>& renderState)
{
    Core::SharedPointer<RenderableRenderObject> object = Core::makeSharedObject<RenderableRenderObject>();
    object->renderState = renderState;
    object->localBoundingBox = renderable.boundingBox;
    object->renderable = Core::strongFromSelf(&renderable);
    Basl::Vector<Core::SharedPointer<RenderObject>> objects;
    objects.add(std::move(object));
    return objects;
}

Core::SharedPointer<MeshRenderable> MeshRenderable::create()
{
    return Core::makeSharedObject<MeshRenderable>();
}

Basl::Vector<Core::SharedPointer<RenderObject>> MeshRenderable::createRenderObjects(
    const Core::SharedPointer<RenderState>& renderState)
{
    return createRenderableRenderObject(*this, renderState);
}

void MeshRenderable::render(RenderStateOverrides& context)
{
    if (submeshes.isEmpty())
        return;
    applyRenderState(context);
    Driver::StateTracker& tracker = *context.stateTracker;
    for (std::uint64_t i = 0; i < submeshes.size(); ++i) {
        const MeshRenderableSubmesh submesh = submeshes[i];
        if (!submesh.material || !submesh.vertexBinding || submesh.indexCount == 0)
            continue;
        // Set before useMaterial, so the context already describes this submesh's vertices when
        // the material is visited.
        context.vertexAttributeMask = submesh.vertexAttributeMask;
        // Every submesh visits its material again, whatever the one before used.
        context.currentMaterial.reset();
        if (!context.useMaterial(submesh.material))
            continue;
        tracker.useVertexBinding(submesh.vertexBinding);
        if (submesh.indexBuffer) {
            tracker.useIndexBufferAt(
                submesh.indexBuffer, submesh.indexBufferOffset, static_cast<std::uint32_t>(submesh.indexSize));
            tracker.setPrimitiveType(submesh.primitiveTopology);
            // For a mesh of two boxes in different materials, the second draw has firstIndex 36
            // and indexCount 36.
            tracker.drawElements(submesh.indexCount, 1, submesh.firstIndex, 0, 0);
        } else {
            tracker.setPrimitiveType(submesh.primitiveTopology);
            tracker.drawArrays(submesh.indexCount, 1, submesh.firstIndex, 0);
        }
    }
}

} // namespace Brevon::Runtime
