// The nine operations of a Scene2D drawer, one per node kind.
#pragma once

namespace Korvel::Graphics::Scene2D {

// Forward declarations are enough because the operations take references; a drawer includes the
// headers of the nodes whose fields it reads.
class Scene2DBlendingModeNode;
class Scene2DBorderRectangleNode;
class Scene2DClipRectangleNode;
class Scene2DContainerNode;
class Scene2DRectangleNode;
class Scene2DTriangleNode;
class Scene2DTextNode;
class Scene2DTexturedRectangleNode;
class Scene2DTransformNode;

// Double dispatch: accept picks the operation by node kind, so a drawer needs no casts. As the
// operations are pure virtual, adding one breaks each concrete drawer until it implements it.
class Scene2DNodeVisitor {
public:
    virtual void visitBlendingModeNode(Scene2DBlendingModeNode& node) = 0;
    virtual void visitBorderRectangleNode(Scene2DBorderRectangleNode& node) = 0;
    virtual void visitClipRectangleNode(Scene2DClipRectangleNode& node) = 0;
    virtual void visitContainerNode(Scene2DContainerNode& node) = 0;
    virtual void visitRectangleNode(Scene2DRectangleNode& node) = 0;
    virtual void visitTriangleNode(Scene2DTriangleNode& node) = 0;
    virtual void visitTextNode(Scene2DTextNode& node) = 0;
    virtual void visitTexturedRectangleNode(Scene2DTexturedRectangleNode& node) = 0;
    virtual void visitTransformNode(Scene2DTransformNode& node) = 0;

protected:
    Scene2DNodeVisitor() = default;
    Scene2DNodeVisitor(const Scene2DNodeVisitor&) = default;
    Scene2DNodeVisitor& operator=(const Scene2DNodeVisitor&) = default;
    // Protected and not virtual: a drawer cannot be deleted through a pointer to this base.
    ~Scene2DNodeVisitor() = default;
};

} // namespace Korvel::Graphics::Scene2D
