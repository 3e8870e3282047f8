// Draws a Scene2D tree on a GPU device: builds its mesh, uploads it into vertex and index
// buffers that grow by powers of two (16 elements at least), binds the 2D shaders and their
// resources on a state tracker and issues one indexed draw per submesh, changing the scissor
// and the texture binding only where they differ from the previous submesh. Clip regions
// reach the GPU as scissor rectangles; nothing is culled or depth-tested. Its owner sets the
// extent and the tracker, and calls render inside a render pass it has begun; one thread at a
// time.
#pragma once

#include "Korvel.Graphics.Driver.Orix/Scene2DMesh.hpp"

#include "Korvel.Graphics.Driver.Common/StateTracker.hpp"

#include "Korvel.Graphics.Driver.Interface/RenderingDevice.hpp"
#include "Korvel.Graphics.Driver.Interface/TextureImageFactory.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DNode.hpp"

#include "Korvel.Graphics.Core.Math/Int2.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"

namespace Korvel::Graphics::Driver::Orix {

class Scene2DMeshRenderer final : public Core::Shareable {
    KORVEL_CLASS(Scene2DMeshRenderer, Core::Shareable)

public:
    template <class T>
    using Pointer = Core::SharedPointer<T>;

    Scene2DMeshRenderer() = default;
    Scene2DMeshRenderer(Pointer<RenderingDevice> device, Math::Int2 extent);

    static Pointer<Scene2DMeshRenderer> create(Pointer<RenderingDevice> device, Math::Int2 extent);

    // The target's size in pixels, for the projection and the full-target scissor.
    void setExtent(Math::Int2 size) { extent = size; }
    void setStateTracker(Pointer<StateTracker> tracker) { stateTracker = std::move(tracker); }
    Pointer<TextureImageFactory> getTextureImageFactory();

    // Nothing for an empty root, or without a tracker; a buffer that cannot be made ends the
    // frame before anything is bound.
    void render(const Pointer<Scene2D::Scene2DNode>& root);

    // The mesh of the last render.
    const Scene2DMesh& mesh() const { return mesh_; }

private:
    bool uploadVertices();
    bool uploadIndices();
    void ensureResources();
    void drawSubmesh(Scene2DSubmesh& submesh);
    Pointer<ShaderResourceBinding> textureBindingFor(const Pointer<TextureView>& view);
    Math::IntRectangle scissorFor(std::int32_t clipIndex) const;

    Math::Int2 extent;
    Pointer<RenderingDevice> device;
    Pointer<StateTracker> stateTracker;
    Scene2DMesh mesh_;

    Pointer<ShaderSignature> shaderSignature;
    Pointer<Sampler> sampler;
    Pointer<ShaderResourceBinding> samplerBinding;
    Pointer<Buffer> uniformBuffer;
    Pointer<ShaderResourceBinding> uniformBinding;
    Pointer<Buffer> vertexBuffer;
    Pointer<VertexLayout> vertexLayout;
    Pointer<VertexBinding> vertexBinding;
    Pointer<Buffer> indexBuffer;

    // Bindings of the texture bank, reused from frame to frame: pool entry i serves the i-th
    // distinct view of the frame (a frame has few, so they are looked up in order).
    Basl::Vector<Pointer<ShaderResourceBinding>> textureBindingPool;
    Basl::Vector<Pointer<TextureView>> boundViews;
    std::int32_t currentScissorClip = -1;
    Pointer<TextureView> currentTextureView;
};

} // namespace Korvel::Graphics::Driver::Orix
