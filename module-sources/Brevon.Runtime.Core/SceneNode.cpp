/*
 * Keeps a node's render objects in step with its renderable and with the list of the layer above.
 * The node's one render state outlives changes of renderable and is handed to each new set of
 * objects.
 */
#include "Brevon.Runtime.Core/SceneNode.hpp"

#include "Brevon.Runtime.Core/Renderable.hpp"
#include "Brevon.Runtime.Core/SceneLayer.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Brevon::Runtime {

Core::SharedPointer<SceneNode> SceneNode::create()
{
    return Core::makeSharedObject<SceneNode>();
}

SceneNode::SceneNode() : renderState_(SceneNodeRenderState::create())
{
}

void SceneNode::invalidateWorldTransform()
{
    AbstractSceneNode::invalidateWorldTransform();
    // Only marks the objects; the layer's forEachRenderObject brings them up to date when it next
    // reaches them.
    for (const Core::SharedPointer<RenderObject>& renderObject : renderObjects_)
        renderObject->upToDate = false;
}

Math::Box SceneNode::getLocalBoundingBox()
{
    return renderable_ ? renderable_->boundingBox : Math::Box::empty();
}

void SceneNode::registerRenderObjects(SceneLayer& layer)
{
    for (std::uint64_t i = 0; i < renderObjects_.size(); ++i)
        layer.renderObjects.add(renderObjects_[i]);
}

void SceneNode::unregisterRenderObjects(SceneLayer& layer)
{
    for (std::uint64_t i = 0; i < renderObjects_.size(); ++i)
        removeRenderObject(layer, renderObjects_[i]);
}

Core::SharedPointer<Core::Shareable> SceneNode::getRenderableAttachment()
{
    return renderable_ ? renderable_->getAttachment() : Core::SharedPointer<Core::Shareable>();
}

void SceneNode::setRenderable(const Core::SharedPointer<Renderable>& newRenderable)
{
    SceneLayer* layer = getLayer();
    // Must come before the clear below: the layer's entries are found through renderObjects_, so
    // emptying it first would leave the old objects listed.
    if (layer != nullptr)
        unregisterRenderObjects(*layer);
    renderObjects_.clear();
    renderable_ = newRenderable;
    if (renderable_) {
        renderObjects_ = renderable_->createRenderObjects(renderState_);
        // Weak, because the node already holds these objects strongly.
        const Core::WeakPointer<AbstractSceneNode> self(Core::strongFromSelf<AbstractSceneNode>(this));
        for (const Core::SharedPointer<RenderObject>& renderObject : renderObjects_)
            renderObject->owner = self;
        if (layer != nullptr)
            registerRenderObjects(*layer);
    }
    // Outside the branch, since removing the renderable changes the bounds too.
    invalidateBoundsUpwards();
}

} // namespace Brevon::Runtime
