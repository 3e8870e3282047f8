/*
 * Creates layers and takes single entries out of a layer's flat list, as SceneNode does for each
 * object it unregisters.
 */
#include "Brevon.Runtime.Core/SceneLayer.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Brevon::Runtime {

Core::SharedPointer<SceneLayer> SceneLayer::create()
{
    return Core::makeSharedObject<SceneLayer>();
}

void removeRenderObject(SceneLayer& layer, const Core::SharedPointer<RenderObject>& renderObject)
{
    layer.renderObjects.remove(renderObject);
}

} // namespace Brevon::Runtime
