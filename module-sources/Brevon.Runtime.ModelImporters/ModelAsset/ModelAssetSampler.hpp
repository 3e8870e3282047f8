// A sampler of a model. Its parameters are not kept: materials sample with the engine's own.
#pragma once

#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAssetElement.hpp"

namespace Brevon::Runtime {

class ModelAssetSampler : public ModelAssetElement {
    KORVEL_CLASS(ModelAssetSampler, ModelAssetElement)
};

} // namespace Brevon::Runtime
