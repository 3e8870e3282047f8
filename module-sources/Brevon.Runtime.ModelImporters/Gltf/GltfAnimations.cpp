// Animations as the file gives them: samplers first, then the channels that name them.
#include "Brevon.Runtime.ModelImporters/Gltf/GltfDocument.hpp"
#include "Brevon.Runtime.ModelImporters/Gltf/GltfReading.hpp"

#include "Korvel.Core/Raise.hpp"

namespace Brevon::Runtime {
namespace {

using Korvel::Core::SharedPointer;
using namespace GltfReading;

// Matching is exact, and text other than these two names, such as "step" in lower case, falls
// through to Linear rather than raising.
ModelAssetAnimationInterpolation interpolationOf(const Basl::String& text)
{
    if (text.view() == "STEP")
        return ModelAssetAnimationInterpolation::Step;
    if (text.view() == "CUBICSPLINE")
        return ModelAssetAnimationInterpolation::CubicSpline;
    return ModelAssetAnimationInterpolation::Linear;
}

// Unlike the interpolation, a path has no fallback: text that matches none of the four names
// raises UnreachableCase, which ends the whole import.
ModelAssetAnimationTargetPath targetPathOf(const Basl::String& text)
{
    if (text.view() == "translation")
        return ModelAssetAnimationTargetPath::Translation;
    if (text.view() == "rotation")
        return ModelAssetAnimationTargetPath::Rotation;
    if (text.view() == "scale")
        return ModelAssetAnimationTargetPath::Scale;
    if (text.view() == "weights")
        return ModelAssetAnimationTargetPath::Weights;
    Korvel::Core::raiseUnreachableCase();
}

} // namespace

void readGltfAnimation(GltfImportContext& context, const JsonDictionary& object)
{
    ModelAsset& asset = *context.modelAsset;
    // The samplers and channels below are filled into this object after it has been created, so an
    // error raised midway leaves it incomplete; the import ends then, so no asset is returned.
    SharedPointer<ModelAssetAnimation> animation = asset.createAnimation();
    readName(*animation, object);
    const SharedPointer<JsonArray> samplers = object.getArray(GltfKeys::samplers);
    animation->samplers.reserveAdditional(samplers->size());
    forEachObject(*samplers, [&](const JsonDictionary& item) {
        SharedPointer<ModelAssetAnimationSampler> sampler = ModelAssetAnimationSampler::create();
        // Taken before the add below, so the first sampler gets 0 and the third gets 2, the same
        // numbers that channels use to name them.
        sampler->index = animation->samplers.size();
        sampler->input = requiredElement(item, GltfKeys::input, asset.accessors);
        sampler->output = requiredElement(item, GltfKeys::output, asset.accessors);
        static const Basl::String linear = "LINEAR";
        // A sampler without the member is given "LINEAR"; the static string is built on first use
        // and shared by later samplers.
        sampler->interpolation = interpolationOf(item.getStringOr(GltfKeys::interpolation, linear));
        animation->samplers.add(std::move(sampler));
    });
    const SharedPointer<JsonArray> channels = object.getArray(GltfKeys::channels);
    // Runs after the sampler loop because each channel looks its sampler up by position in the
    // list just filled.
    forEachObject(*channels, [&](const JsonDictionary& item) {
        SharedPointer<ModelAssetAnimationChannel> channel = ModelAssetAnimationChannel::create();
        channel->sampler = animation->samplerAt(item.getUnsigned(GltfKeys::sampler));
        const SharedPointer<JsonDictionary> target = item.getObject(GltfKeys::target);
        channel->targetPath = targetPathOf(target->getString(GltfKeys::path));
        // The node is optional while the path is not, so a channel that names no node is still
        // added. Nodes must have been read before animations for this lookup.
        channel->targetNode = optionalElement(*target, GltfKeys::node, asset.nodes);
        animation->channels.add(std::move(channel));
    });
}

} // namespace Brevon::Runtime
