// An animation of a model as the file gives it: samplers of key times and values, and
// channels that drive a node's property from a sampler. Nothing here evaluates it.
#pragma once

#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAssetNode.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include <cstdint>

namespace Brevon::Runtime {

enum class ModelAssetAnimationInterpolation : std::uint8_t {
    Linear = 0,
    Step = 1,
    CubicSpline = 2,
};

enum class ModelAssetAnimationTargetPath : std::uint8_t {
    Rotation = 0,
    Scale = 1,
    Translation = 2,
    Weights = 3,
};

// A plain record shared through a control block; it keeps no reference to the asset.
struct ModelAssetAnimationSampler : Korvel::Core::Object {
    KORVEL_ROOT_CLASS(ModelAssetAnimationSampler)

public:
    static Korvel::Core::SharedPointer<ModelAssetAnimationSampler> create()
    {
        return Korvel::Core::makeSharedObject<ModelAssetAnimationSampler>();
    }

    // Position in its animation's samplers.
    std::uint64_t index = 0;
    // Key times and key values.
    Korvel::Core::SharedPointer<ModelAssetAccessor> input;
    Korvel::Core::SharedPointer<ModelAssetAccessor> output;
    ModelAssetAnimationInterpolation interpolation = ModelAssetAnimationInterpolation::Linear;
};

struct ModelAssetAnimationChannel : Korvel::Core::Object {
    KORVEL_ROOT_CLASS(ModelAssetAnimationChannel)

public:
    static Korvel::Core::SharedPointer<ModelAssetAnimationChannel> create()
    {
        return Korvel::Core::makeSharedObject<ModelAssetAnimationChannel>();
    }

    Korvel::Core::SharedPointer<ModelAssetAnimationSampler> sampler;
    Korvel::Core::SharedPointer<ModelAssetNode> targetNode;
    ModelAssetAnimationTargetPath targetPath = ModelAssetAnimationTargetPath::Rotation;
};

class ModelAssetAnimation : public ModelAssetElement {
    KORVEL_CLASS(ModelAssetAnimation, ModelAssetElement)

public:
    // An index not below the number of samplers raises the generated index-check failure.
    const Korvel::Core::SharedPointer<ModelAssetAnimationSampler>& samplerAt(std::uint64_t index) const
    {
        return samplers.at(index);
    }

    Basl::Vector<Korvel::Core::SharedPointer<ModelAssetAnimationChannel>> channels;
    Basl::Vector<Korvel::Core::SharedPointer<ModelAssetAnimationSampler>> samplers;
};

} // namespace Brevon::Runtime
