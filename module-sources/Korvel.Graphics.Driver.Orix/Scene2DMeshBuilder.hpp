// Turns a Scene2D tree into a Scene2DMesh, one node at a time: corners transformed by the
// current transform, consecutive primitives of one state sharing a submesh, clips recorded as
// clip submeshes whose index the primitives inside them carry, text laid out by the node's face
// and drawn from that face's glyph atlas. Lives for one build.
#pragma once

#include "Korvel.Graphics.Driver.Orix/Scene2DMesh.hpp"

#include "Korvel.Graphics.Driver.Interface/GlyphAtlasCache.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DNodeVisitor.hpp"

#include "Korvel.Graphics.Core.Math/AffineTransform2D.hpp"

namespace Korvel::Graphics::Driver::Orix {

class Scene2DMeshBuilder final : public Scene2D::Scene2DNodeVisitor {
public:
    // glyphAtlases may be null: text then draws nothing.
    Scene2DMeshBuilder(Scene2DMesh& mesh, GlyphAtlasCache* glyphAtlases);

    // Empties the mesh, builds the tree into it (nothing for an empty root) and closes the
    // last submesh.
    static void build(
        Scene2DMesh& mesh, GlyphAtlasCache* glyphAtlases, const Core::SharedPointer<Scene2D::Scene2DNode>& root);

    void visitBlendingModeNode(Scene2D::Scene2DBlendingModeNode& node) override;
    void visitBorderRectangleNode(Scene2D::Scene2DBorderRectangleNode& node) override;
    void visitClipRectangleNode(Scene2D::Scene2DClipRectangleNode& node) override;
    void visitContainerNode(Scene2D::Scene2DContainerNode& node) override;
    void visitRectangleNode(Scene2D::Scene2DRectangleNode& node) override;
    void visitTriangleNode(Scene2D::Scene2DTriangleNode& node) override;
    void visitTextNode(Scene2D::Scene2DTextNode& node) override;
    void visitTexturedRectangleNode(Scene2D::Scene2DTexturedRectangleNode& node) override;
    void visitTransformNode(Scene2D::Scene2DTransformNode& node) override;

private:
    std::uint32_t beginUntextured(std::uint32_t vertexCount);
    void addVertex(Math::Float2 position, Math::Float2 texcoord, const Math::Float4& color);

    Scene2DMesh& mesh;
    GlyphAtlasCache* glyphAtlases;
    Raster::BlendingMode blendingMode = Raster::BlendingMode::AlphaBlendAlphaAdded;
    Math::AffineTransform2D transform;
};

} // namespace Korvel::Graphics::Driver::Orix
