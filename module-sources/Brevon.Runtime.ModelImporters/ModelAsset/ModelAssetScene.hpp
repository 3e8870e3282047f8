// A scene of a model: its root nodes.
#pragma once

#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAssetNode.hpp"

namespace Brevon::Runtime {

class ModelAssetScene : public ModelAssetElement {
    KORVEL_CLASS(ModelAssetScene, ModelAssetElement)

public:
    Basl::Vector<Korvel::Core::SharedPointer<ModelAssetNode>> nodes;
};

} // namespace Brevon::Runtime
