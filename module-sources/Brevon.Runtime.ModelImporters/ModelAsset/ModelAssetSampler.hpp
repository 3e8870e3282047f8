// A sampler of a model. Its parameters are not kept: materials sample with the engine's own.
#pragma once

#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAssetElement.hpp"

namespace Brevon::Runtime::ModelImporters {

class ModelAssetSampler : public ModelAssetElement {
    KORVEL_CLASS(ModelAssetSampler, ModelAssetElement)
};

} // namespace Brevon::Runtime::ModelImporters
