// The root of one of a scene's three trees. It keeps a flat list of the render objects of every
// node attached beneath it, so the scene renderer walks a list instead of a tree, and refreshes
// each stale entry as it hands it out.
#pragma once
#include "Brevon.Runtime.Core/AbstractSceneNode.hpp"
#include "Brevon.Runtime.Core/RenderObject.hpp"

namespace Brevon::Runtime {

class SceneLayer : public AbstractSceneNode {
    KORVEL_CLASS(SceneLayer, AbstractSceneNode)

public:
    static Core::SharedPointer<SceneLayer> create();

    SceneLayer* getLayer() override { return this; }
    bool isSceneLayer() const override { return true; }

    // Every entry present when the walk starts, in registration order, brought up to date first.
    // The list must not shrink meanwhile: an index beyond it raises the generated check.
    template <class Callback>
    void forEachRenderObject(Callback&& callback)
    {
        const std::uint64_t count = renderObjects.size();
        for (std::uint64_t i = 0; i < count; ++i) {
            Core::SharedPointer<RenderObject> entry = renderObjects.at(i);
            entry->ensureUpToDate();
            callback(entry);
        }
    }

    // Strong copies of the render objects of the nodes beneath, in registration order.
    Basl::Vector<Core::SharedPointer<RenderObject>> renderObjects;
};

// Removes the first entry that refers to the object; raises "Failed to find element in Vector"
// when there is none.
void removeRenderObject(SceneLayer& layer, const Core::SharedPointer<RenderObject>& renderObject);

} // namespace Brevon::Runtime
