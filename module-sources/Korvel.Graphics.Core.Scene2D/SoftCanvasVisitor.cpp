/*
 * Walks a node tree depth first and turns it into calls on one shared SoftCanvas. The canvas's own
 * fields carry the inherited state: blending mode, clip and transform nodes change a field, visit
 * their child, and let a scope guard put the old value back. Leaf nodes set the paint, and for
 * text the font, just before they draw, so nothing leaks to the next sibling. drawScene2DTree is
 * the entry point; it creates and clears the canvas before the walk and releases it afterwards.
 */
#include "Korvel.Graphics.Core.Scene2D/SoftCanvasVisitor.hpp"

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
#include "Korvel.Graphics.Core.Math/CloseTo.hpp"

#include <utility>

namespace Korvel::Graphics::Scene2D {

using Math::Color;
using Math::Float2;

namespace {

const Color white{1.0f, 1.0f, 1.0f, 1.0f};

// The clip is put back and applied to the surface again.
class RestoreClip {
public:
    explicit RestoreClip(SoftCanvas& canvas) : canvas(canvas), saved(canvas.clip) { }
    // The clip lives both in the canvas field and in the surface's bounds. Restoring the field
    // alone would leave the bounds narrowed, and later siblings would still be cut off.
    ~RestoreClip() { canvas.setClipRectangle(saved.min, saved.max); }
    RestoreClip(const RestoreClip&) = delete;
    RestoreClip& operator=(const RestoreClip&) = delete;

private:
    SoftCanvas& canvas;
    Math::Rectangle saved;
};

bool sameColor(const Color& a, const Color& b)
{
    return a == b;
}

// A two-colour gradient along F → G, or a solid colour when F and G coincide.
void setGradient(SoftCanvas& canvas, Float2 from, Float2 to, Color start, Color end)
{
    const Float2 d = to - from;
    const float squaredLength = d.x * d.x + d.y * d.y;
    canvas.paint.colour1 = start;
    canvas.paint.colour2 = end;
    canvas.paint.gradientStart = from;
    // With from (0, 0) and to (0, 10) the squared length is 100 and the vector (0, 0.1), so a
    // point at y = 5 gets parameter 0.5. The zero vector avoids dividing by about zero and keeps
    // the parameter at 0, which paints start everywhere.
    canvas.paint.gradientVector = Math::closeTo(squaredLength, 0.0f) ? Float2{} : d / squaredLength;
}

} // namespace

void SoftCanvasVisitor::visitBlendingModeNode(Scene2DBlendingModeNode& node)
{
    Core::ScopedRestore<Raster::BlendingMode> mode(canvas->blendingMode);
    canvas->blendingMode = node.blendingMode;
    Scene2DNode::acceptIfPresent(*this, node.child);
}

void SoftCanvasVisitor::visitBorderRectangleNode(Scene2DBorderRectangleNode& node)
{
    Core::ScopedRestore<SoftCanvasPaint> paint(canvas->paint);
    // One corner's colour serves the whole outline.
    canvas->setSolidColor(node.colors.minXMinY);
    canvas->strokeRectangle(node.rectangle.min, node.rectangle.max);
}

void SoftCanvasVisitor::visitClipRectangleNode(Scene2DClipRectangleNode& node)
{
    RestoreClip clip(*canvas);
    // The canvas keeps its clip in surface coordinates, so the node's rectangle is transformed
    // first. Intersecting means a nested clip can only shrink what is drawable: (0, 0)-(10, 10)
    // with (5, 5)-(20, 20) leaves (5, 5)-(10, 10).
    const Math::Rectangle narrowed = canvas->clip.intersectionWith(node.rectangle.transformedBy(canvas->transform));
    canvas->setClipRectangle(narrowed.min, narrowed.max);
    Scene2DNode::acceptIfPresent(*this, node.child);
}

void SoftCanvasVisitor::visitContainerNode(Scene2DContainerNode& node)
{
    // The count is taken once; a container that shrinks while it is drawn fails the check.
    const std::uint64_t count = node.children.size();
    for (std::uint64_t i = 0; i < count; ++i) {
        // The shared pointer is a copy, which keeps the child alive for the length of its own
        // visit.
        const Core::SharedPointer<Scene2DNode> child = node.children.at(i);
        Scene2DNode::acceptIfPresent(*this, child);
    }
}

void SoftCanvasVisitor::visitRectangleNode(Scene2DRectangleNode& node)
{
    Core::ScopedRestore<SoftCanvasPaint> paint(canvas->paint);
    const Math::Rectangle& r = node.rectangle;
    const CornerColors& k = node.colors;
    const bool topEqual = sameColor(k.minXMinY, k.maxXMinY);
    const bool bottomEqual = sameColor(k.minXMaxY, k.maxXMaxY);
    const bool leftEqual = sameColor(k.minXMinY, k.minXMaxY);
    const bool rightEqual = sameColor(k.maxXMinY, k.maxXMaxY);
    const Float2 from = canvas->transform.transformPoint(r.min);
    // These three equalities already make all four corners equal, so the right side needs no test.
    if (topEqual && bottomEqual && leftEqual) {
        canvas->setSolidColor(k.minXMinY);
    } else if (topEqual && bottomEqual) {
        // Each row has one colour here, as with red, red above blue, blue. The gradient's ends are
        // transformed because the paint is evaluated at surface coordinates, while fillRectangle
        // below transforms its corners itself.
        setGradient(*canvas, from, canvas->transform.transformPoint(r.minXMaxY()), k.minXMinY, k.minXMaxY);
    } else if (leftEqual && rightEqual) {
        setGradient(*canvas, from, canvas->transform.transformPoint(r.maxXMinY()), k.minXMinY, k.maxXMinY);
    } else {
        // drawTriangle multiplies corner colours by the paint, so white leaves them unchanged. The
        // two triangles share the diagonal from maxXMinY to minXMaxY.
        canvas->setSolidColor(white);
        const Float2 none{};
        canvas->drawTriangle(r.min, k.minXMinY, none, r.maxXMinY(), k.maxXMinY, none, r.minXMaxY(), k.minXMaxY, none);
        canvas->drawTriangle(r.maxXMinY(), k.maxXMinY, none, r.max, k.maxXMaxY, none, r.minXMaxY(), k.minXMaxY, none);
        return;
    }
    canvas->fillRectangle(r.min, r.max);
}

void SoftCanvasVisitor::visitTriangleNode(Scene2DTriangleNode& node)
{
    Core::ScopedRestore<SoftCanvasPaint> paint(canvas->paint);
    // Otherwise the paint left from clearing would tint the corners, or suppress the triangle
    // altogether when the clear colour is transparent.
    canvas->setSolidColor(white);
    const Float2 none{};
    canvas->drawTriangle(node.p1, node.c1, none, node.p2, node.c2, none, node.p3, node.c3, none);
}

void SoftCanvasVisitor::visitTextNode(Scene2DTextNode& node)
{
    if (node.text.isEmpty())
        return;
    Core::ScopedRestore<Core::SharedPointer<Raster::FontFace>> font(canvas->font);
    Core::ScopedRestore<SoftCanvasPaint> paint(canvas->paint);
    canvas->font = node.face;
    canvas->setSolidColor(node.color);
    canvas->drawText(node.text.data(), node.text.size(), node.layoutState);
}

void SoftCanvasVisitor::visitTexturedRectangleNode(Scene2DTexturedRectangleNode& node)
{
    if (!node.texture || !node.texture->isTextureImage())
        return;
    Core::ScopedRestore<SoftCanvasPaint> paint(canvas->paint);
    // This assignment also empties the image field, so the texture has to be set after it.
    canvas->paint = SoftCanvasPaint::solid(white);
    canvas->paint.image = node.texture;
    canvas->fillRectangle(node.rectangle.min, node.rectangle.max);
}

void SoftCanvasVisitor::visitTransformNode(Scene2DTransformNode& node)
{
    Core::ScopedRestore<Math::AffineTransform2D> transform(canvas->transform);
    // Combines with the transform in force instead of replacing it, so nested transform nodes
    // accumulate.
    canvas->transform.multiply(node.transform);
    Scene2DNode::acceptIfPresent(*this, node.child);
}

void drawScene2DTree(SoftCanvasTarget& target, Color clearColor, const Core::SharedPointer<Scene2DNode>& root)
{
    Core::OwnedPointer<SoftCanvas> canvas = SoftCanvas::create(target);
    if (!canvas)
        return;
    // clear() fills with paint.colour1, so the colour must be set first.
    canvas->setSolidColor(clearColor);
    canvas->clear();
    // The visitor keeps a plain pointer to the canvas. Declared later, it is destroyed first, and
    // the canvas's destructor then ends the drawing.
    SoftCanvasVisitor visitor(*canvas);
    Scene2DNode::acceptIfPresent(visitor, root);
}

} // namespace Korvel::Graphics::Scene2D
