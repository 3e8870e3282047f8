/*
 * Walks a node tree as a visitor and writes the vertices and triangles of its shapes, images and
 * text into the mesh. The transform, the blending mode and the mesh's clip index are the state
 * handed down the tree; a node that changes one sets it back after its child, so siblings do not
 * see the change. Each drawing visitor begins its primitive first, because the mesh fixes the base
 * vertex there, then adds the vertices and finally the triangles.
 */
#include "Korvel.Graphics.Driver.Orix/Scene2DMeshBuilder.hpp"

#include "Korvel.Graphics.Driver.Orix/GlyphAtlasFontFace.hpp"

#include "Korvel.Graphics.Driver.Interface/TextureImage.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DBlendingModeNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DBorderRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DClipRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DContainerNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTextNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTexturedRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTransformNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTriangleNode.hpp"

#include "Korvel.Core/ScopedRestore.hpp"
#include "Korvel.Core/Utf8Decoder.hpp"

#include <array>
#include <utility>

namespace Korvel::Graphics::Driver::Orix {

using Math::Float2;
using Math::Float4;
using Math::Rectangle;

namespace {

constexpr Float2 noTexcoord{0.0f, 0.0f};
constexpr PrimitiveTopology triangles = PrimitiveTopology::Triangles;

// The corners in drawing order: min, (max.x, min.y), max, (min.x, max.y).
std::array<Float2, 4> cornersOf(const Rectangle& r)
{
    return {r.min, r.maxXMinY(), r.max, r.minXMaxY()};
}

// The node colours in the same corner order.
std::array<Float4, 4> cornerColorsOf(const Scene2D::CornerColors& colors)
{
    return {colors.minXMinY, colors.maxXMinY, colors.maxXMaxY, colors.minXMaxY};
}

} // namespace

Scene2DMeshBuilder::Scene2DMeshBuilder(Scene2DMesh& mesh, GlyphAtlasCache* glyphAtlases)
    : mesh(mesh), glyphAtlases(glyphAtlases)
{
    transform.setIdentity();
}

void Scene2DMeshBuilder::build(
    Scene2DMesh& mesh, GlyphAtlasCache* glyphAtlases, const Core::SharedPointer<Scene2D::Scene2DNode>& root)
{
    mesh.clear();
    if (root) {
        Scene2DMeshBuilder builder(mesh, glyphAtlases);
        root->accept(builder);
    }
    mesh.finish();
}

// Plain shapes pass no texture, view or font, so a rectangle followed by a triangle under the same
// clip and blending mode can share one submesh. Visitors may ignore the returned base vertex, as
// addTriangle adds it itself.
std::uint32_t Scene2DMeshBuilder::beginUntextured(std::uint32_t vertexCount)
{
    return mesh.beginPrimitive(triangles, blendingMode, {}, {}, {}, ClipKind::None, vertexCount);
}

// Positions are transformed before they are stored, which is why shapes under different transforms
// can still share a submesh.
void Scene2DMeshBuilder::addVertex(Float2 position, Float2 texcoord, const Float4& color)
{
    mesh.addVertex({transform.transformPoint(position), texcoord, color});
}

void Scene2DMeshBuilder::visitBlendingModeNode(Scene2D::Scene2DBlendingModeNode& node)
{
    Core::ScopedRestore<Raster::BlendingMode> saved(blendingMode);
    blendingMode = node.blendingMode;
    Scene2D::Scene2DNode::acceptIfPresent(*this, node.child);
}

void Scene2DMeshBuilder::visitBorderRectangleNode(Scene2D::Scene2DBorderRectangleNode& node)
{
    const Rectangle& outer = node.rectangle;
    if (outer.isEmpty())
        return;
    // Widths left, right, top, bottom.
    const Float4& widths = node.borderWidths;
    // For an outer rectangle from (0, 0) to (100, 50) and widths 1, 2, 3, 4, the inner one runs
    // from (1, 3) to (98, 46).
    const Rectangle inner{
        {outer.min.x + widths.x, outer.min.y + widths.z}, {outer.max.x - widths.y, outer.max.y - widths.w}};
    beginUntextured(8);
    const std::array<Float4, 4> colors = cornerColorsOf(node.colors);
    // Both rings use the same four colours, so each inner corner has the colour of its outer
    // corner.
    for (const Rectangle* rectangle : {&outer, &inner}) {
        const std::array<Float2, 4> corners = cornersOf(*rectangle);
        for (int i = 0; i < 4; ++i)
            addVertex(corners[i], noTexcoord, colors[i]);
    }
    // Vertices 0 to 3 are the outer corners and 4 to 7 the inner ones. Each side is a quad of two
    // triangles; side 3 wraps round to next 0 and gives (3, 0, 4) and (4, 7, 3).
    for (std::uint32_t side = 0; side < 4; ++side) {
        const std::uint32_t next = (side + 1) % 4;
        mesh.addTriangle(side, next, next + 4);
        mesh.addTriangle(next + 4, side + 4, side);
    }
}

void Scene2DMeshBuilder::visitClipRectangleNode(Scene2D::Scene2DClipRectangleNode& node)
{
    const std::array<Float2, 4> corners = cornersOf(node.rectangle);
    // All four corners are needed once the transform rotates. Turned by 45 degrees about the
    // origin, the corners (0, 0) and (2, 2) both land at x = 0, and only the other two show that
    // the region reaches from about -1.41 to 1.41.
    Rectangle bounds = Rectangle::point(transform.transformPoint(corners[0]));
    for (int i = 1; i < 4; ++i)
        bounds = bounds.unionWithPoint(transform.transformPoint(corners[i]));
    const ClipKind kind = transform.isTranslationOnly() ? ClipKind::TranslationOnly : ClipKind::Transformed;
    mesh.beginClipSubmesh(triangles, kind, 4);
    for (const Float2& corner : corners)
        addVertex(corner, noTexcoord, Float4{});
    mesh.addQuad();
    Basl::Vector<Scene2DSubmesh>& submeshes = mesh.submeshes();
    // Stored before the child is visited, since the child may append submeshes and this clip would
    // then no longer be the last.
    submeshes[submeshes.size() - 1].bounds = bounds;
    Scene2D::Scene2DNode::acceptIfPresent(*this, node.child);
    // Back to the clip that enclosed this one.
    if (mesh.currentClipIndex() >= 0)
        mesh.setCurrentClipIndex(mesh.submeshes()[std::uint64_t(mesh.currentClipIndex())].clipIndex);
}

void Scene2DMeshBuilder::visitContainerNode(Scene2D::Scene2DContainerNode& node)
{
    // The count is taken once, as the software canvas does.
    const std::uint64_t count = node.children.size();
    for (std::uint64_t i = 0; i < count; ++i) {
        // A shared pointer of its own keeps the child alive through its visit, even if the list
        // lets go of it meanwhile.
        const Core::SharedPointer<Scene2D::Scene2DNode> child = node.children.at(i);
        Scene2D::Scene2DNode::acceptIfPresent(*this, child);
    }
}

void Scene2DMeshBuilder::visitRectangleNode(Scene2D::Scene2DRectangleNode& node)
{
    beginUntextured(4);
    const std::array<Float2, 4> corners = cornersOf(node.rectangle);
    const std::array<Float4, 4> colors = cornerColorsOf(node.colors);
    for (int i = 0; i < 4; ++i)
        addVertex(corners[i], noTexcoord, colors[i]);
    mesh.addQuad();
}

void Scene2DMeshBuilder::visitTriangleNode(Scene2D::Scene2DTriangleNode& node)
{
    beginUntextured(3);
    addVertex(node.p1, noTexcoord, node.c1);
    addVertex(node.p2, noTexcoord, node.c2);
    addVertex(node.p3, noTexcoord, node.c3);
    mesh.addTriangle(0, 1, 2);
}

void Scene2DMeshBuilder::visitTextNode(Scene2D::Scene2DTextNode& node)
{
    if (node.text.isEmpty() || glyphAtlases == nullptr)
        return;
    const Core::SharedPointer<Raster::FontFace> atlasFace = glyphAtlases->getOrCreateFontFace(node.face);
    // Layout and glyph lookup both go through this type, so an empty answer or a face of another
    // type draws no text.
    auto* face = dynamic_cast<GlyphAtlasFontFace*>(atlasFace.get());
    if (face == nullptr)
        return;
    // The atlas face is part of the submesh state, which keeps runs from different atlases apart.
    // The submesh is chosen before any glyph is known to be drawable, so a text of blanks can
    // leave one with no indices.
    mesh.beginPrimitive(triangles, blendingMode, {}, {}, atlasFace, ClipKind::None, 4);
    // Layout advances a copy, so the node keeps its starting state for the next build.
    Raster::TextLayoutState state = node.layoutState;
    Core::Utf8Decoder decoder = Core::Utf8Decoder::make(node.text.data(), node.text.size());
    while (!decoder.atEnd()) {
        state.character = decoder.next();
        // Runs for each decoded character, ahead of the tests that skip one, so that later glyphs
        // are still placed after it.
        state = face->layoutStep(state);
        if (!state.hasGlyph)
            continue;
        const Core::SharedPointer<AtlasGlyph> glyph = face->getGlyph(state.character);
        if (!glyph)
            continue;
        const Rectangle& texels = glyph->getAtlasRectangle();
        if (!(texels.max.x > texels.min.x && texels.max.y > texels.min.y))
            continue; // nothing to draw: the pen has moved on
        // The quad is as large as the glyph's atlas rectangle, so under an identity transform one
        // texel covers one canvas pixel.
        const Rectangle quad = Rectangle::originExtent(state.glyphPosition + glyph->offset, texels.extent());
        // Every glyph starts its own indices; the submesh stays.
        mesh.continuePrimitive(4);
        const std::array<Float2, 4> corners = cornersOf(quad);
        const std::array<Float2, 4> texcoords = cornersOf(texels);
        for (int i = 0; i < 4; ++i)
            addVertex(corners[i], texcoords[i], node.color);
        mesh.addQuad();
    }
}

void Scene2DMeshBuilder::visitTexturedRectangleNode(Scene2D::Scene2DTexturedRectangleNode& node)
{
    // The cast gives null for an empty texture as well as for an image of another kind, and the
    // node then draws nothing.
    const auto* image = dynamic_cast<const TextureImage*>(node.texture.get());
    if (image == nullptr || !image->isTextureImage())
        return;
    mesh.beginPrimitive(triangles, blendingMode, image->texture(), image->view(), {}, ClipKind::None, 4);
    const std::array<Float2, 4> corners = cornersOf(node.rectangle);
    // Listed in the order of cornersOf, so the whole image is stretched over the rectangle.
    const std::array<Float2, 4> texcoords = {Float2{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    const Float4 white{1.0f, 1.0f, 1.0f, 1.0f};
    for (int i = 0; i < 4; ++i)
        addVertex(corners[i], texcoords[i], white);
    mesh.addQuad();
}

void Scene2DMeshBuilder::visitTransformNode(Scene2D::Scene2DTransformNode& node)
{
    Core::ScopedRestore<Math::AffineTransform2D> saved(transform);
    // Nested transform nodes accumulate, because each one is combined with the transform already
    // in effect.
    transform.multiply(node.transform);
    Scene2D::Scene2DNode::acceptIfPresent(*this, node.child);
}

} // namespace Korvel::Graphics::Driver::Orix
