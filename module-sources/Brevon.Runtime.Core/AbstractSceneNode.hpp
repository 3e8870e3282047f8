// The base of everything in a scene tree: plain nodes, layers, cameras and lights. A node keeps
// its local transform and lazily recomputed caches of its world transform and of two bounding
// boxes (its subtree's in its own space, and that box in its parent's space). Parents hold their
// children strongly; parent and scene links are weak, so a tree is freed from its root.
//
// A node takes part in one tree at a time: giving it a parent, or taking it out, first detaches
// it (and its subtree) from the parent and scene it had. Every change of a transform, a child or
// a renderable clears the box caches of all ancestors, which depend on it.
#pragma once
#include "Brevon.Runtime.Core/RuntimeNamespaces.hpp"

#include "Korvel.Graphics.Core.Math/Box.hpp"
#include "Korvel.Graphics.Core.Math/ReversibleAffineTransform.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"
#include "Korvel.Core/Shareable.hpp"

namespace Brevon::Runtime {

class RenderObject;
class Scene;
class SceneLayer;

class AbstractSceneNode : public Core::Shareable {
    KORVEL_CLASS(AbstractSceneNode, Core::Shareable)

public:
    AbstractSceneNode();

    // The layer above the node (a layer answers itself); null outside a layer.
    virtual SceneLayer* getLayer();
    // Clears the world-transform cache, and the up-to-date flags of the node's render objects.
    virtual void invalidateWorldTransform() { worldTransformValid_ = false; }
    // Bounds of what the node itself shows, in its local space.
    virtual Math::Box getLocalBoundingBox() { return Math::Box::empty(); }
    virtual void invalidateSubtreeBoundingBox() { subtreeBoundingBoxValid_ = false; }
    virtual void invalidateParentSpaceBoundingBox() { parentSpaceBoundingBoxValid_ = false; }
    // Attaching registers the render objects of the node and of its subtree with the layer
    // above; detaching unregisters them.
    virtual void attachToScene(const Core::SharedPointer<Scene>& newScene);
    virtual void detachFromScene(const Core::SharedPointer<Scene>& oldScene);
    // Leaves the former parent and scene, then joins the new parent's scene. The caller adds the
    // node to the new parent's children (addNode does both).
    virtual void setParent(const Core::SharedPointer<AbstractSceneNode>& newParent);
    // Leaves the scene and the parent's children.
    virtual void removeFromParent();
    virtual void registerRenderObjects(SceneLayer&) { }
    // Removes each of the node's render objects from the layer's list; raises "Failed to find
    // element in Vector" for one that is not there.
    virtual void unregisterRenderObjects(SceneLayer&) { }
    virtual bool ownsRenderObjects() const { return false; }
    virtual bool isCamera() const { return false; }
    virtual bool isLightSource() const { return false; }
    virtual bool isSceneLayer() const { return false; }
    virtual bool isSceneNode() const { return false; }
    virtual Core::SharedPointer<Core::Shareable> getRenderableAttachment() { return {}; }
    // The render object's state gets the world transform, its world bounds the local ones moved
    // by it.
    virtual void updateRenderObject(RenderObject& renderObject);

    // Makes the node a child of this one (and attaches it to this node's scene, if any).
    void addNode(const Core::SharedPointer<AbstractSceneNode>& node);

    Math::ReversibleAffineTransform getTransform() const { return localTransform_; }
    void setTransform(const Math::ReversibleAffineTransform& transform);
    void rotateXDegrees(float angle);
    void rotateYDegrees(float angle);
    void translateBy(Math::Float3 vector);
    void translate(float x, float y, float z);
    void translateByZ(float z);
    void setPosition(float x, float y, float z);
    // After the local transform changed: the ancestors' boxes, the node's own parent-space box
    // and the world transforms of the whole subtree are stale.
    void invalidateLocalTransform();

    Math::ReversibleAffineTransform getWorldTransform();
    void computeSubtreeBoundingBox();
    // The subtree's box in the parent's space (world space for a node under a layer); empty when
    // nothing in it has bounds.
    Math::Box getBoundingBoxInParentSpace();

    const Basl::Vector<Core::SharedPointer<AbstractSceneNode>>& children() const { return children_; }
    Core::SharedPointer<AbstractSceneNode> parent() const { return parent_.lock(); }
    Core::SharedPointer<Scene> scene() const { return scene_.lock(); }
    bool isWorldTransformValid() const { return worldTransformValid_; }
    bool isSubtreeBoundingBoxValid() const { return subtreeBoundingBoxValid_; }
    bool isParentSpaceBoundingBoxValid() const { return parentSpaceBoundingBoxValid_; }

protected:
    // The box caches of this node and of every live ancestor.
    void invalidateBoundsUpwards();

private:
    void invalidateAncestorBounds();
    void invalidateSubtreeWorldTransforms();
    void leaveParentAndScene();
    void removeChild(const AbstractSceneNode* child);

    Core::WeakPointer<AbstractSceneNode> parent_;
    Core::WeakPointer<Scene> scene_;
    Basl::Vector<Core::SharedPointer<AbstractSceneNode>> children_;
    Math::ReversibleAffineTransform localTransform_;
    Math::ReversibleAffineTransform worldTransform_;
    bool worldTransformValid_ = false;
    Math::Box subtreeBoundingBox_;
    bool subtreeBoundingBoxValid_ = false;
    Math::Box parentSpaceBoundingBox_;
    bool parentSpaceBoundingBoxValid_ = false;
};

} // namespace Brevon::Runtime
