// A plain scene node that may carry a renderable. The renderable makes the node's render
// objects, which the layer above lists while the node is attached.
#pragma once
#include "Brevon.Runtime.Core/AbstractSceneNode.hpp"
#include "Brevon.Runtime.Core/SceneNodeRenderState.hpp"

namespace Brevon::Runtime {

class Renderable;

class SceneNode : public AbstractSceneNode {
    KORVEL_CLASS(SceneNode, AbstractSceneNode)

public:
    static Core::SharedPointer<SceneNode> create();

    SceneNode();

    void invalidateWorldTransform() override;
    // The renderable's bounds; empty without one.
    Math::Box getLocalBoundingBox() override;
    void registerRenderObjects(SceneLayer& layer) override;
    void unregisterRenderObjects(SceneLayer& layer) override;
    bool ownsRenderObjects() const override { return true; }
    bool isSceneNode() const override { return true; }
    Core::SharedPointer<Core::Shareable> getRenderableAttachment() override;

    // Replaces the renderable (empty removes it) and with it the node's render objects, in the
    // layer's list too when the node is attached.
    void setRenderable(const Core::SharedPointer<Renderable>& newRenderable);

    const Core::SharedPointer<SceneNodeRenderState>& renderState() const { return renderState_; }
    const Core::SharedPointer<Renderable>& renderable() const { return renderable_; }
    const Basl::Vector<Core::SharedPointer<RenderObject>>& renderObjects() const { return renderObjects_; }

private:
    Core::SharedPointer<SceneNodeRenderState> renderState_;
    Core::SharedPointer<Renderable> renderable_;
    Basl::Vector<Core::SharedPointer<RenderObject>> renderObjects_;
};

} // namespace Brevon::Runtime
