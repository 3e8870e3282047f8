#include "Brevon.Runtime.Core/AbstractSceneNode.hpp"

#include "Brevon.Runtime.Core/RenderObject.hpp"
#include "Brevon.Runtime.Core/Scene.hpp"
#include "Brevon.Runtime.Core/SceneLayer.hpp"

namespace Brevon::Runtime {

AbstractSceneNode::AbstractSceneNode()
{
    localTransform_.setIdentity();
    worldTransform_.setIdentity();
}

SceneLayer* AbstractSceneNode::getLayer()
{
    Core::SharedPointer<AbstractSceneNode> node = parent_.lock();
    return node ? node->getLayer() : nullptr;
}

void AbstractSceneNode::attachToScene(const Core::SharedPointer<Scene>& newScene)
{
    scene_ = newScene;
    if (SceneLayer* layer = getLayer())
        registerRenderObjects(*layer);
    for (std::uint64_t i = 0; i < children_.size(); ++i) {
        Core::SharedPointer<AbstractSceneNode> child = children_[i];
        child->attachToScene(newScene);
    }
}

void AbstractSceneNode::detachFromScene(const Core::SharedPointer<Scene>& oldScene)
{
    if (SceneLayer* layer = getLayer())
        unregisterRenderObjects(*layer);
    for (std::uint64_t i = 0; i < children_.size(); ++i) {
        Core::SharedPointer<AbstractSceneNode> child = children_[i];
        child->detachFromScene(oldScene);
    }
    scene_.reset();
}

void AbstractSceneNode::setParent(const Core::SharedPointer<AbstractSceneNode>& newParent)
{
    const Core::SharedPointer<AbstractSceneNode> self = Core::strongFromSelf(this);
    leaveParentAndScene();
    parent_ = newParent;
    invalidateSubtreeWorldTransforms();
    if (newParent)
        if (Core::SharedPointer<Scene> newScene = newParent->scene_.lock())
            attachToScene(newScene);
}

void AbstractSceneNode::removeFromParent()
{
    const Core::SharedPointer<AbstractSceneNode> self = Core::strongFromSelf(this);
    leaveParentAndScene();
    parent_.reset();
    invalidateSubtreeWorldTransforms();
}

// While the parent link still leads to the layer, so that the render objects leave its list.
void AbstractSceneNode::leaveParentAndScene()
{
    if (Core::SharedPointer<Scene> oldScene = scene_.lock())
        detachFromScene(oldScene);
    if (Core::SharedPointer<AbstractSceneNode> oldParent = parent_.lock()) {
        oldParent->removeChild(this);
        oldParent->invalidateBoundsUpwards();
    }
}

void AbstractSceneNode::removeChild(const AbstractSceneNode* child)
{
    for (std::uint64_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            for (std::uint64_t j = i; j + 1 < children_.size(); ++j)
                children_[j] = std::move(children_[j + 1]);
            children_.resize(children_.size() - 1);
            return;
        }
    }
}

void AbstractSceneNode::addNode(const Core::SharedPointer<AbstractSceneNode>& node)
{
    node->setParent(Core::strongFromSelf(this));
    children_.add(node);
    invalidateBoundsUpwards();
}

void AbstractSceneNode::updateRenderObject(RenderObject& renderObject)
{
    const Math::ReversibleAffineTransform world = getWorldTransform();
    renderObject.renderState->setTransform(world);
    renderObject.worldBoundingBox = renderObject.localBoundingBox.transformedBy(world);
}

void AbstractSceneNode::setTransform(const Math::ReversibleAffineTransform& transform)
{
    localTransform_ = transform;
    invalidateLocalTransform();
}

void AbstractSceneNode::rotateXDegrees(float angle)
{
    localTransform_.rotateDegreesOnX(angle);
    invalidateLocalTransform();
}

void AbstractSceneNode::rotateYDegrees(float angle)
{
    localTransform_.rotateDegreesOnY(angle);
    invalidateLocalTransform();
}

void AbstractSceneNode::translateBy(Math::Float3 vector)
{
    localTransform_.translateBy(vector);
    invalidateLocalTransform();
}

void AbstractSceneNode::translate(float x, float y, float z)
{
    localTransform_.translateByXYZ(x, y, z);
    invalidateLocalTransform();
}

void AbstractSceneNode::translateByZ(float z)
{
    localTransform_.translateByZ(z);
    invalidateLocalTransform();
}

void AbstractSceneNode::setPosition(float x, float y, float z)
{
    localTransform_.setTranslationXYZ(x, y, z);
    invalidateLocalTransform();
}

void AbstractSceneNode::invalidateLocalTransform()
{
    invalidateAncestorBounds();
    // The subtree box is in local space and does not depend on the node's own transform.
    invalidateParentSpaceBoundingBox();
    invalidateSubtreeWorldTransforms();
}

void AbstractSceneNode::invalidateBoundsUpwards()
{
    invalidateSubtreeBoundingBox();
    invalidateParentSpaceBoundingBox();
    invalidateAncestorBounds();
}

void AbstractSceneNode::invalidateAncestorBounds()
{
    for (Core::SharedPointer<AbstractSceneNode> node = parent_.lock(); node; node = node->parent_.lock()) {
        node->invalidateSubtreeBoundingBox();
        node->invalidateParentSpaceBoundingBox();
    }
}

void AbstractSceneNode::invalidateSubtreeWorldTransforms()
{
    invalidateWorldTransform();
    for (std::uint64_t i = 0; i < children_.size(); ++i)
        children_[i]->invalidateSubtreeWorldTransforms();
}

Math::ReversibleAffineTransform AbstractSceneNode::getWorldTransform()
{
    if (!worldTransformValid_) {
        Core::SharedPointer<AbstractSceneNode> node = parent_.lock();
        worldTransform_ = node ? Math::ReversibleAffineTransform::multiply(node->getWorldTransform(), localTransform_)
                               : localTransform_;
        worldTransformValid_ = true;
    }
    return worldTransform_;
}

void AbstractSceneNode::computeSubtreeBoundingBox()
{
    Math::Box box = getLocalBoundingBox();
    for (std::uint64_t i = 0; i < children_.size(); ++i)
        box = box.unionWith(children_[i]->getBoundingBoxInParentSpace());
    subtreeBoundingBox_ = box;
    subtreeBoundingBoxValid_ = true;
}

Math::Box AbstractSceneNode::getBoundingBoxInParentSpace()
{
    if (!parentSpaceBoundingBoxValid_) {
        if (!subtreeBoundingBoxValid_)
            computeSubtreeBoundingBox();
        // An empty box stays empty: its infinite corners would not survive a transform.
        parentSpaceBoundingBox_ =
            subtreeBoundingBox_.isEmpty() ? subtreeBoundingBox_ : subtreeBoundingBox_.transformedBy(localTransform_);
        parentSpaceBoundingBoxValid_ = true;
    }
    return parentSpaceBoundingBox_;
}

} // namespace Brevon::Runtime
